// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// State rules of the exported families: zone timing, day step, shared text
// buffers, re-creating the list instance, and clock texts that survive.
#include "kosmolib.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// Pins down which state the exported functions keep between calls and when a setter takes effect.
// Each family holds one moment, place and set of results, and a result changes with the next
// CALCULATE, not with a setter. The tests often set just what matters to them, so values from an
// earlier test may still be in force. Returned texts live in library buffers, which sun and moon
// share.
constexpr double kOneHourInDays = 1.0 / 24;
// A Julian date near 2.45e6 carries about 5e-10 days of rounding.
constexpr double kJulianDateTolerance = 1e-8;

}

TEST(EngineState, ZoneTakesEffectAtTheNextDateOrTimeSetter)
{
    CAL_SET_ZEITZONE(0);
    CAL_SET_TMJ(15, 1, 1996);
    CAL_SET_TIME(12);
    const double before = CAL_GET_JD();
    CAL_SET_ZEITZONE(1);
    EXPECT_EQ(CAL_GET_JD(), before);
    // Setting the same clock time again applies the new zone: 12:00 in zone 1 is 11:00 universal
    // time, one hour earlier than before.
    CAL_SET_TIME(12);
    EXPECT_NEAR(CAL_GET_JD(), before - kOneHourInDays, kJulianDateTolerance);
    CAL_SET_ZEITZONE(0);
    CAL_SET_TMJ(15, 1, 1996);
    // The date setter applies a pending zone just as the time setter does.
    EXPECT_NEAR(CAL_GET_JD(), before, kJulianDateTolerance);
}

TEST(EngineState, DayStepKeepsTheLocalClockTime)
{
    CAL_SET_ZEITZONE(1);
    CAL_SET_TIME(22.5);
    CAL_SET_TMJ(31, 12, 1995);
    CAL_INC();
    EXPECT_EQ(CAL_GET_DAY(), 1);
    EXPECT_EQ(CAL_GET_MONTH(), 1);
    EXPECT_EQ(CAL_GET_YEAR(), 1996);
    EXPECT_NEAR(CAL_GET_TIME(), 22.5, 1e-6);
    EXPECT_STREQ(CAL_GET_TIME_STR(), "22:30");
    EXPECT_STREQ(CAL_GET_DATE_STR(), "1.1.1996,MO");
    EXPECT_EQ(CAL_GET_WEEKDAY(), 1);
    EXPECT_STREQ(CAL_GET_WEEKDAY_STR(), "MO");
}

TEST(EngineState, ImpossibleDateReadsNormalised)
{
    CAL_SET_TIME(0);
    // April has 30 days, so the 31st is counted on into the next month.
    CAL_SET_TMJ(31, 4, 1996);
    EXPECT_STREQ(CAL_GET_DATE_STR(), "1.5.1996,MI");
}

TEST(EngineState, SunAndMoonShareTheirTextBuffers)
{
    SUN_SET_BREITE(70);
    SUN_SET_LAENGE(-20);
    SUN_SET_TMJ(21, 6, 1996);
    SUN_CALCULATE(0);
    MOON_SET_BREITE(48.2);
    MOON_SET_LAENGE(-16.37);
    MOON_SET_ZEITZONE(1);
    MOON_SET_TMJ(13, 1, 1996);
    MOON_CALCULATE();
    const char *sunRise = SUN_GET_AUFGANG_STR();
    const char *sunSet = SUN_GET_UNTERGANG_STR();
    EXPECT_STREQ(sunRise, " i.s ");
    // This call overwrites the buffer sunRise points to, so a caller has to copy one body's text
    // before asking for the other's.
    const char *moonRise = MOON_GET_AUFGANG_STR();
    const char *moonSet = MOON_GET_UNTERGANG_STR();
    EXPECT_EQ(sunRise, moonRise);
    EXPECT_EQ(sunSet, moonSet);
    EXPECT_NE(sunRise, sunSet);
    EXPECT_STREQ(sunRise, " --- ");
    EXPECT_STREQ(sunSet, "10:55");
}

TEST(EngineState, RiseInitStartsFromScratch)
{
    RISE_INIT(1);
    RISE_SET_BREITE(0);
    RISE_SET_LAENGE(-16.37);
    RISE_SET_TMJ(15, 1, 1996);
    RISE_CALCULATE();
    const std::string atEquator = RISE_GET_LINE();

    RISE_INIT(1);
    RISE_SET_BREITE(48.2);
    RISE_SET_ZEITZONE(5);
    // The second RISE_INIT must discard latitude 48.2 and zone 5. The line then equals the equator
    // line, whose latitude was set to 0 and whose zone was left at its default.
    RISE_INIT(1);
    EXPECT_STREQ(RISE_GET_LINE(), "");
    RISE_SET_LAENGE(-16.37);
    RISE_SET_TMJ(15, 1, 1996);
    RISE_CALCULATE();
    EXPECT_EQ(std::string(RISE_GET_LINE()), atEquator);

    RISE_INIT(2);
    RISE_CALCULATE();
    // With no date set, the list starts at day 0 of the modified Julian date.
    EXPECT_EQ(std::string(RISE_GET_LINE()).substr(0, 15), "  17.11.1858 MI");
}

TEST(EngineState, ResultsWithoutANewEventStay)
{
    SUN_SET_BREITE(48.2);
    SUN_SET_LAENGE(-16.37);
    SUN_SET_ZEITZONE(1);
    SUN_SET_TIME(12);
    SUN_SET_TMJ(15, 1, 1996);
    SUN_CALCULATE(0);
    const double rise = SUN_GET_AUFGANG();
    const double set = SUN_GET_UNTERGANG();
    SUN_SET_BREITE(70);
    SUN_SET_TMJ(21, 12, 1996);
    SUN_CALCULATE(0);
    EXPECT_STREQ(SUN_GET_AUFGANG_STR(), " n.s ");
    // Just the text tells that this day has no rising; the numbers are still those of 15 January.
    EXPECT_EQ(SUN_GET_AUFGANG(), rise);
    EXPECT_EQ(SUN_GET_UNTERGANG(), set);
}

TEST(EngineState, PositionReadsAreThoseOfTheMoment)
{
    SUN_SET_BREITE(48.2);
    SUN_SET_LAENGE(-16.37);
    SUN_SET_ZEITZONE(1);
    SUN_SET_TMJ(15, 1, 1996);
    SUN_SET_TIME(9.75);
    SUN_CALCULATE(0);
    const double azimuth = SUN_GET_AZ();
    const double elevation = SUN_GET_EL();
    // A quarter to ten on a January morning: low in the south-east. The
    // scan's last sample lies in the evening, with the sun below the horizon.
    EXPECT_GT(azimuth, 90);
    EXPECT_LT(azimuth, 180);
    EXPECT_GT(elevation, 0);
    EXPECT_LT(elevation, 25);
    // A repeated calculation must start from the requested moment again, not from where the scan
    // ended.
    SUN_CALCULATE(0);
    EXPECT_DOUBLE_EQ(SUN_GET_AZ(), azimuth);
    EXPECT_DOUBLE_EQ(SUN_GET_EL(), elevation);
}

TEST(EngineState, EveryClockMinuteSurvivesTheRoundTrip)
{
    struct {
        int16_t day, month, year;
        double zone;
    } const dates[] = {{15, 1, 1996, 1}, {29, 2, 2000, 2}, {31, 12, 1858, 0}, {1, 7, 2040, -11}, {4, 10, 1582, 5.5}};
    // The zone is set before the date so that the date setter already applies it.
    for (const auto &date : dates) {
        CAL_SET_ZEITZONE(date.zone);
        CAL_SET_TMJ(date.day, date.month, date.year);
        for (int minute = 0; minute < 1440; ++minute) {
            char text[8];
            std::snprintf(text, sizeof text, "%02d:%02d", minute / 60, minute % 60);
            char back[TIME_TOA_SIZE];
            // Most minutes have no exact binary fraction of an hour: 7:05 is 7.08333... Since the
            // text cuts off instead of rounding, a value a hair too small would read 07:04.
            ASSERT_STREQ(TIME_TOA(ATOTIME(text), back, 0), text);
            // The second path is longer: here the time also passes through the stored moment with
            // its date and zone, where more digits are lost.
            CAL_SET_TIME(ATOTIME(text));
            ASSERT_STREQ(CAL_GET_TIME_STR(), text) << date.day << "." << date.month << "." << date.year;
        }
    }
}
