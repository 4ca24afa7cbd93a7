// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "installer/DesktopMenu.h"
#include "installer/tests/GzipFixture.h"
#include "installer/tests/RecordingSink.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace
{
// All places lie below a temporary directory, so the user's own menu is never touched. SetUp only
// sets the paths and creates none of the directories; each test makes those it needs, and the rest
// must be made by the code under test or stay absent.
class DesktopMenuTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Temp.isValid());
        Places.DataHome = Temp.path() + "/data";
        Places.DataDirs = {Temp.path() + "/sysdata"};
        Places.ConfigHome = Temp.path() + "/config";
        Places.ConfigDirs = {Temp.path() + "/sysconfig"};
    }
    ProfileFile Read(const QString &path) const
    {
        ProfileFile profile;
        // A function that returns a value cannot use ASSERT, so a failed load is recorded here and
        // the profile is returned as it is.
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
        // GroupFileId turns the group's name into a part of a file name. A missing merge file
        // gives an empty array, on which the contains checks of the callers fail.
        QFile file(Places.ConfigHome + "/menus/applications-merged/" + GroupFileId(group) + ".menu");
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir Temp;
    XdgPlaces Places;
};
} // namespace

TEST_F(DesktopMenuTest, MenuExistsWithAnApplicationsMenuOrADesktop)
{
    // A file where the data home should be: no applications folder can be made.
    ASSERT_TRUE(WriteBytes(Places.DataHome, "kein Verzeichnis"));
    // No menu file, no desktop and no place for an applications folder: with none of the three
    // signs there is no menu.
    EXPECT_FALSE(DesktopMenuExists(Places));
    QDir().mkpath(Places.ConfigDirs[0] + "/menus");
    // The file name carries a desktop's prefix and must count all the same.
    ASSERT_TRUE(WriteBytes(Places.ConfigDirs[0] + "/menus/xfce-applications.menu", "<Menu/>"));
    EXPECT_TRUE(DesktopMenuExists(Places));
    // Taking the directories away leaves the desktop's name as the only sign, since the data home
    // is still blocked by a file.
    Places.ConfigDirs = {};
    Places.CurrentDesktop = "XFCE";
    EXPECT_TRUE(DesktopMenuExists(Places));
}

// Under a bare window manager every launcher still reads the applications
// folder of the data home: where it can be written, there is a menu.
TEST_F(DesktopMenuTest, AWritableApplicationsFolderIsAMenu)
{
    struct Case
    {
        const char *Name;
        // Puts the data home into the state of the case; it runs before the question is asked.
        std::function<void(const QString &dataHome)> Prepare;
        bool Expected;
    };
    const Case cases[] = {
        {"data home still to be made", [](const QString &) {}, true},
        {"applications folder there", [](const QString &home) { QDir().mkpath(home + "/applications"); }, true},
        {"a file in the data home's place", [](const QString &home) { WriteBytes(home, "x"); }, false},
        {"a file in the applications folder's place", [](const QString &home) {
             QDir().mkpath(home);
             WriteBytes(home + "/applications", "x");
         }, false},
    };
    int n = 0;
    for (const Case &c : cases) {
        // Every case gets a fresh data home, data1 to data4, so that nothing prepared for one can
        // influence the next.
        Places.DataHome = Temp.path() + "/data" + QString::number(++n);
        c.Prepare(Places.DataHome);
        EXPECT_EQ(DesktopMenuExists(Places), c.Expected) << c.Name;
    }
    // Back to the home of the first case, for which Prepare made nothing: CreateGroup has to
    // provide the applications folder itself.
    Places.DataHome = Temp.path() + "/data1";
    CreateGroup(Places, "Ortolan", {{"ortolanx", "/t/ortolanx", "/t", "Ortolan", ""}});
    EXPECT_TRUE(QFile::exists(Places.DataHome + "/applications/install-Ortolan-ortolanx.desktop"));
    EXPECT_TRUE(MergeFile("Ortolan").contains("<Filename>install-Ortolan-ortolanx.desktop</Filename>"));
}

TEST_F(DesktopMenuTest, ExistingGroupsComeSortedFromDirectoryFiles)
{
    QDir().mkpath(Places.DataHome + "/desktop-directories");
    QDir().mkpath(Places.DataDirs[0] + "/desktop-directories");
    // The same name appears in the data home and in a system directory, and one file has no Type.
    // Three files must give two names, sorted and without the duplicate.
    WriteBytes(Places.DataHome + "/desktop-directories/a.directory", "[Desktop Entry]\nType=Directory\nName=Zubehör\n");
    WriteBytes(Places.DataDirs[0] + "/desktop-directories/b.directory", "[Desktop Entry]\nName=Astronomie\n");
    WriteBytes(Places.DataDirs[0] + "/desktop-directories/c.directory", "[Desktop Entry]\nName=Zubehör\n");
    EXPECT_EQ(ExistingGroups(Places), QStringList({"Astronomie", QString::fromUtf8("Zubehör")}));
}

TEST_F(DesktopMenuTest, GroupWithTheThreeItemVariants)
{
    const QString target = "/home/beobachter/Mein Ortolan/";
    RecordingSink sink;
    QList<GroupItem> items;
    // A value holds the caption, then optionally an icon and a number. The four items cover no
    // icon field, an icon relative to the target, an empty icon field, and an absolute icon path.
    ASSERT_TRUE(GroupItemsOf({{"ortolanx", "Ortolan"}, {"liesmich", "Lies mich,ortolan.png"},
                              {"werkzeug", "Werkzeug,,2"}, {"extra", "Extra,/usr/share/icons/x.png,1"}},
                             target, items, sink));
    CreateGroup(Places, "Ortolan", items);

    const QString apps = Places.DataHome + "/applications/";
    const ProfileFile program = Read(apps + "install-Ortolan-ortolanx.desktop");
    EXPECT_EQ(Entry(program, "Type"), "Application");
    EXPECT_EQ(Entry(program, "Name"), "Ortolan");
    EXPECT_EQ(Entry(program, "Exec"), "/home/beobachter/Mein Ortolan/ortolanx"); // the reader drops the quotes
    EXPECT_TRUE(ReadRaw(apps + "install-Ortolan-ortolanx.desktop").contains("\nExec=\"/home/beobachter/Mein Ortolan/ortolanx\"\n"));
    // The target ends with a slash, but the working directory is written without it.
    EXPECT_EQ(Entry(program, "Path"), "/home/beobachter/Mein Ortolan");
    // An item without an icon field gets no Icon key at all, rather than an empty one.
    EXPECT_FALSE(program.Contains("Desktop Entry", "Icon"));
    EXPECT_EQ(Entry(Read(apps + "install-Ortolan-liesmich.desktop"), "Icon"), target + "ortolan.png");
    // With the icon field left empty the program's own path serves as the icon.
    EXPECT_EQ(Entry(Read(apps + "install-Ortolan-werkzeug.desktop"), "Icon"), target + "werkzeug");
    // An absolute icon path is taken over unchanged; only a relative one gets the target put in
    // front.
    EXPECT_EQ(Entry(Read(apps + "install-Ortolan-extra.desktop"), "Icon"), "/usr/share/icons/x.png");

    const ProfileFile directory = Read(Places.DataHome + "/desktop-directories/install-Ortolan.directory");
    EXPECT_EQ(Entry(directory, "Name"), "Ortolan");
    const QByteArray merge = MergeFile("Ortolan");
    EXPECT_TRUE(merge.contains("<Name>Ortolan</Name>"));
    EXPECT_TRUE(merge.contains("<Directory>install-Ortolan.directory</Directory>"));
    const qsizetype first = merge.indexOf("<Filename>install-Ortolan-ortolanx.desktop</Filename>");
    const qsizetype last = merge.indexOf("<Filename>install-Ortolan-extra.desktop</Filename>");
    // indexOf gives -1 for missing text. The first position being at least 0 and the last being
    // greater prove that both items are there and in the script's order.
    EXPECT_GE(first, 0);
    EXPECT_GT(last, first);
    EXPECT_TRUE(sink.Ids.isEmpty());
}

TEST_F(DesktopMenuTest, ExecQuotesWhatTheShellAndFieldCodesWouldTake)
{
    GroupItem item {"x", "/opt/a\"b$c`d\\e%f/x", "/opt", "X", ""};
    const QByteArray text = DesktopEntryText(item);
    // Two layers of escaping apply. Inside the quotes a quote, dollar, backtick or backslash first
    // gets a backslash; then each backslash is doubled for the key file. So a quote ends up with
    // two backslashes before it and a single backslash becomes four. The percent sign is doubled
    // so that %f is not read as a field code.
    EXPECT_TRUE(text.contains("\nExec=\"/opt/a\\\\\"b\\\\$c\\\\`d\\\\\\\\e%%f/x\"\n")) << text.constData();
}

TEST_F(DesktopMenuTest, ExistingGroupKeepsItsFileAndEarlierItems)
{
    QDir().mkpath(Places.DataDirs[0] + "/desktop-directories");
    // The group is known only from a system directory and under a file name of its own, which the
    // merge file must then refer to.
    WriteBytes(Places.DataDirs[0] + "/desktop-directories/astro.directory", "[Desktop Entry]\nName=Astro & Co\n");
    CreateGroup(Places, "Astro & Co", {{"eins", "/t/eins", "/t", "Eins", ""}});
    // This call passes only the second item; the first must be carried over from the merge file
    // written before.
    CreateGroup(Places, "Astro & Co", {{"zwei", "/t/zwei", "/t", "Zwei", ""}});
    const QByteArray merge = MergeFile("Astro & Co");
    // The ampersand is escaped for XML in the name. In file names the blank, the ampersand and the
    // blank each become an underscore, which gives Astro___Co.
    EXPECT_TRUE(merge.contains("<Name>Astro &amp; Co</Name>")) << merge.constData();
    EXPECT_TRUE(merge.contains("<Directory>astro.directory</Directory>"));
    EXPECT_TRUE(merge.contains("install-Astro___Co-eins.desktop"));
    EXPECT_TRUE(merge.contains("install-Astro___Co-zwei.desktop"));
    // The existing directory file is used, so no second one may be made for the same group.
    EXPECT_FALSE(QFile::exists(Places.DataHome + "/desktop-directories/install-Astro___Co.directory"));
}

TEST_F(DesktopMenuTest, ItemNamesOutsideTheTargetAreRefused)
{
    RecordingSink sink;
    QList<GroupItem> items;
    // One bad name refuses the whole list, even though the item before it is fine.
    EXPECT_FALSE(GroupItemsOf({{"ortolanx", "Ortolan"}, {"../../bin/sh", "Shell"}}, "/t/", items, sink));
    EXPECT_EQ(sink.Ids, QList<int>({MsgForbiddenEntry}));
}

TEST_F(DesktopMenuTest, WithoutAGroupNameOnlyTheItemsAreWritten)
{
    CreateGroup(Places, "", {{"ortolanx", "/t/ortolanx", "/t", "Ortolan", ""}});
    // Without a group the file name has just the prefix and the item's key.
    EXPECT_EQ(Entry(Read(Places.DataHome + "/applications/install-ortolanx.desktop"), "Name"), "Ortolan");
    // With no group there is nothing to describe or merge, so not even the directories for it may
    // be created.
    EXPECT_FALSE(QDir(Places.DataHome + "/desktop-directories").exists());
    EXPECT_FALSE(QDir(Places.ConfigHome + "/menus").exists());
}
