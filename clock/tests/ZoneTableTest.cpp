// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock/ZoneTable.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
// Checks the reading of time-zone tables at three levels: the text of one table, several files
// merged into one list, and the tables installed on the system. The helper below writes the small
// tables of the merging test into a temporary folder, which is removed when the test ends.
bool Write(const QString &path, const QByteArray &bytes)
{
    // The file object closes at the return, which flushes the bytes before a test reads the table
    // back.
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

TEST(ZoneTable, RowsInBothCoordinateFormsAndNothingElse)
{
    // Only the three rows with real region names are valid. The others are each malformed in some
    // way, such as 60 minutes in +4860 or a longitude of 181 degrees in +18100.
    const QByteArray text = "# comment\n"
                            "\n"
                            "AT\t+4813+01620\tEurope/Vienna\n"
                            "US\t+211825-1575130\tPacific/Honolulu\tHawaii\r\n"
                            "AR\t-3436-05827\tAmerica/Argentina/Buenos_Aires\tBuenos Aires (BA, CF)\n"
                            "XX\t+4860+01620\tBad/Minutes\n"
                            "XX\t+9100+01620\tBad/Latitude\n"
                            "XX\t+4813+18100\tBad/Longitude\n"
                            "XX\t+481300+01620\tBad/MixedForms\n"
                            "XX\t4813+01620\tBad/NoSign\n"
                            "XX\t+4813+01620\tBad Name\n"
                            "XX\t+4813+01620\t../etc/passwd\n"
                            "XX\t+4813+01620\n"
                            "just some words\n";
    const QList<ZoneSite> sites = ParseZoneTable(text);
    ASSERT_EQ(sites.size(), 3);
    EXPECT_EQ(sites[0].Name, QStringLiteral("Europe/Vienna"));
    EXPECT_NEAR(sites[0].Latitude, 48 + 13 / 60.0, 1e-9);
    EXPECT_NEAR(sites[0].LongitudeEast, 16 + 20 / 60.0, 1e-9);
    EXPECT_EQ(sites[1].Name, QStringLiteral("Pacific/Honolulu"));
    EXPECT_NEAR(sites[1].Latitude, 21 + 18 / 60.0 + 25 / 3600.0, 1e-9);
    // The sign covers minutes and seconds too: -1575130 is -(157 + 51/60 + 30/3600), about
    // -157.858, not -157 plus the rest.
    EXPECT_NEAR(sites[1].LongitudeEast, -(157 + 51 / 60.0 + 30 / 3600.0), 1e-9);
    EXPECT_NEAR(sites[2].Latitude, -(34 + 36 / 60.0), 1e-9);
}

TEST(ZoneTable, TablesAreMergedAndAFailedOneIsNamed)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString first = folder.filePath(QStringLiteral("zone1970.tab"));
    const QString second = folder.filePath(QStringLiteral("zone.tab"));
    // Both tables list Europe/Vienna, at 48°13' here and 48°00' in the second, so the latitude
    // shows which row was kept.
    ASSERT_TRUE(Write(first, "CI,IS\t+0519-00402\tAfrica/Abidjan\nAT\t+4813+01620\tEurope/Vienna\n"));
    ASSERT_TRUE(Write(second, "AT\t+4800+01600\tEurope/Vienna\nIS\t+6409-02151\tAtlantic/Reykjavik\n"));

    ZoneTables tables = ReadZoneTables({first, second});
    EXPECT_TRUE(tables.Failed.isEmpty());
    ASSERT_EQ(tables.Sites.size(), 3);
    EXPECT_EQ(tables.Sites[1].Name, QStringLiteral("Europe/Vienna"));
    EXPECT_NEAR(tables.Sites[1].Latitude, 48 + 13 / 60.0, 1e-9) << "the first table's row wins";
    EXPECT_EQ(RegionNames(tables.Sites),
        QStringList({QStringLiteral("Africa/Abidjan"), QStringLiteral("Atlantic/Reykjavik"), QStringLiteral("Europe/Vienna")}));

    const QString missing = folder.filePath(QStringLiteral("missing.tab"));
    // Two of the three paths fail, but Failed names only the first; the readable table after them
    // still gives its two rows.
    tables = ReadZoneTables({missing, folder.path(), second});
    EXPECT_EQ(tables.Failed, missing);
    EXPECT_EQ(tables.Sites.size(), 2) << "a missing table and a folder are passed over";
}

TEST(ZoneTable, TheSystemTablesHoldTheRegions)
{
    const ZoneTables tables = ReadZoneTables(DefaultZoneTables());
    EXPECT_TRUE(tables.Failed.isEmpty()) << tables.Failed.toStdString();
    // A lower bound, so that regions added to the database do not break the test.
    EXPECT_GT(tables.Sites.size(), 300);
}
}
