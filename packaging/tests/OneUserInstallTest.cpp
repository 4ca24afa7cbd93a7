// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Run by check-user-install.sh on an install for one user whose prefix is
// the root of $XDG_DATA_HOME (the prefix ~/.local): the shipped data folder
// is then $XDG_DATA_HOME/ortolan. A place the user adds before a new install
// is still there after it, and the shipped files stay as installed.
#include "app/ProgramPaths.h"
#include "locations/StandortList.h"
#include "locations/StandortListFile.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace
{
const QString OwnPlace = QStringLiteral("Eigener Ort\t48.5\t-9.25\t1");

class OneUserInstall : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(Prefix.isEmpty()) << "ORTOLAN_INSTALLED_PREFIX names the installed tree";
        ASSERT_EQ(QDir(qEnvironmentVariable("XDG_DATA_HOME")).filePath("ortolan"), Shipped)
            << "the shipped data folder is the user's data folder by name";
        Places = ProgramPathsFor(Prefix + "/bin/ortolanx", QDir::currentPath()).DataFiles;
    }

    // The installed STAEDTE.DAT is the one of the source tree.
    void ExpectTheShippedListAsInstalled() const
    {
        QFile installed(Shipped + "/STAEDTE.DAT");
        QFile source(qEnvironmentVariable("ORTOLAN_SOURCE_DIR") + "/data/STAEDTE.DAT");
        ASSERT_TRUE(installed.open(QIODevice::ReadOnly) && source.open(QIODevice::ReadOnly));
        EXPECT_TRUE(installed.readAll() == source.readAll()) << "the shipped STAEDTE.DAT was changed";
    }

    const QString Prefix = qEnvironmentVariable("ORTOLAN_INSTALLED_PREFIX");
    const QString Shipped = QDir::cleanPath(Prefix + "/share/ortolan");
    DataPlaces Places;
};

TEST_F(OneUserInstall, AddsAPlaceOutsideTheShippedFiles)
{
    StandortList list;
    ASSERT_TRUE(LoadStandortList(list, Places, nullptr));
    ASSERT_LT(list.FindPrefix(QStringLiteral("Eigener Ort\t")), 0);
    ASSERT_GE(list.Insert(OwnPlace), 0);
    ASSERT_TRUE(SaveStandortList(list, Places, nullptr));
    const QString written = FindDataFile(Places, "STAEDTE.DAT");
    EXPECT_NE(QFileInfo(written).absolutePath(), Shipped) << written.toStdString();
    EXPECT_NE(QFileInfo(DataFileToWrite(Places, FindDataFile(Places, "SATELLIT.DAT"), "SATELLIT.DAT")).absolutePath(),
              Shipped)
        << "an updated satellite list would replace the shipped one";
    ExpectTheShippedListAsInstalled();
}

TEST_F(OneUserInstall, FindsTheUsersPlaceAfterANewInstall)
{
    StandortList list;
    ASSERT_TRUE(LoadStandortList(list, Places, nullptr));
    EXPECT_GE(list.FindPrefix(QStringLiteral("Eigener Ort\t")), 0) << "read from " << FindDataFile(Places, "STAEDTE.DAT").toStdString();
    ExpectTheShippedListAsInstalled();
}
} // namespace
