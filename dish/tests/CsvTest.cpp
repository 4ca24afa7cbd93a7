// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dish/OutageCsv.h"
#include "dish/RiseListCsv.h"
#include "dish/SatelliteCsv.h"
#include "kosmolib.h"
#include "text/CsvWriter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Row = CsvWriter::Row;

// Runs one day through the engine and returns its list line as text. The RISE_ calls take no
// handle, so the settings outlive this function and a test can step on from the day it leaves.
// Longitudes are west positive: -16.37 is 16.37 East. The zone is fixed at UTC+1.
std::string EngineLine(double latitude, double longitude, int twilight, int day, int month, int year)
{
    RISE_INIT(static_cast<unsigned char>(twilight));
    RISE_SET_BREITE(latitude);
    RISE_SET_LAENGE(longitude);
    RISE_SET_TIME(0);
    RISE_SET_ZEITZONE(1);
    // The engine takes 16-bit date parts, so a year passed in here has to lie within -32768 to
    // 32767.
    RISE_SET_TMJ(static_cast<int16_t>(day), static_cast<int16_t>(month), static_cast<int16_t>(year));
    RISE_CALCULATE();
    return RISE_GET_LINE();
}

}

TEST(RiseListCsv, FarYearsInTheExpandedForm)
{
    // Years 1 to 9999 are written with four digits and no sign. Year 0 and the years before it
    // carry a sign and are padded to four digits, so -5 gives "-0005" and 0 gives "+0000".
    const struct
    {
        const char *Name;
        int Day;
        int Month;
        int Year;
        const char *Date;
    } cases[] = {
        {"500 vor Jahr 1", 25, 12, -500, "-0500-12-25"},
        {"Jahr -5", 31, 12, -5, "-0005-12-31"},
        {"Jahr 0", 31, 12, 0, "+0000-12-31"},
        {"Jahr 1", 1, 1, 1, "0001-01-01"},
        {"Jahr 9999", 31, 12, 9999, "9999-12-31"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        const auto row = RiseListCsv::Row(EngineLine(48.2, -16.37, 1, c.Day, c.Month, c.Year), InterfaceLanguage::German);
        ASSERT_TRUE(row.has_value());
        EXPECT_EQ((*row)[0], c.Date);
    }
    // The day after 31.12.9999, as the list steps into it.
    EngineLine(48.2, -16.37, 1, 31, 12, 9999);
    // Works on the state that the EngineLine call above left behind; its returned text is not
    // needed. The new day has to be calculated before its line is fetched.
    RISE_INC();
    RISE_CALCULATE();
    const auto next = RiseListCsv::Row(RISE_GET_LINE(), InterfaceLanguage::German);
    ASSERT_TRUE(next.has_value());
    // A fifth digit makes the sign necessary again, now a plus.
    EXPECT_EQ((*next)[0], "+10000-01-01");
}

TEST(Csv, TimeColumnsNameTheirZone)
{
    const Row rise = RiseListCsv::Header(1, InterfaceLanguage::German);
    EXPECT_EQ(rise[2], "Mondaufgang (UTC+1)");
    // The phase is no time of day, so its column names no zone.
    EXPECT_EQ(rise[4], "Mondphase");
    EXPECT_EQ(rise[8], "Dämmerung abends (UTC+1)");
    EXPECT_EQ(RiseListCsv::Header(-5, InterfaceLanguage::German)[5], "Sonnenaufgang (UTC-5)");
    // Zone 0 is plain "UTC", without "+0".
    EXPECT_EQ(RiseListCsv::Header(0, InterfaceLanguage::German)[6], "Sonnenuntergang (UTC)");
    // The zone may be a fraction here: 5.5 is 5 hours and 0.5 * 60 = 30 minutes, hence "UTC+5:30".
    // Whole hours get no minutes.
    EXPECT_EQ(OutageCsv::Header(5.5, InterfaceLanguage::German), (Row{"Datum", "Beginn (UTC+5:30)", "Größte Annäherung (UTC+5:30)",
                                           "Ende (UTC+5:30)", "Kleinster Abstand (°)"}));
}

TEST(RiseListCsv, RowsOfEngineLines)
{
    // Each expected row has nine cells, two for the date and weekday, three for the moon and four
    // for the sun. An event that does not happen on the day leaves its cell empty, as the moonrise
    // of 13 January does.
    const struct
    {
        const char *Name;
        double Latitude;
        double Longitude;
        int Twilight;
        int Day;
        int Month;
        Row Expected;
    } cases[] = {
        {"kein Mondaufgang", 48.2, -16.37, 1, 13, 1,
         {"1996-01-13", "SA", "", "10:55", "abnehmend", "07:42", "16:24", "07:06", "16:59"}},
        {"alle Ereignisse", 48.2, -16.37, 1, 15, 1,
         {"1996-01-15", "MO", "01:46", "12:00", "abnehmend", "07:41", "16:26", "07:05", "17:02"}},
        {"Neumond", 48.2, -16.37, 1, 20, 1,
         {"1996-01-20", "SA", "07:00", "16:58", "Neumond", "07:37", "16:33", "07:02", "17:09"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        const auto row = RiseListCsv::Row(EngineLine(c.Latitude, c.Longitude, c.Twilight, c.Day, c.Month, 1996), InterfaceLanguage::German);
        ASSERT_TRUE(row.has_value());
        EXPECT_EQ(*row, c.Expected);
    }
}

TEST(RiseListCsv, PolarColumnsKeepTheirWords)
{
    // " immer dunkel" is one character narrower than the other texts; the
    // row does not care where its columns start.
    const auto night = RiseListCsv::Row(EngineLine(70, -20, 1, 21, 12, 1996), InterfaceLanguage::German);
    ASSERT_TRUE(night.has_value());
    EXPECT_EQ((*night)[5], "immer dunkel");
    EXPECT_EQ((*night)[6], "immer dunkel");
    // The sun does not rise on this day but still comes near enough to the horizon for this
    // twilight, so the cell holds a time such as "hh:mm", five characters, instead of the words.
    EXPECT_EQ((*night)[7].size(), 5u);
    const auto day = RiseListCsv::Row(EngineLine(70, -20, 3, 21, 6, 1996), InterfaceLanguage::German);
    ASSERT_TRUE(day.has_value());
    // Cells 5 to 8, sunrise, sunset and both twilights, are compared with four copies of the text.
    EXPECT_EQ(Row(day->begin() + 5, day->end()), Row(4, "immer hell"));
    // A handwritten line: one text stands for both moonrise and moonset, so it has to fill two
    // cells, and the phase stays empty.
    const auto moon = RiseListCsv::Row("  05.03.1996 DI    immer sichtbar      07:00    16:58    07:02    17:09    ", InterfaceLanguage::German);
    ASSERT_TRUE(moon.has_value());
    EXPECT_EQ(Row(moon->begin() + 2, moon->begin() + 5), (Row{"immer sichtbar", "immer sichtbar", ""}));
    EXPECT_EQ(RiseListCsv::Header(1, InterfaceLanguage::German).size(), night->size());
}

TEST(RiseListCsv, NoRowForOtherLines)
{
    // None of these is a complete day line. The later ones come close: cut off after the moon,
    // unknown phase letter, a time too many, month or hour with one digit, a sun text in the
    // moon's place.
    const char *lines[] = {
        "",
        " ",
        "  Zeitzone = UTC plus 1.0 Stunde",
        "  Länge    = 16.37 Ost",
        "  Dämmerung: Bürgerlich",
        "  13.01.1996 SA    -----    10:55",
        "  13.01.1996 SA    -----    10:55 X   07:42    16:24    07:06    16:59    ",
        "  13.01.1996 SA    -----    10:55 -   07:42    16:24    07:06    16:59    17:00",
        "  13.1.1996 SA    -----    10:55 -   07:42    16:24    07:06    16:59    ",
        "  13.01.1996 SA    immer hell    07:42    16:24    07:06    16:59    ",
        "  13.01.1996 SA    -----    10:55 -   7:42    16:24    07:06    16:59    ",
    };
    for (const char *line : lines) {
        SCOPED_TRACE(line);
        EXPECT_FALSE(RiseListCsv::Row(line, InterfaceLanguage::German).has_value());
    }
}

TEST(SatelliteCsv, VisibleAndHiddenRows)
{
    const SatelliteView east = SatelliteView::Compute(48.2, -16.37, -19.2);
    // The sign of the position turns into a word, so -19.2 is written as "19.2" and "Ost". The
    // direction counts from south.
    EXPECT_EQ(SatelliteCsv::Row("Astra 1KR", east, InterfaceLanguage::German), (Row{"Astra 1KR", "19.2", "Ost", "3.79", "Ost", "34.60", "38281.05"}));
    const SatelliteView west = SatelliteView::Compute(48.2, -16.37, 18);
    const Row westRow = SatelliteCsv::Row("Ameri", west, InterfaceLanguage::German);
    EXPECT_EQ(Row(westRow.begin() + 1, westRow.begin() + 6), (Row{"18.0", "West", "42.54", "West", "25.55"}));
    // The satellite is 120 + 16.37 = 136.37 degrees of longitude away and thus below the horizon.
    // Its row keeps name and position and leaves the four computed cells empty.
    const SatelliteView hidden = SatelliteView::Compute(48.2, -16.37, 120);
    EXPECT_FALSE(hidden.Visible);
    EXPECT_EQ(SatelliteCsv::Row("Gegenseite", hidden, InterfaceLanguage::German), (Row{"Gegenseite", "120.0", "West", "", "", "", ""}));
    EXPECT_EQ(SatelliteCsv::Header(InterfaceLanguage::German).size(), 7u);
}

TEST(SatelliteView, DirectionFromNorthAlsoOnTheEquator)
{
    const SatelliteView vienna = SatelliteView::Compute(48.2, -16.37, -19.2);
    EXPECT_NEAR(vienna.Direction.Azimuth, 176.21, 0.01);
    // From south of the equator the satellite stands in the north, so the azimuth is near 0 and
    // not near 180.
    const SatelliteView capeTown = SatelliteView::Compute(-33.9, -18.4, -19.2);
    EXPECT_NEAR(capeTown.Direction.Azimuth, 1.43, 0.01);
    // On the equator the satellite is due east or due west. The azimuth from north is 180 plus the
    // one from south: 180 - 90 = 90.
    const SatelliteView equatorEast = SatelliteView::Compute(0, -10, -40);
    EXPECT_DOUBLE_EQ(equatorEast.AzimuthFromSouth, -90);
    EXPECT_DOUBLE_EQ(equatorEast.Direction.Azimuth, 90);
    EXPECT_DOUBLE_EQ(SatelliteView::Compute(0, -10, 20).Direction.Azimuth, 270);
}

TEST(OutageCsv, DateTimesAndSeparation)
{
    // Times are decimal hours and lose their seconds: 0.7999 * 60 = 47.99 gives 11:47, not 11:48.
    // The separation is rounded, 0.176 to 0.18.
    const SunOutageDay day{4, 3, 2024, 11.7999, 11.9, 12.05, 0.176};
    EXPECT_EQ(OutageCsv::Row(day), (Row{"2024-03-04", "11:47", "11:54", "12:03", "0.18"}));
    EXPECT_EQ(OutageCsv::Header(1, InterfaceLanguage::German).size(), 5u);
}
