#include "DesktopMenu.h"
#include "GzipFixture.h"
#include "RecordingSink.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{
class DesktopMenuTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temp.isValid());
        places.dataHome = temp.path() + "/data";
        places.dataDirs = {temp.path() + "/sysdata"};
        places.configHome = temp.path() + "/config";
        places.configDirs = {temp.path() + "/sysconfig"};
    }
    ProfileFile Read(const QString &path) const
    {
        ProfileFile profile;
        EXPECT_EQ(ProfileFile::Load(path, profile), OutsideFileStatus::Read) << path.toStdString();
        return profile;
    }
    QString Entry(const ProfileFile &profile, const char *key) const { return profile.Value("Desktop Entry", key); }
    QByteArray ReadRaw(const QString &path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QByteArray MergeFile(const QString &group) const
    {
        QFile file(places.configHome + "/menus/applications-merged/" + GroupFileId(group) + ".menu");
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir temp;
    XdgPlaces places;
};
} // namespace

TEST_F(DesktopMenuTest, MenuExistsWithAnApplicationsMenuOrADesktop)
{
    EXPECT_FALSE(DesktopMenuExists(places));
    QDir().mkpath(places.configDirs[0] + "/menus");
    ASSERT_TRUE(WriteBytes(places.configDirs[0] + "/menus/xfce-applications.menu", "<Menu/>"));
    EXPECT_TRUE(DesktopMenuExists(places));
    places.configDirs = {};
    places.currentDesktop = "XFCE";
    EXPECT_TRUE(DesktopMenuExists(places));
}

TEST_F(DesktopMenuTest, ExistingGroupsComeSortedFromDirectoryFiles)
{
    QDir().mkpath(places.dataHome + "/desktop-directories");
    QDir().mkpath(places.dataDirs[0] + "/desktop-directories");
    WriteBytes(places.dataHome + "/desktop-directories/a.directory", "[Desktop Entry]\nType=Directory\nName=Zubehör\n");
    WriteBytes(places.dataDirs[0] + "/desktop-directories/b.directory", "[Desktop Entry]\nName=Astronomie\n");
    WriteBytes(places.dataDirs[0] + "/desktop-directories/c.directory", "[Desktop Entry]\nName=Zubehör\n");
    EXPECT_EQ(ExistingGroups(places), QStringList({"Astronomie", QString::fromUtf8("Zubehör")}));
}

TEST_F(DesktopMenuTest, GroupWithTheThreeItemVariants)
{
    const QString target = "/home/beobachter/Mein Ortolan/";
    RecordingSink sink;
    QList<GroupItem> items;
    ASSERT_TRUE(GroupItemsOf({{"ortolanx", "Ortolan"}, {"liesmich", "Lies mich,ortolan.png"},
                              {"werkzeug", "Werkzeug,,2"}, {"extra", "Extra,/usr/share/icons/x.png,1"}},
                             target, items, sink));
    CreateGroup(places, "Ortolan", items);

    const QString apps = places.dataHome + "/applications/";
    const ProfileFile program = Read(apps + "install-Ortolan-ortolanx.desktop");
    EXPECT_EQ(Entry(program, "Type"), "Application");
    EXPECT_EQ(Entry(program, "Name"), "Ortolan");
    EXPECT_EQ(Entry(program, "Exec"), "/home/beobachter/Mein Ortolan/ortolanx"); // the reader drops the quotes
    EXPECT_TRUE(ReadRaw(apps + "install-Ortolan-ortolanx.desktop").contains("\nExec=\"/home/beobachter/Mein Ortolan/ortolanx\"\n"));
    EXPECT_EQ(Entry(program, "Path"), "/home/beobachter/Mein Ortolan");
    EXPECT_FALSE(program.Contains("Desktop Entry", "Icon"));
    EXPECT_EQ(Entry(Read(apps + "install-Ortolan-liesmich.desktop"), "Icon"), target + "ortolan.png");
    EXPECT_EQ(Entry(Read(apps + "install-Ortolan-werkzeug.desktop"), "Icon"), target + "werkzeug");
    EXPECT_EQ(Entry(Read(apps + "install-Ortolan-extra.desktop"), "Icon"), "/usr/share/icons/x.png");

    const ProfileFile directory = Read(places.dataHome + "/desktop-directories/install-Ortolan.directory");
    EXPECT_EQ(Entry(directory, "Name"), "Ortolan");
    const QByteArray merge = MergeFile("Ortolan");
    EXPECT_TRUE(merge.contains("<Name>Ortolan</Name>"));
    EXPECT_TRUE(merge.contains("<Directory>install-Ortolan.directory</Directory>"));
    const qsizetype first = merge.indexOf("<Filename>install-Ortolan-ortolanx.desktop</Filename>");
    const qsizetype last = merge.indexOf("<Filename>install-Ortolan-extra.desktop</Filename>");
    EXPECT_GE(first, 0);
    EXPECT_GT(last, first);
    EXPECT_TRUE(sink.ids.isEmpty());
}

TEST_F(DesktopMenuTest, ExecQuotesWhatTheShellAndFieldCodesWouldTake)
{
    GroupItem item {"x", "/opt/a\"b$c`d\\e%f/x", "/opt", "X", ""};
    const QByteArray text = DesktopEntryText(item);
    EXPECT_TRUE(text.contains("\nExec=\"/opt/a\\\\\"b\\\\$c\\\\`d\\\\\\\\e%%f/x\"\n")) << text.constData();
}

TEST_F(DesktopMenuTest, ExistingGroupKeepsItsFileAndEarlierItems)
{
    QDir().mkpath(places.dataDirs[0] + "/desktop-directories");
    WriteBytes(places.dataDirs[0] + "/desktop-directories/astro.directory", "[Desktop Entry]\nName=Astro & Co\n");
    CreateGroup(places, "Astro & Co", {{"eins", "/t/eins", "/t", "Eins", ""}});
    CreateGroup(places, "Astro & Co", {{"zwei", "/t/zwei", "/t", "Zwei", ""}});
    const QByteArray merge = MergeFile("Astro & Co");
    EXPECT_TRUE(merge.contains("<Name>Astro &amp; Co</Name>")) << merge.constData();
    EXPECT_TRUE(merge.contains("<Directory>astro.directory</Directory>"));
    EXPECT_TRUE(merge.contains("install-Astro___Co-eins.desktop"));
    EXPECT_TRUE(merge.contains("install-Astro___Co-zwei.desktop"));
    EXPECT_FALSE(QFile::exists(places.dataHome + "/desktop-directories/install-Astro___Co.directory"));
}

TEST_F(DesktopMenuTest, ItemNamesOutsideTheTargetAreRefused)
{
    RecordingSink sink;
    QList<GroupItem> items;
    EXPECT_FALSE(GroupItemsOf({{"ortolanx", "Ortolan"}, {"../../bin/sh", "Shell"}}, "/t/", items, sink));
    EXPECT_EQ(sink.ids, QList<int>({MsgForbiddenEntry}));
}

TEST_F(DesktopMenuTest, WithoutAGroupNameOnlyTheItemsAreWritten)
{
    CreateGroup(places, "", {{"ortolanx", "/t/ortolanx", "/t", "Ortolan", ""}});
    EXPECT_EQ(Entry(Read(places.dataHome + "/applications/install-ortolanx.desktop"), "Name"), "Ortolan");
    EXPECT_FALSE(QDir(places.dataHome + "/desktop-directories").exists());
    EXPECT_FALSE(QDir(places.configHome + "/menus").exists());
}
