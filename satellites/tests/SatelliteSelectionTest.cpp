// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "testsupport/QStringPrinter.h"
#include "satellites/SatelliteRequest.h"
#include "satellites/SatelliteSelection.h"

#include <gtest/gtest.h>

// Each case runs one line of the list through Choose. The text before the first TAB becomes the
// name, the rest the longitude, and whatever cannot be read as a number counts as 0.0.
TEST(SatelliteSelection, ChoosingALineTakesNameAndLongitude)
{
    // The cases also fix the odd ends: blanks inside a number are dropped, so " - 13 .0 " is
    // -13.0, and a line without a TAB leaves the name empty and is read from its second character,
    // so "X-5.5" gives -5.5.
    const struct {
        const char *name;
        const char *line;
        const char *satellite;
        double longitude;
    } cases[] = {
        {"plain line", "Astra 1KR/1L/1M/1N\t-19.2", "Astra 1KR/1L/1M/1N", -19.2},
        {"decimal comma", "Komma\t19,2", "Komma", 19.2},
        {"blanks around the number", "Blank\t - 13 .0 ", "Blank", -13.0},
        {"first TAB only", "Zwei\tTabs\t5", "Zwei", 0.0},
        {"no number", "Text\tOst", "Text", 0.0},
        {"without a TAB the number starts at the second character", "X-5.5", "", -5.5},
        {"without a TAB and no number", "Ohne Tabulator", "", 0.0},
        {"an empty line", "", "", 0.0},
        {"name cut to forty", "Ein sehr langer Satellitenname mit mehr als vierzig Zeichen\t1",
         "Ein sehr langer Satellitenname mit mehr ", 1.0},
    };
    for (const auto &c : cases) {
        // A fresh selection for each case keeps a name or number of the previous line from passing
        // for the result of this one.
        SatelliteSelection selection;
        selection.Choose(QString::fromUtf8(c.line));
        EXPECT_EQ(selection.SatelliteName, QString::fromUtf8(c.satellite)) << c.name;
        EXPECT_DOUBLE_EQ(selection.SatelliteLongitude, c.longitude) << c.name;
    }
}

TEST(SatelliteSelection, OnlyTheFirstNinetyNineCharactersCount)
{
    SatelliteSelection selection;
    // 97 letters and the TAB make 98 characters, so only the "1" of 12345 is still read.
    selection.Choose(QString(97, 'n') + "\t12345");
    EXPECT_DOUBLE_EQ(selection.SatelliteLongitude, 1.0);
}

TEST(SatelliteRequest, CarriesThePlaceMomentAndTheSatelliteWithItsNameCut)
{
    SkyRequest sky;
    sky.Longitude = -16.0;
    sky.Latitude = 48.0;
    sky.Zone = 1.0;
    sky.PlaceName = QStringLiteral("Wien");
    sky.Time = 12.5;
    sky.Day = 24;
    sky.Month = 12;
    sky.Year = 1996;
    SatelliteSelection selection;
    // Set directly and not through Choose, whose own limit is 40 characters. The request cuts at
    // 30.
    selection.SatelliteName = QStringLiteral("Ein Satellit mit einem Namen über dreißig");
    selection.SatelliteLongitude = -19.2;
    const SatelliteRequest request = MakeSatelliteRequest(sky, selection);
    EXPECT_EQ(request.Longitude, -16.0);
    EXPECT_EQ(request.Latitude, 48.0);
    EXPECT_EQ(request.Zone, 1.0);
    EXPECT_EQ(request.PlaceName, "Wien");
    EXPECT_EQ(request.Time, 12.5);
    EXPECT_EQ(request.Day, 24);
    EXPECT_EQ(request.Month, 12);
    EXPECT_EQ(request.Year, 1996);
    EXPECT_EQ(request.SatelliteLongitude, -19.2);
    // The "ü" is the 30th character, so the cut counts characters and not UTF-8 bytes.
    EXPECT_EQ(request.SatelliteName, QStringLiteral("Ein Satellit mit einem Namen ü"));
}
