// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Invariants over many places, dates and kinds: every number finite, texts
// within their buffers, day plus night 24 hours, directions in range.
#include "kosmolib.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace {

// Feeds a grid of places, time zones and dates to the exported sun, moon and star functions, and a
// smaller grid to the list, satellite and distance functions, and checks properties that must hold
// everywhere instead of tables of reference results. The exports take no handle, so their inputs
// persist between calls: the setters run first, then the CALCULATE call, then the getters. The
// Expect helpers hold the range checks that several bodies share. The first test gives up at the
// first failing combination, the second runs through its whole grid.
constexpr double kLatitudes[] = {-90, -89.999, -78.5, -66.6, -48.2, -23.44, -5, 0, 0.001,
                                 12.5, 23.44, 48.2, 55, 66.6, 70, 78.5, 89.999, 90};
constexpr double kLongitudes[] = {-180, -16.37, 0, 75.5, 179.9};
constexpr double kZones[] = {-11, 0, 1, 2, 13};
struct Date {
    int16_t day, month, year;
};
// Holds the last Julian day (4 October 1582), a leap day, both solstices and an equinox of 1996,
// and years far from 2000 on both sides.
constexpr Date kDates[] = {{1, 1, 1600}, {4, 10, 1582}, {29, 2, 1996}, {21, 6, 1996}, {23, 9, 1996},
                           {21, 12, 1996}, {20, 1, 1996}, {1, 1, 2000}, {15, 8, 2050}, {31, 12, 2099}};

bool Finite(double value)
{
    return std::isfinite(value);
}

void ExpectText(const char *text, std::size_t capacity)
{
    // A fatal assertion leaves only this helper, not the calling test. It is needed here because
    // strlen must not see a null pointer.
    ASSERT_NE(text, nullptr);
    // Strictly less keeps one byte for the terminator: a capacity of 6 admits five characters, as
    // in "12:30".
    EXPECT_LT(std::strlen(text), capacity) << text;
}

void ExpectBody(double ra, double de, double az, double el)
{
    EXPECT_TRUE(Finite(ra) && Finite(de) && Finite(az) && Finite(el));
    // Right ascension is half-open, so 24 must already have wrapped to 0. Azimuth below accepts
    // both 0 and 360.
    EXPECT_GE(ra, 0);
    EXPECT_LT(ra, 24);
    EXPECT_GE(de, -90);
    EXPECT_LE(de, 90);
    EXPECT_GE(az, 0);
    EXPECT_LE(az, 360);
    EXPECT_GE(el, -90);
    EXPECT_LE(el, 90);
}

void ExpectEvent(double hours, int16_t code)
{
    EXPECT_TRUE(Finite(hours));
    EXPECT_GE(code, 0);
    EXPECT_LE(code, 6);
    EXPECT_GE(hours, 0);
    EXPECT_LE(hours, 24);
}

}

TEST(EngineSweep, SunMoonAndStarsStayFiniteAndInRange)
{
    // 18 latitudes, 5 longitudes, 5 zones and 10 dates make 4500 combinations. Zones are not
    // matched to longitudes, so clock time and solar time may lie many hours apart.
    for (double latitude : kLatitudes)
        for (double longitude : kLongitudes)
            for (double zone : kZones)
                for (const Date &date : kDates) {
                    // The helpers fail on their own lines, so this trace is what tells which
                    // place, zone and date was being tested.
                    SCOPED_TRACE(std::to_string(latitude) + " " + std::to_string(longitude) + " " +
                                 std::to_string(zone) + " " + std::to_string(date.day) + "." +
                                 std::to_string(date.month) + "." + std::to_string(date.year));
                    SUN_SET_BREITE(latitude);
                    SUN_SET_LAENGE(longitude);
                    SUN_SET_ZEITZONE(zone);
                    SUN_SET_TMJ(date.day, date.month, date.year);
                    SUN_SET_TIME(10.25);
                    // The inputs are set once, before this loop, so they must survive
                    // SUN_CALCULATE for all four kinds.
                    for (int16_t kind = 0; kind < 4; ++kind) {
                        SUN_CALCULATE(kind);
                        ExpectBody(SUN_GET_RE(), SUN_GET_DE(), SUN_GET_AZ(), SUN_GET_EL());
                        const double day = SUN_GET_DAYLEN();
                        const double night = SUN_GET_NIGHTLENL();
                        // The sum alone would also accept 30 and -6, hence the separate bounds on
                        // the day length below.
                        EXPECT_NEAR(day + night, 24, 1e-9);
                        EXPECT_GE(day, 0);
                        EXPECT_LE(day, 24);
                        EXPECT_TRUE(Finite(SUN_GET_AUFGANG()) && Finite(SUN_GET_UNTERGANG()));
                        EXPECT_TRUE(Finite(SUN_GET_SIN_H()));
                        ExpectText(SUN_GET_AUFGANG_STR(), 6);
                        ExpectText(SUN_GET_UNTERGANG_STR(), 6);
                        // -1 lies outside the accepted codes 0 to 6, so a call that leaves the
                        // code unwritten fails in ExpectEvent.
                        int16_t code = -1;
                        const double hours = SUN_GET_TIME_TO_UNTER(&code);
                        ExpectEvent(hours, code);
                    }

                    MOON_SET_BREITE(latitude);
                    MOON_SET_LAENGE(longitude);
                    MOON_SET_ZEITZONE(zone);
                    MOON_SET_TMJ(date.day, date.month, date.year);
                    MOON_SET_TIME(10.25);
                    MOON_CALCULATE();
                    ExpectBody(MOON_GET_RE(), MOON_GET_DE(), MOON_GET_AZ(), MOON_GET_EL());
                    EXPECT_TRUE(Finite(MOON_GET_AUFGANG()) && Finite(MOON_GET_UNTERGANG()));
                    ExpectText(MOON_GET_AUFGANG_STR(), 6);
                    ExpectText(MOON_GET_UNTERGANG_STR(), 6);
                    int16_t code = -1;
                    const double hours = MOON_GET_TIME_TO_UNTER(&code);
                    ExpectEvent(hours, code);
                    EXPECT_GE(MOON_DAYS_TO_FULL(), 0);
                    // Half a lunar month is about 14.8 days, so the wait for the next full or new
                    // moon never exceeds 15 whole days.
                    EXPECT_LE(MOON_DAYS_TO_FULL(), 15);

                    STAR_SET_BREITE(latitude);
                    STAR_SET_LAENGE(longitude);
                    STAR_SET_ZEITZONE(zone);
                    STAR_SET_TMJ(date.day, date.month, date.year);
                    STAR_SET_TIME(22.75);
                    // Visits 0, 31, 62, 93 and 124, so both ends of the index range below 125 are
                    // covered.
                    for (int16_t index = 0; index < 125; index += 31) {
                        STAR_SELECT(index);
                        STAR_CALCULATE();
                        ExpectBody(STAR_GET_RE(), STAR_GET_DE(), STAR_GET_AZ(), STAR_GET_EL());
                    }
                    // The EXPECT checks do not stop the test by themselves. Leaving here keeps one
                    // fault from being reported for thousands of combinations.
                    if (HasFailure())
                        return;
                }
}

TEST(EngineSweep, ListLinesFitAndSatellitesStayFinite)
{
    for (double latitude : kLatitudes)
        for (double longitude : kLongitudes) {
            for (unsigned char kind = 0; kind < 4; ++kind) {
                RISE_INIT(kind);
                RISE_SET_BREITE(latitude);
                RISE_SET_LAENGE(longitude);
                RISE_SET_TIME(0);
                RISE_SET_ZEITZONE(1);
                RISE_SET_TMJ(1, 1, 1996);
                // Nine RISE_INC steps separate the samples, so 40 lines reach 351 steps past 1
                // January 1996 without checking each one.
                for (int i = 0; i < 40; ++i) {
                    RISE_CALCULATE();
                    const std::size_t length = std::strlen(RISE_GET_LINE());
                    // 72 when both sun columns read " immer dunkel    ".
                    EXPECT_GE(length, 72u);
                    EXPECT_LE(length, 74u) << RISE_GET_LINE();
                    for (int skip = 0; skip < 9; ++skip)
                        RISE_INC();
                }
            }
            for (double satellite : kLongitudes) {
                SAT_SET_SAT(satellite);
                SAT_SET_LAENGE(longitude);
                SAT_SET_BREITE(latitude);
                SAT_CALCULATE();
                EXPECT_TRUE(Finite(SAT_GET_AZ()) && Finite(SAT_GET_EL()) && Finite(SAT_GET_HOEHE()));
                EXPECT_GE(SAT_GET_EL(), -90);
                EXPECT_LE(SAT_GET_EL(), 90);
            }
            double distance = -1, course = -1;
            // The second place mirrors both coordinates. From a pole this leads to the opposite
            // pole, where every course is equally short; from 0, 0 it leads back to the same
            // place.
            RANGE(latitude, longitude, -latitude, -longitude, &distance, &course);
            EXPECT_TRUE(Finite(distance) && Finite(course));
            RANGE(latitude, longitude, latitude, longitude, &distance, &course);
            // Rounding leaves an arc of about 1e-8 radians: well under a metre.
            EXPECT_NEAR(distance, 0, 1e-3);
            // Between identical places no direction is defined, so the course only has to be a
            // finite number.
            EXPECT_TRUE(Finite(course));
        }
}
