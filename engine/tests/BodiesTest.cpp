// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Sun, moon, stars and satellites through the exported functions.
#include "kosmolib.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <string>

// Drives the sun, moon, star and satellite functions the way a caller does: set place and moment,
// run the family's CALCULATE, then read the results and compare them with tabled values. No handle
// is passed, so each family keeps its state inside the library and carries it from one test into
// the next; the tests therefore set whatever their checks depend on. Longitudes and satellite
// positions count west as positive, so Vienna is -16.37. The clock text and distance helpers
// follow at the end, with this C function, which returns 1 when its own checks hold.
extern "C" int KosmolibFromC(void);

namespace {

// The documented examples give local hours to two decimals ("about 4.90").
constexpr double kHourTolerance = 0.01;
constexpr double kDegreeTolerance = 0.01;
constexpr double kKilometreTolerance = 1.0;

// The zone goes in before date and time, because a zone set on its own does not move the moment;
// StateTest shows this for the calendar functions.
void PlaceSun(double latitude, double longitude, double zone, int16_t day, int16_t month, int16_t year,
              double hours)
{
    SUN_SET_LAENGE(longitude);
    SUN_SET_BREITE(latitude);
    SUN_SET_ZEITZONE(zone);
    SUN_SET_TMJ(day, month, year);
    SUN_SET_TIME(hours);
}

void PlaceMoon(double latitude, double longitude, double zone, int16_t day, int16_t month, int16_t year,
               double hours)
{
    MOON_SET_LAENGE(longitude);
    MOON_SET_BREITE(latitude);
    MOON_SET_ZEITZONE(zone);
    MOON_SET_TMJ(day, month, year);
    MOON_SET_TIME(hours);
}

}

TEST(EngineSun, RisingSettingAndDayLength)
{
    // The texts cut the minutes off instead of rounding: 7.71 hours is 7:42.6 and reads "07:42".
    // The day length is set minus rise, for example 20.98 - 4.90 = 16.08.
    struct {
        const char *name;
        double zone;
        int16_t day, month;
        double rise, set, dayLength;
        const char *riseText, *setText;
    } const cases[] = {
        {"Sommeranfang", 2, 21, 6, 4.90, 20.98, 16.08, "04:53", "20:58"},
        {"Winteranfang", 1, 21, 12, 7.71, 16.05, 8.34, "07:42", "16:02"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PlaceSun(48.2, -16.37, c.zone, c.day, c.month, 1996, 12);
        SUN_CALCULATE(0);
        EXPECT_NEAR(SUN_GET_AUFGANG(), c.rise, kHourTolerance);
        EXPECT_NEAR(SUN_GET_UNTERGANG(), c.set, 2 * kHourTolerance);
        EXPECT_NEAR(SUN_GET_DAYLEN(), c.dayLength, 2 * kHourTolerance);
        EXPECT_NEAR(SUN_GET_DAYLEN() + SUN_GET_NIGHTLENL(), 24, 1e-12);
        EXPECT_STREQ(SUN_GET_AUFGANG_STR(), c.riseText);
        EXPECT_STREQ(SUN_GET_UNTERGANG_STR(), c.setText);
    }
}

TEST(EngineSun, PolarDayAndNight)
{
    // Kind 0 is the ordinary rise and set, kind 3 uses a threshold of -18 degrees. At latitude 55
    // in June the midnight sun sinks to about 55 + 23.4 - 90 = -11.6 degrees, which stays above
    // -18, so the third case reads like a polar day.
    struct {
        const char *name;
        double latitude;
        int16_t month;
        int16_t kind;
        const char *text;
        double dayLength;
        int16_t code;
    } const cases[] = {
        {"Polartag", 70, 6, 0, " i.s ", 24, 5},
        {"Polarnacht", 70, 12, 0, " n.s ", 0, 6},
        {"Helle Nacht, astronomisch", 55, 6, 3, " i.s ", 24, 5},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PlaceSun(c.latitude, -20, 1, 21, c.month, 1996, 12);
        SUN_CALCULATE(c.kind);
        EXPECT_STREQ(SUN_GET_AUFGANG_STR(), c.text);
        EXPECT_STREQ(SUN_GET_UNTERGANG_STR(), c.text);
        EXPECT_EQ(SUN_GET_DAYLEN(), c.dayLength);
        EXPECT_EQ(SUN_GET_NIGHTLENL(), 24 - c.dayLength);
        // Starting at -1 shows that the call really writes the code. Without an event on the day
        // the returned time is 0, and 5 (up all day) or 6 (down all day) tells the two apart.
        int16_t code = -1;
        EXPECT_EQ(SUN_GET_TIME_TO_UNTER(&code), 0);
        EXPECT_EQ(code, c.code);
    }
    // The polar night still has a civil twilight around noon.
    PlaceSun(70, -20, 1, 21, 12, 1996, 12);
    // At noon the sun stands near 90 - 70 - 23.4 = -3.4 degrees: below the threshold of kind 0,
    // yet above the -6 degrees of civil twilight.
    SUN_CALCULATE(1);
    EXPECT_NE(std::string(SUN_GET_AUFGANG_STR()), " n.s ");
    EXPECT_GT(SUN_GET_DAYLEN(), 0);
}

TEST(EngineSun, TimeToEventCodes)
{
    // Code 3 is before the rising and gives the hours until it, code 1 is daytime and gives the
    // hours until the setting, code 4 is after the setting and gives the hours since then.
    struct {
        double hours;
        int16_t code;
    } const cases[] = {{3, 3}, {10, 1}, {22, 4}};
    PlaceSun(48.2, -16.37, 1, 15, 1, 1996, 0);
    SUN_CALCULATE(0);
    // Rise and set belong to the whole day, so the values read at 0:00 serve as reference for the
    // three later clock times.
    const double rise = SUN_GET_AUFGANG();
    const double set = SUN_GET_UNTERGANG();
    for (const auto &c : cases) {
        SUN_SET_TIME(c.hours);
        SUN_CALCULATE(0);
        int16_t code = -1;
        const double value = SUN_GET_TIME_TO_UNTER(&code);
        EXPECT_EQ(code, c.code) << c.hours;
        const double expected = c.code == 3 ? rise - c.hours : c.code == 1 ? set - c.hours : c.hours - set;
        EXPECT_NEAR(value, expected, 1e-6) << c.hours;
    }
}

TEST(EngineSun, MarginOfTheThreshold)
{
    PlaceSun(48.2, -16.37, 1, 15, 1, 1996, 12);
    SUN_CALCULATE(0);
    // The margin is the sine of the elevation minus the sine of the threshold, not a difference of
    // angles. It is positive while the sun is above the threshold, and changing the kind shifts it
    // although the sun has not moved.
    EXPECT_NEAR(SUN_GET_SIN_H(), std::sin(SUN_GET_EL() * 0.0174532925199433) - std::sin(-0.8333333333333334 * 0.0174532925199433), 1e-12);
    EXPECT_EQ(SUN_IST_SICHTBAR(), 1);
    SUN_CALCULATE(3);
    EXPECT_NEAR(SUN_GET_SIN_H(), std::sin(SUN_GET_EL() * 0.0174532925199433) - std::sin(-18 * 0.0174532925199433), 1e-12);
}

TEST(EngineMoon, PhaseStateOfTheDate)
{
    // The day count runs to the next new moon while the moon wanes and to the full moon while it
    // waxes: 15 January 1996 gives 5 and the new moon of the 20th gives 0. The day of the full
    // moon itself, 4 February, still counts as waxing; the day after flips to waning with 14 days
    // left.
    struct {
        int16_t day, month, year;
        int16_t waxing, days;
    } const cases[] = {
        {20, 1, 1996, 0, 0}, {15, 1, 1996, 0, 5}, {4, 2, 1996, 1, 0},
        {5, 2, 1996, 0, 14}, {1, 1, 2000, 0, 5},  {21, 1, 2000, 1, 0},
    };
    for (const auto &c : cases) {
        PlaceMoon(48.2, -16.37, 1, c.day, c.month, c.year, 12);
        MOON_CALCULATE();
        EXPECT_EQ(MOON_ZUNEHMEND(), c.waxing) << c.day << "." << c.month << "." << c.year;
        EXPECT_EQ(MOON_DAYS_TO_FULL(), c.days) << c.day << "." << c.month << "." << c.year;
    }
}

TEST(EngineMoon, DayWithSettingOnly)
{
    // No rising falls on this date, so the rise text is dashes while the setting is still found.
    // From 8:00 to 10:55 leaves about 2.92 hours, reported with code 1.
    PlaceMoon(48.2, -16.37, 1, 13, 1, 1996, 8);
    MOON_CALCULATE();
    EXPECT_STREQ(MOON_GET_AUFGANG_STR(), " --- ");
    EXPECT_STREQ(MOON_GET_UNTERGANG_STR(), "10:55");
    EXPECT_NEAR(MOON_GET_UNTERGANG(), 10.92, kHourTolerance);
    int16_t code = -1;
    const double value = MOON_GET_TIME_TO_UNTER(&code);
    EXPECT_EQ(code, 1);
    EXPECT_NEAR(value, MOON_GET_UNTERGANG() - 8, 1e-6);

    // The rising found on the 15th stays when the 13th finds none.
    PlaceMoon(48.2, -16.37, 1, 15, 1, 1996, 8);
    MOON_CALCULATE();
    EXPECT_NEAR(MOON_GET_AUFGANG(), 1.78, kHourTolerance);
    EXPECT_NEAR(MOON_GET_UNTERGANG(), 12.02, 2 * kHourTolerance);
    const double rising = MOON_GET_AUFGANG();
    // Just the date changes here; place, zone and time stay as set. A reader of the number alone
    // cannot tell a kept rising from a new one, the text can.
    MOON_SET_TMJ(13, 1, 1996);
    MOON_CALCULATE();
    EXPECT_EQ(MOON_GET_AUFGANG(), rising);
}

TEST(EngineStar, PolarisStaysNearTheNorthPole)
{
    STAR_SET_BREITE(48.2);
    STAR_SET_LAENGE(-16.37);
    STAR_SET_ZEITZONE(1);
    STAR_SET_TMJ(15, 1, 1996);
    STAR_SELECT(0);
    for (int hour = 0; hour < 24; ++hour) {
        STAR_SET_TIME(hour + 0.5);
        STAR_CALCULATE();
        // With a declination of 89.3 the star circles the pole at a distance of 0.7 degrees, so
        // its elevation stays within 48.2 - 0.7 and 48.2 + 0.7.
        EXPECT_GE(STAR_GET_EL(), 47.5);
        EXPECT_LE(STAR_GET_EL(), 48.9);
        EXPECT_EQ(STAR_IST_SICHTBAR(), 1);
        const double az = STAR_GET_AZ();
        // Azimuth wraps at north, so 359.5 has to count as 0.5 away from it. The largest deviation
        // is about 0.7 / cos(48.2) = 1.05 degrees.
        EXPECT_LT(std::min(az, 360 - az), 1.1) << hour;
    }
    // Right ascension is read in hours, hence the division of the degrees by 15.
    EXPECT_NEAR(STAR_GET_RE(), 37.8 / 15, 1e-12);
    EXPECT_EQ(STAR_GET_DE(), 89.3);
}

TEST(EngineStar, CatalogueRowsAndVisibility)
{
    // Right ascension and declination are in degrees here. The zone is not set in this test;
    // neither these values nor the visibility rule below depend on it.
    struct {
        int16_t index;
        double ra, dec;
    } const rows[] = {{37, 279.2, 38.8}, {81, 101.3, -16.7}, {88, 88.8, 7.4}, {123, 111.8, 8.3}, {124, 0, 0}};
    STAR_SET_BREITE(48.2);
    STAR_SET_LAENGE(-16.37);
    STAR_SET_TMJ(15, 1, 1996);
    STAR_SET_TIME(22);
    for (const auto &row : rows) {
        STAR_SELECT(row.index);
        STAR_CALCULATE();
        EXPECT_NEAR(STAR_GET_RE(), row.ra / 15, 1e-12) << row.index;
        EXPECT_EQ(STAR_GET_DE(), row.dec) << row.index;
    }
    for (int16_t index = 0; index < 125; ++index) {
        STAR_SELECT(index);
        STAR_CALCULATE();
        // Visible means an elevation strictly above 0, with no allowance for refraction as in the
        // sun's threshold.
        EXPECT_EQ(STAR_IST_SICHTBAR(), STAR_GET_EL() > 0 ? 1 : 0) << index;
    }
}

TEST(EngineSatellite, DirectionElevationDistance)
{
    // Azimuth counts from south, west positive: a satellite due north gives 180 and one due east
    // on the equator -90. Straight below or opposite the satellite there is no direction, and 90
    // is the value expected there. The two distances for these places differ by 48597 - 35855 =
    // 12742 km, the diameter of the earth. For Sydney the difference 139 + 151.21 = 290.21 has to
    // wrap to -69.79, which puts the satellite in the east.
    struct {
        const char *name;
        double latitude, longitude, satellite;
        double azimuth, elevation, distance;
    } const cases[] = {
        {"Astra von Wien", 48.2, -16.37, -19.2, -3.79, 34.60, 38281},
        {"18 West von Wien", 48.2, -16.37, 18, 42.54, 25.55, 39085},
        {"Kapstadt", -33.9, -18.4, -19.2, -178.57, 50.60, NAN},
        {"Aequator unter dem Satelliten", 0, 5, 5, 90, 90, 35855},
        {"Sydney ueber die Datumsgrenze", -33.87, -151.21, 139, -101.59, 8.08, 40857},
        {"Hinter der Erde im Norden", 48.2, -10, 170, 180, -47.64, 46715},
        {"Hinter der Erde im Sueden", -33.9, -18.4, 170, -14.83, -59.58, 47596},
        {"Aequator, Satellit im Osten", 0, 0, -19.2, -90, 67.49, 36270},
        {"Aequator, Satellit im Westen", 0, 0, 19.2, 90, 67.49, 36270},
        {"Gegenpunkt auf dem Aequator", 0, 5, -175, 90, -90, 48597},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SAT_SET_SAT(c.satellite);
        SAT_SET_LAENGE(c.longitude);
        SAT_SET_BREITE(c.latitude);
        SAT_CALCULATE();
        EXPECT_NEAR(SAT_GET_AZ(), c.azimuth, kDegreeTolerance);
        EXPECT_NEAR(SAT_GET_EL(), c.elevation, kDegreeTolerance);
        // NAN in the table marks a distance that is not checked.
        if (!std::isnan(c.distance)) {
            EXPECT_NEAR(SAT_GET_HOEHE(), c.distance, kKilometreTolerance);
        }
    }
}

// Every hours value fits the size the header gives, with room to spare
// guarded: the bytes after the text stay as they were.
TEST(EngineFreeFunctions, TimeTextFitsTheHeadersSizeForAnyHours)
{
    // Fields are cut towards zero, and the sign sits on the first field that is not zero: -0.99
    // hours is -59.4 minutes and gives "00:-59:24". Huge finite values are capped to one text,
    // infinities and NAN become dashes.
    const struct {
        double hours;
        const char *text;
        const char *withSeconds;
    } cases[] = {
        {-23.99999, "-23:59", "-23:59:59"},
        {-0.01, "00:00", "00:00:-36"},
        {-0.99, "00:-59", "00:-59:24"},
        {-1e300, "-1000000000000000:00", "-1000000000000000:00:00"},
        {-DBL_MAX, "-1000000000000000:00", "-1000000000000000:00:00"},
        {HUGE_VAL, "--:--", "--:--:--"},
        {-HUGE_VAL, "--:--", "--:--:--"},
        {NAN, "--:--", "--:--:--"},
    };
    for (const auto &c : cases) {
        for (const int16_t seconds : {0, 1}) {
            // Eight extra bytes behind the documented size act as a fence; a write past the end
            // would replace a '#'.
            char buffer[TIME_TOA_SIZE + 8];
            std::memset(buffer, '#', sizeof buffer);
            const char *expected = seconds != 0 ? c.withSeconds : c.text;
            EXPECT_STREQ(TIME_TOA(c.hours, buffer, seconds), expected) << c.hours;
            EXPECT_EQ(std::string(buffer + TIME_TOA_SIZE, 8), std::string(8, '#')) << c.hours;
        }
    }
}

TEST(EngineFreeFunctions, TimeTextsAndRange)
{
    char buffer[TIME_TOA_SIZE];
    // The function returns the caller's own buffer, which is why it can be used directly inside a
    // comparison.
    EXPECT_EQ(TIME_TOA(6.5, buffer, 0), buffer);
    EXPECT_STREQ(buffer, "06:30");
    EXPECT_STREQ(TIME_TOA(23.99999, buffer, 1), "23:59:59");
    EXPECT_STREQ(TIME_TOA(-0.25, buffer, 0), "00:-15");
    EXPECT_DOUBLE_EQ(ATOTIME("8:15"), 8.25);
    double distance = 0, course = 0;
    RANGE(48.2, -16.37, 52.52, -13.4, &distance, &course);
    EXPECT_NEAR(distance, 524.4, 0.1);
    EXPECT_NEAR(course, 337.5, 0.1);
}

TEST(EngineFreeFunctions, HeaderServesCallersWrittenInC)
{
    EXPECT_EQ(KosmolibFromC(), 1);
}
