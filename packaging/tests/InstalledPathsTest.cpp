// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Run by check-install.sh on a fresh install whose files it made read-only:
// the places the installed program reads and writes, seen from its own
// location, with the user's folders of the script's temporary home.
#include "app/BitmapFile.h"
#include "app/ProgramOptions.h"
#include "app/ProgramState.h"
#include "locations/StandortList.h"
#include "locations/StandortListFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>

#include <gtest/gtest.h>

namespace
{
// Every file below `folder` with a hash of its bytes.
QMap<QString, QByteArray> Contents(const QString &folder)
{
    QMap<QString, QByteArray> contents;
    // Without Hidden, dot files would be passed over; System adds entries such as broken links on
    // Unix. A stray file of either sort must show up in the comparison.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        // A file that cannot be opened gets a fixed mark instead of a hash, so it still counts,
        // and a change between readable and unreadable is noticed.
        contents[path] = file.open(QIODevice::ReadOnly)
                             ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
                             : QByteArray("unreadable");
    }
    return contents;
}

// Takes a picture of the installed tree before each test and compares it afterwards, so every test
// also proves that the program wrote nothing there.
class InstalledProgram : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(Prefix.isEmpty()) << "ORTOLAN_INSTALLED_PREFIX names the installed tree";
        Before = Contents(Prefix);
        // The paths are worked out from the installed program's location, not from that of this
        // test program.
        State.Paths = ProgramPathsFor(Prefix + "/bin/ortolanx", QDir::currentPath());
    }
    // A new, missing or changed file makes the maps differ, as they hold paths and hashes.
    void TearDown() override { EXPECT_TRUE(Contents(Prefix) == Before) << "the installed files stay as they were"; }

    QString Shipped(const QString &name) const { return Prefix + "/share/ortolan/" + name; }

    const QString Prefix = qEnvironmentVariable("ORTOLAN_INSTALLED_PREFIX");
    const QString ConfigHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    const QString DataHome = qEnvironmentVariable("XDG_DATA_HOME");
    QMap<QString, QByteArray> Before;
    ProgramState State;
};

TEST_F(InstalledProgram, KeepsItsSettingsInTheUsersConfigFolder)
{
    EXPECT_EQ(State.Paths.SettingsFile, ConfigHome + "/ortolan/ortolanx.ini");
    State.CurrentStandort.Ort = QStringLiteral("Wien");
    State.CurrentStandort.Laenge = -16.37;
    ASSERT_TRUE(SaveCurrentStandort(State.Paths.SettingsFile, State.CurrentStandort));
    // Overwrites the values in memory, so the checks below see what came from the file.
    State.CurrentStandort = LoadCurrentStandort(State.Paths.SettingsFile);
    EXPECT_EQ(State.CurrentStandort.Ort, QStringLiteral("Wien"));
    // Compares exactly: the number must survive the settings file without rounding.
    EXPECT_EQ(State.CurrentStandort.Laenge, -16.37);
}

TEST_F(InstalledProgram, ReadsTheShippedDataAndHelpBook)
{
    EXPECT_EQ(FindDataFile(State.Paths.DataFiles, "WORLD.BMP"), Shipped("WORLD.BMP"));
    EXPECT_FALSE(LoadBitmapFile(FindDataFile(State.Paths.DataFiles, "WORLD.BMP")).isNull());
    // True only while the user's data folder has no STAEDTE.DAT.
    // WritesAChangedListToTheUsersDataFolder leaves one there, so this test has to run first.
    EXPECT_EQ(FindDataFile(State.Paths.DataFiles, "STAEDTE.DAT"), Shipped("STAEDTE.DAT"));
    EXPECT_EQ(FindDataFile(State.Paths.DataFiles, "SATELLIT.DAT"), Shipped("SATELLIT.DAT"));
    EXPECT_EQ(State.Paths.HelpFile, Shipped("help/index.html"));
    EXPECT_TRUE(QFileInfo(State.Paths.HelpFile).isFile());
    EXPECT_TRUE(QFileInfo(Shipped("help/kontexte.txt")).isFile());
}

TEST_F(InstalledProgram, WritesAChangedListToTheUsersDataFolder)
{
    StandortList list;
    ASSERT_TRUE(LoadStandortList(list, State.Paths.DataFiles, nullptr));
    const int shipped = list.Count();
    ASSERT_GT(shipped, 0);
    // A full list would refuse the entry with -1.
    ASSERT_GE(list.Insert(QStringLiteral("Neuer Ort\t1\t2\t3")), 0);
    ASSERT_TRUE(SaveStandortList(list, State.Paths.DataFiles, nullptr));

    const QString user = DataHome + "/ortolan/STAEDTE.DAT";
    // Once the user's copy exists, it is found before the shipped one.
    EXPECT_EQ(FindDataFile(State.Paths.DataFiles, "STAEDTE.DAT"), user);
    StandortList again;
    ASSERT_TRUE(LoadStandortList(again, State.Paths.DataFiles, nullptr));
    // One more than the shipped list: the copy holds all its entries, not just the new one.
    EXPECT_EQ(again.Count(), shipped + 1);
    EXPECT_GE(again.FindPrefix(QStringLiteral("Neuer Ort\t")), 0);
    EXPECT_TRUE(QDir().entryList(QDir::Files).isEmpty()) << "nothing written to the current directory";
}
} // namespace
