// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ProgramPaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
// Checks where the program keeps its settings, help and data files, depending on whether a shipped
// data folder lies at ../share/ortolan as seen from the program's folder. Each test builds a small
// folder tree in a temporary folder that is also the current directory, lets LayoutFor derive the
// places from it, and then asks which file is read or written. The shipped folder must exist
// before LayoutFor is called, since its presence decides between installed and not installed. The
// program file itself is never created; its path is enough.
bool Touch(const QString &path, const QByteArray &bytes = "x")
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A tree of folders in a temporary folder, which is also the current
// directory while the test runs.
class PathsTest : public testing::Test
{
protected:
    // The current directory is the first place searched for data files, so it has to be a folder
    // the test controls.
    void SetUp() override
    {
        ASSERT_TRUE(Root.isValid());
        ASSERT_TRUE(QDir::setCurrent(Root.path()));
    }
    // Runs before the members are destroyed, so the temporary folder is no longer the current
    // directory when it is removed.
    void TearDown() override
    {
        QDir::setCurrent(Previous);
    }

    QString At(const QString &relative) const { return Root.filePath(relative); }
    // Only names the two folders; neither is created here.
    UserFolders User() const { return {At("home/config"), At("home/data")}; }

    // Has to be taken at construction: SetUp already changes the current directory.
    QString Previous = QDir::currentPath();
    QTemporaryDir Root;
    DataPlaces Places;
};

TEST_F(PathsTest, TheShippedDataFolderBesideTheProgramMeansInstalled)
{
    // All paths are relative to the temporary folder. usr/bin/ortolanx counts as installed because
    // usr/share/ortolan exists; a share folder with only another program's data does not count.
    const struct
    {
        const char *name;
        const char *program;
        const char *folderMade;
        bool installed;
        const char *settings;
        const char *help;
        QStringList folders;
    } cases[] = {
        {"build folder", "build/bin/ortolanx", "build/bin", false, "build/bin/ortolanx.ini",
            "build/bin/help/index.html", {"build/bin"}},
        {"installer's folder", "Ortolan/ortolanx", "Ortolan", false, "Ortolan/ortolanx.ini", "Ortolan/help/index.html",
            {"Ortolan"}},
        {"prefix", "usr/bin/ortolanx", "usr/share/ortolan", true, "home/config/ortolan/ortolanx.ini",
            "usr/share/ortolan/help/index.html", {"home/data/ortolan", "usr/share/ortolan"}},
        {"share without ortolan", "opt/bin/ortolanx", "opt/share/other", false, "opt/bin/ortolanx.ini",
            "opt/bin/help/index.html", {"opt/bin"}},
    };
    // The cases share one folder tree and what one makes stays for the next, so each installation
    // needs a prefix of its own, such as usr or opt.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(QDir().mkpath(At(c.folderMade)));
        const ProgramLayout layout = LayoutFor(At(c.program), User());
        EXPECT_EQ(layout.Installed, c.installed);
        EXPECT_EQ(layout.SettingsFile, At(c.settings));
        EXPECT_EQ(layout.HelpFile, At(c.help));
        QStringList folders;
        for (const QString &folder : c.folders)
            folders << At(folder);
        // The order is part of the result: the user's folder is searched before the shipped one.
        EXPECT_EQ(layout.Data.Folders, folders);
        // Outside an installation neither a shipped nor a user's folder is set; the list then
        // holds just the program's own folder.
        EXPECT_EQ(layout.Data.Shipped, c.installed ? At("usr/share/ortolan") : QString());
        EXPECT_EQ(layout.Data.User, c.installed ? At("home/data/ortolan") : QString());
    }
}

TEST_F(PathsTest, DataFilesComeFromTheCurrentDirectoryThenFromTheDataFoldersInOrder)
{
    ASSERT_TRUE(QDir().mkpath(At("usr/share/ortolan")));
    Places = LayoutFor(At("usr/bin/ortolanx"), User()).Data;
    const QString here = At("STAEDTE.DAT");
    const QString user = At("home/data/ortolan/STAEDTE.DAT");
    const QString shipped = At("usr/share/ortolan/STAEDTE.DAT");
    // All three copies exist at first. Removing the one found each time uncovers the next in the
    // order.
    ASSERT_TRUE(Touch(here) && Touch(user) && Touch(shipped));
    EXPECT_EQ(FindDataFile(Places, "STAEDTE.DAT"), here);
    QFile::remove(here);
    EXPECT_EQ(FindDataFile(Places, "STAEDTE.DAT"), user);
    QFile::remove(user);
    // A folder of that name is no data file.
    ASSERT_TRUE(QDir().mkpath(user));
    EXPECT_EQ(FindDataFile(Places, "STAEDTE.DAT"), shipped);
    QFile::remove(shipped);
    // An empty path means that the file was found nowhere.
    EXPECT_EQ(FindDataFile(Places, "STAEDTE.DAT"), QString());
}

TEST_F(PathsTest, OutsideAnInstallDataFilesComeFromBesideTheProgram)
{
    Places = LayoutFor(At("Ortolan/ortolanx"), User()).Data;
    ASSERT_TRUE(Touch(At("Ortolan/SATELLIT.DAT")));
    EXPECT_EQ(FindDataFile(Places, "SATELLIT.DAT"), At("Ortolan/SATELLIT.DAT"));
    // Created after the layout was derived and still found first: the current directory is looked
    // at in each call, not remembered in the places.
    ASSERT_TRUE(Touch(At("SATELLIT.DAT")));
    EXPECT_EQ(FindDataFile(Places, "SATELLIT.DAT"), At("SATELLIT.DAT"));
}

TEST_F(PathsTest, AChangedFileGoesBackWhereItWasReadButNeverIntoTheShippedFolder)
{
    ASSERT_TRUE(QDir().mkpath(At("usr/share/ortolan")));
    const DataPlaces installed = LayoutFor(At("usr/bin/ortolanx"), User()).Data;
    const DataPlaces beside = LayoutFor(At("Ortolan/ortolanx"), User()).Data;
    // None of these files exists, so the answer follows from the path alone. A file read from the
    // shipped folder is written to the user's folder; one read from elsewhere goes back to where
    // it was. With nothing read, the user's folder is taken if installed, else the current
    // directory.
    const struct
    {
        const char *name;
        DataPlaces places;
        QString readFrom;
        QString written;
    } cases[] = {
        {"installed, from the current directory", installed, At("STAEDTE.DAT"), At("STAEDTE.DAT")},
        {"installed, from the user's folder", installed, At("home/data/ortolan/STAEDTE.DAT"),
            At("home/data/ortolan/STAEDTE.DAT")},
        {"installed, from the shipped folder", installed, At("usr/share/ortolan/STAEDTE.DAT"),
            At("home/data/ortolan/STAEDTE.DAT")},
        {"installed, read from nowhere", installed, QString(), At("home/data/ortolan/STAEDTE.DAT")},
        {"beside the program", beside, At("Ortolan/STAEDTE.DAT"), At("Ortolan/STAEDTE.DAT")},
        {"not installed, read from nowhere", beside, QString(), At("STAEDTE.DAT")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Places = c.places;
        EXPECT_EQ(DataFileToWrite(Places, c.readFrom, "STAEDTE.DAT"), c.written);
    }
    // Nothing else in this test makes this folder, so DataFileToWrite has to.
    EXPECT_TRUE(QFileInfo(At("home/data/ortolan")).isDir()) << "the user's data folder is made for the file";
}

// Installed with the prefix ~/.local, the shipped data folder is also
// $XDG_DATA_HOME/ortolan (by name or through a link): the user's files then
// go to a folder of their own, which is read before the shipped one.
TEST_F(PathsTest, WhereTheShippedFolderIsTheUsersDataFolderTheUsersFilesGoToTheirOwnFolder)
{
    ASSERT_TRUE(QDir().mkpath(At("home/.local/share/ortolan")));
    // Gives the same data folder a second name, which a plain comparison of path texts would take
    // for a different one.
    ASSERT_TRUE(QFile::link(At("home/.local/share"), At("data-link")));
    const QString shipped = At("home/.local/share/ortolan");
    const QString own = shipped + "/user";
    // One folder in three spellings: plain, with a trailing slash, and through the link.
    for (const QString &dataHome : {At("home/.local/share"), At("home/.local/share/"), At("data-link")}) {
        SCOPED_TRACE(dataHome.toStdString());
        Places = LayoutFor(At("home/.local/bin/ortolanx"), {At("home/.config"), dataHome}).Data;
        // Whatever the spelling, the results use the path derived from the program, not the link.
        EXPECT_EQ(Places.Shipped, shipped);
        EXPECT_EQ(Places.User, own);
        EXPECT_EQ(Places.Folders, QStringList({own, shipped}));
        // The user subfolder lies inside the shipped folder but is still the place to write to;
        // the shipped copy stays as it was.
        EXPECT_EQ(DataFileToWrite(Places, shipped + "/STAEDTE.DAT", "STAEDTE.DAT"), own + "/STAEDTE.DAT");
        EXPECT_EQ(DataFileToWrite(Places, QString(), "SATELLIT.DAT"), own + "/SATELLIT.DAT");
    }
    // Places still holds the layout of the last round, the one through the link.
    ASSERT_TRUE(Touch(shipped + "/STAEDTE.DAT") && Touch(own + "/STAEDTE.DAT"));
    EXPECT_EQ(FindDataFile(Places, "STAEDTE.DAT"), own + "/STAEDTE.DAT");
}
} // namespace
