// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "orbits/SatelliteListEntry.h"
#include "dish/SatelliteView.h"
#include "dish/StrictNumber.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(StrictNumber, AcceptsOnlyThePlainDecimalNotation)
{
    const struct {
        const char *text;
        bool number;
        double value;
    } cases[] = {
        {"-19.2", true, -19.2},     {"19", true, 19.0},      {"+7.5", true, 7.5},     {".5", true, 0.5},
        {"5.", true, 5.0},          {"-1.5e1", true, -15.0}, {"2E-1", true, 0.2},     {"19,2", false, 0},
        {"19.2 ", false, 0},        {" 5.0", false, 0},      {"", false, 0},          {"-", false, 0},
        {".", false, 0},            {"1e", false, 0},        {"1e+", false, 0},       {"+-1", false, 0},
        {"0x10", false, 0},         {"inf", false, 0},       {"nan", false, 0},       {"1e999", false, 0},
        {"19.2\r", false, 0},       {"1 2", false, 0},       {"\t5", false, 0},
    };
    for (const auto &c : cases) {
        const std::optional<double> value = StrictNumber(c.text);
        ASSERT_EQ(value.has_value(), c.number) << c.text;
        if (c.number) {
            EXPECT_DOUBLE_EQ(*value, c.value) << c.text;
        }
    }
}

TEST(SatelliteListEntry, NameBeforeTheLastTabAndTheNumberAfterIt)
{
    const struct {
        const char *row;
        const char *line;
        const char *name;
        double longitude;
    } cases[] = {
        {"a satellite line", "Astra 1KR\t-19.2", "Astra 1KR", -19.2},
        {"blanks before the number", "Astra\t  -19.2", "Astra", -19.2},
        {"a TAB inside the name", "Name\tmit Tab\t5", "Name\tmit Tab", 5},
        {"an empty name", "\t30", "", 30},
        {"a name in UTF-8", "Türksat 4A\t-42", "Türksat 4A", -42},
        {"read as written beyond 180", "Rund\t353.1", "Rund", 353.1},
    };
    for (const auto &c : cases) {
        const std::optional<SatelliteListEntry> entry = SatelliteListEntry::Read(c.line);
        ASSERT_TRUE(entry.has_value()) << c.row;
        EXPECT_EQ(entry->Name, c.name) << c.row;
        EXPECT_DOUBLE_EQ(entry->Longitude, c.longitude) << c.row;
    }
    for (const char *line : {"", "Ohne Tabulator 19.2", "Komma\t19,2", "Leerzeichen\t19.2 ", "Wagenrücklauf\t19.2\r",
                             "Leer\t", "Nur Blanks\t   ", "Text\tOst", "Zahl vor dem Tab 5\tName"})
        EXPECT_FALSE(SatelliteListEntry::Read(line).has_value()) << line;
}

TEST(SatelliteView, OnlyAnElevationAboveOneDegreeCountsAsVisible)
{
    const struct { double elevation; bool visible; } cases[] = {
        {1.0, false}, {std::nextafter(1.0, 2.0), true}, {0.999, false}, {-40.0, false}, {34.6, true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SatelliteView::CountsAsVisible(c.elevation), c.visible) << c.elevation;
}

// A longitude beyond -180..180 names the same meridian as one within; the
// view computes with that one and reports it, so what is shown is what was
// computed.
TEST(SatelliteView, LongitudeBeyond180IsTheMeridianComputedWith)
{
    const struct {
        const char *row;
        double given;
        double used;
    } cases[] = {
        {"within the range, unchanged", -19.2, -19.2},
        {"the date line east", -180, -180},
        {"the date line west", 180, 180},
        {"353.1 west is 6.9 east", 353.1, -6.9},
        {"-355 is 5 west", -355, 5},
        {"two turns", 725, 5},
    };
    for (const auto &c : cases) {
        const SatelliteView view = SatelliteView::Compute(-33.9, 10, c.given);
        const SatelliteView same = SatelliteView::Compute(-33.9, 10, c.used);
        EXPECT_NEAR(view.Longitude, c.used, 1e-9) << c.row;
        EXPECT_NEAR(view.AzimuthFromSouth, same.AzimuthFromSouth, 1e-9) << c.row;
        EXPECT_NEAR(view.Elevation, same.Elevation, 1e-9) << c.row;
        EXPECT_NEAR(view.Distance, same.Distance, 1e-6) << c.row;
    }
    EXPECT_EQ(SatelliteView::Compute(48.2, -16.37, -19.2).Longitude, -19.2);
}
