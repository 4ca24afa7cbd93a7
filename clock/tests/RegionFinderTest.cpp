// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock/RegionFinder.h"

#include <gtest/gtest.h>

#include <cctype>

namespace
{
struct Place
{
    const char *Name;
    double Breite, Laenge, Zone; // Laenge positive west, as the program keeps it
    const char *Region;          // empty: none
};

// Places as the location list holds them.
const Place Places[] = {
    {"Wien", 48.21, -16.37, 1, "Europe/Vienna"},
    {"Sydney", -33.87, -151.21, 10, "Australia/Sydney"},
    {"Honolulu", 21.31, 157.86, -10, "Pacific/Honolulu"},
    {"Reykjavik", 64.15, 21.94, 0, "Atlantic/Reykjavik"},
    {"Hamburg", 53.55, -9.99, 1, "Europe/Berlin"},
    {"New York", 40.71, 74.01, -5, "America/New_York"},
    {"Zone ohne Region", 48.21, -16.37, 2.5, ""},
    // West of the date line with a zone east of UTC, and the reverse: the
    // nearest region lies across the line.
    {"Apia", -13.83, 171.76, 13, "Pacific/Apia"},
    {"Fidschi jenseits der Datumsgrenze", -17.0, 179.9, 12, "Pacific/Fiji"},
    {"Niue diesseits der Datumsgrenze", -19.0, -179.9, -11, "Pacific/Niue"},
    {"Kiritimati", 1.87, 157.43, 14, "Pacific/Kiritimati"},
};

class RegionFinderTest : public testing::TestWithParam<Place>
{
};

TEST_P(RegionFinderTest, NearestRegionWithThePlacesStandardZone)
{
    RegionFinder finder(ReadZoneTables(DefaultZoneTables()).Sites,
                        QDateTime(QDate(2027, 1, 15), QTime(12, 0), QTimeZone::utc()));
    const Place &place = GetParam();
    EXPECT_EQ(finder.Find(place.Breite, place.Laenge, place.Zone), QString::fromLatin1(place.Region)) << place.Name;
}

INSTANTIATE_TEST_SUITE_P(Places, RegionFinderTest, testing::ValuesIn(Places),
    [](const testing::TestParamInfo<Place> &info) {
        std::string name;
        for (const char *c = info.param.Name; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

TEST(CentralAngle, AcrossTheDateLineAndThePoles)
{
    EXPECT_NEAR(CentralAngleDegrees(0, 179.5, 0, -179.5), 1.0, 1e-9);
    EXPECT_NEAR(CentralAngleDegrees(89, 0, 89, 180), 2.0, 1e-9);
    EXPECT_NEAR(CentralAngleDegrees(0, 0, 0, 180), 180.0, 1e-9);
    EXPECT_NEAR(CentralAngleDegrees(48.21, 16.37, 48.21, 16.37), 0.0, 1e-12);
}
}
