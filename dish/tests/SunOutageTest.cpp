// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dish/SunOutage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr double Pi = 3.141592653589793;
constexpr double Rad = Pi / 180;
constexpr double OneMinute = 1.0 / 60;       // hours
constexpr double SeparationTolerance = 0.02; // degrees: the two sun theories' difference, with room
// Start and end move fast with the separation on grazing days: compare
// them only when the pass goes this far inside the limit.
constexpr double GrazingMargin = 0.1;

using Vector = std::array<double, 3>;

double Dot(const Vector &a, const Vector &b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// Julian date of a Gregorian calendar date at 0h UT (Meeus, Astronomical
// Algorithms, chapter 7).
double JulianDate(int year, int month, int day)
{
    // January and February count as months 13 and 14 of the year before, so that the leap day is
    // the last day of the counted year.
    if (month <= 2) {
        year -= 1;
        month += 12;
    }
    const int a = year / 100;
    // Takes out the leap days that the Gregorian calendar drops. For 1 January 2024 the year is
    // 2023 and the month 13: a = 20, b = -13, and the sum 2461419 + 428 + 1 - 13 - 1524.5 gives
    // 2460310.5.
    const int b = 2 - a + a / 4;
    return std::floor(365.25 * (year + 4716)) + std::floor(30.6001 * (month + 1)) + day + b - 1524.5;
}

// The sun's direction (unit vector towards east, north, up) by the low
// precision formulas of the Astronomical Almanac (about 0.01 degree,
// 1950 to 2050) with the mean sidereal time of the USNO.
Vector ReferenceSun(double julianDate, double latitude, double eastLongitude)
{
    // Days from the epoch J2000, noon of 1 January 2000; every term below is linear in it or
    // periodic.
    const double n = julianDate - 2451545.0;
    const double meanLongitude = 280.460 + 0.9856474 * n;
    const double anomaly = (357.528 + 0.9856003 * n) * Rad;
    const double longitude = (meanLongitude + 1.915 * std::sin(anomaly) + 0.020 * std::sin(2 * anomaly)) * Rad;
    const double obliquity = (23.439 - 0.0000004 * n) * Rad;
    // atan2 keeps the right ascension in the quadrant of the longitude; a plain arctangent of the
    // quotient would lose half of the circle.
    const double rightAscension = std::atan2(std::cos(obliquity) * std::sin(longitude), std::cos(longitude));
    const double declination = std::asin(std::sin(obliquity) * std::sin(longitude));
    // Not reduced to 0..24 hours: only the sine and cosine of the hour angle are used, so whole
    // turns drop out.
    const double siderealHours = 18.697374558 + 24.06570982441908 * n;
    const double hourAngle = siderealHours * 15 * Rad + eastLongitude * Rad - rightAscension;
    const double b = latitude * Rad;
    // The hour angle grows toward west, hence the minus sign of the east component: an hour after
    // the meridian the sun has a negative east part.
    return {-std::cos(declination) * std::sin(hourAngle),
            std::sin(declination) * std::cos(b) - std::cos(declination) * std::cos(hourAngle) * std::sin(b),
            std::sin(declination) * std::sin(b) + std::cos(declination) * std::cos(hourAngle) * std::cos(b)};
}

// The satellite's direction (east, north, up) from the vector between the
// place on a sphere of 6371 km and the satellite 42226 km from the centre.
Vector ReferenceSatellite(double latitude, double eastLongitude, double satelliteEastLongitude)
{
    const double b = latitude * Rad;
    const double w = (satelliteEastLongitude - eastLongitude) * Rad;
    // A satellite east of the place (w > 0) gets a positive east part, and for a northern place on
    // its own meridian the north part is negative, so it stands in the south. Only the up part
    // loses the earth's radius, because the place itself lies on that axis.
    const Vector sight{42226 * std::sin(w), -42226 * std::cos(w) * std::sin(b),
                       42226 * std::cos(w) * std::cos(b) - 6371};
    const double length = std::sqrt(Dot(sight, sight));
    return {sight[0] / length, sight[1] / length, sight[2] / length};
}

// Times are local hours from midnight of the day asked for. When the sun stays far from the beam
// all day, only Separation is filled and the three times stay 0.
struct ReferenceDay
{
    double Start = 0;
    double Closest = 0;
    double End = 0;
    double Separation = 180;
};

// Degrees with east positive, unlike SunOutageRequest, which takes west positive; RequestFor
// changes the signs. Zone is in hours, east positive.
struct Place
{
    const char *Name;
    double Latitude;
    double EastLongitude;
    double Zone;
    double SatelliteEastLongitude;
};

// Day by day brute force: every minute, then every second around the
// closest minute.
class Reference
{
public:
    // The satellite does not move in the sky, so its direction is worked out once and serves all
    // moments.
    Reference(const Place &place, double limit)
        : Site(place), Limit(limit),
          Satellite(ReferenceSatellite(place.Latitude, place.EastLongitude, place.SatelliteEastLongitude))
    {
    }

    double Separation(double julianDate) const
    {
        const Vector sun = ReferenceSun(julianDate, Site.Latitude, Site.EastLongitude);
        // Rounding can lift the product of two unit vectors just above 1, where acos gives NaN;
        // the clamp prevents that.
        return std::acos(std::clamp(Dot(sun, Satellite), -1.0, 1.0)) / Rad;
    }

    ReferenceDay Day(int year, int month, int day) const
    {
        // Local midnight in universal time: with zone 1 it is 23h of the day before, 1/24 day
        // less.
        const double midnight = JulianDate(year, month, day) - Site.Zone / 24;
        ReferenceDay result;
        int closestMinute = 0;
        for (int minute = 0; minute < 1440; ++minute) {
            const double separation = Separation(midnight + minute / 1440.0);
            if (separation < result.Separation) {
                result.Separation = separation;
                closestMinute = minute;
            }
        }
        // The sky turns about 0.25 degree a minute, so the best minute is at most about 0.13
        // degree worse than the true minimum. Half a degree of room therefore loses no outage, and
        // the costly scan by seconds runs on few days.
        if (result.Separation > Limit + 0.5)
            return result;
        bool inside = false;
        // Near midnight the seconds can be negative or exceed 86400; the hours then lie outside
        // 0..24 but still count from this day's midnight.
        for (int second = (closestMinute - 40) * 60; second <= (closestMinute + 40) * 60; ++second) {
            const double hour = second / 3600.0;
            const double separation = Separation(midnight + hour / 24);
            // Equality counts too: if the best minute is itself the closest moment, Closest would
            // otherwise stay 0.
            if (separation <= result.Separation) {
                result.Separation = separation;
                result.Closest = hour;
            }
            // Set on entering the beam only, while End moves on with each second inside, so it
            // finishes at the last one.
            if (separation <= Limit && !inside)
                result.Start = hour;
            if (separation <= Limit)
                result.End = hour;
            inside = separation <= Limit;
        }
        return result;
    }

private:
    Place Site;
    double Limit;
    Vector Satellite;
};

const Place Places[] = {
    {"Wien, 19,2 Grad Ost", 48.2, 16.37, 1, 19.2},
    {"Madrid, 30 Grad West", 40.4, -3.7, 1, -30},
    {"Kapstadt, 36 Grad Ost", -33.9, 18.4, 2, 36},
};

// A leap year; the February of DaysInMonth has 29 days to match, so another year here needs a
// change there.
constexpr int Year = 2024;
// Around the equinoxes, wide enough for every place of the table.
const std::pair<int, int> Seasons[] = {{2, 4}, {8, 10}};

// The month runs from 1 to 12 and is not checked.
int DaysInMonth(int month)
{
    static const int days[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return days[month - 1];
}

// Fills in place, zone, satellite and year; the dish keeps its default values, on which the limit
// in the first test relies.
SunOutageRequest RequestFor(const Place &place)
{
    SunOutageRequest request;
    request.Latitude = place.Latitude;
    request.Longitude = -place.EastLongitude;
    request.Zone = place.Zone;
    request.SatelliteLongitude = -place.SatelliteEastLongitude;
    request.Year = Year;
    return request;
}

}

// Takes the engine's list for each place and walks through the seasons day by day, asking
// Reference for the same day. Matched days leave the map, so what remains at the end is an outage
// at another time of the year.
TEST(SunOutage, AgreesWithAnIndependentSunAndSatellite)
{
    for (const Place &place : Places) {
        SCOPED_TRACE(place.Name);
        const SunOutage outage(RequestFor(place));
        // Half the beam width plus the sun's radius of 16 arc minutes. The wavelength at 11.7 GHz
        // is 0.0256 m, on a dish of 0.6 m this gives 1.495 + 0.267 = 1.761 degrees.
        const double limit = 35 * (0.299792458 / 11.7) / 0.6 + 16.0 / 60;
        EXPECT_NEAR(outage.Limit(), limit, 1e-12);
        std::map<std::pair<int, int>, SunOutageDay> found;
        for (const SunOutageDay &day : outage.Days()) {
            EXPECT_EQ(day.Year, Year);
            found[{day.Month, day.Day}] = day;
        }
        const Reference reference(place, limit);
        int compared = 0;
        double worstMinutes = 0;
        for (const auto &[first, last] : Seasons) {
            for (int month = first; month <= last; ++month) {
                for (int dayOfMonth = 1; dayOfMonth <= DaysInMonth(month); ++dayOfMonth) {
                    const ReferenceDay expected = reference.Day(Year, month, dayOfMonth);
                    const auto it = found.find({month, dayOfMonth});
                    // So close to the limit the two theories may disagree on whether there is an
                    // outage at all, so neither answer is an error.
                    const bool borderline = std::fabs(expected.Separation - limit) < SeparationTolerance;
                    char date[16];
                    std::snprintf(date, sizeof date, "%d.%d.", dayOfMonth, month);
                    SCOPED_TRACE(date);
                    if (!borderline) {
                        EXPECT_EQ(it != found.end(), expected.Separation <= limit);
                    }
                    // Nothing to compare: either both sides have no outage, or the day is
                    // borderline.
                    if (it == found.end())
                        continue;
                    // A copy, because erase destroys the map's entry and the values are still
                    // needed below.
                    const SunOutageDay day = it->second;
                    found.erase(it);
                    EXPECT_NEAR(day.Separation, expected.Separation, SeparationTolerance);
                    EXPECT_NEAR(day.Closest, expected.Closest, OneMinute);
                    EXPECT_LE(day.Start, day.Closest);
                    EXPECT_LE(day.Closest, day.End);
                    worstMinutes = std::max(worstMinutes, std::fabs(day.Closest - expected.Closest) * 60);
                    // The separation changes slowly at the edge of a grazing pass, so a small
                    // difference between the theories shifts the edge by a long time. Closest does
                    // not suffer from this and is compared on all matched days.
                    if (expected.Separation < limit - GrazingMargin) {
                        EXPECT_NEAR(day.Start, expected.Start, OneMinute);
                        EXPECT_NEAR(day.End, expected.End, OneMinute);
                        worstMinutes = std::max({worstMinutes, std::fabs(day.Start - expected.Start) * 60,
                                                 std::fabs(day.End - expected.End) * 60});
                    }
                    ++compared;
                }
            }
        }
        EXPECT_TRUE(found.empty()) << "outage days outside the equinox seasons";
        // Without this a run that matched no days could pass.
        EXPECT_GE(compared, 10);
        std::printf("%s: %d days, largest time difference %.2f minutes\n", place.Name, compared, worstMinutes);
    }
}

// West counts positive, so the satellite stands at 120 degrees west and the place at 16.37 east.
// They are 136.37 degrees apart, and the earth hides it.
TEST(SunOutage, NoneForASatelliteBelowTheHorizon)
{
    SunOutageRequest request = RequestFor(Places[0]);
    request.SatelliteLongitude = 120;
    const SunOutage outage(request);
    EXPECT_FALSE(outage.Satellite().Visible);
    EXPECT_TRUE(outage.Days().empty());
}

// The width goes with 1 / (diameter * frequency): setting 120 cm halves 2.990 to 1.495, and going
// from 11.7 to 4 GHz multiplies that by 2.925 to 4.372.
TEST(SunOutage, BeamWidthFollowsWavelengthOverDiameter)
{
    DishBeam dish;
    EXPECT_NEAR(dish.Width(), 2.990, 0.001);
    dish.Diameter = 120;
    EXPECT_NEAR(dish.Width(), 1.495, 0.001);
    dish.Frequency = 4;
    EXPECT_NEAR(dish.Width(), 4.372, 0.001);
}

// Both requests share place, satellite and year, so the lists can differ only through the dish. A
// quarter of the diameter makes the beam four times as wide.
TEST(SunOutage, AWiderBeamGivesMoreAndLongerDays)
{
    SunOutageRequest narrow = RequestFor(Places[0]);
    narrow.Dish.Diameter = 180;
    SunOutageRequest wide = narrow;
    wide.Dish.Diameter = 45;
    const auto narrowDays = SunOutage(narrow).Days();
    const auto wideDays = SunOutage(wide).Days();
    // With an empty list the loop below would check nothing.
    ASSERT_FALSE(narrowDays.empty());
    EXPECT_GT(wideDays.size(), narrowDays.size());
    for (const SunOutageDay &day : narrowDays) {
        const auto same = std::find_if(wideDays.begin(), wideDays.end(), [&](const SunOutageDay &other) {
            return other.Month == day.Month && other.Day == day.Day;
        });
        // Has to stop the test here, since the next lines read through the iterator.
        ASSERT_NE(same, wideDays.end());
        EXPECT_LT(same->Start, day.Start);
        EXPECT_GT(same->End, day.End);
        // The closest moment depends on sun and satellite alone, so the beam must not shift it by
        // more than a second.
        EXPECT_NEAR(same->Closest, day.Closest, 1.0 / 3600);
    }
}

namespace {

// Signs as in Place, east positive. Diameter is in cm and Frequency in GHz, as DishBeam takes
// them.
struct ScanCase
{
    const char *Name;
    double Latitude;
    double EastLongitude;
    double Zone;
    double SatelliteEastLongitude;
    int Year;
    double Diameter;
    double Frequency;
};

// Low and high satellites, north and south, the equator, zones far from
// the place's solar time, and passes cut by sunrise, sunset and midnight.
const ScanCase ScanCases[] = {
    {"Reykjavik, 88 Grad West, 4 GHz", 64.15, -21.94, 0, -88, 2027, 60, 4.0},
    {"Wien, 59 Grad West, tief", 48.2, 16.37, 1, -59, 2025, 60, 11.7},
    {"Wien, 19,2 Grad Ost, hoch", 48.2, 16.37, 1, 19.2, 2025, 60, 11.7},
    {"Honolulu, Zone +1,25", 21.31, -157.86, 1.25, -158, 2027, 60, 11.7},
    {"Quito, Aequator", -0.18, -78.47, -5, -61, 2026, 90, 11.7},
    {"Sydney, 156 Grad Ost", -33.87, 151.21, 10, 156, 2026, 60, 11.7},
    {"Sydney, 139 Grad West, tief", -33.87, 151.21, 10, -139, 2026, 120, 4.0},
    {"Kapstadt, Zone -11", -33.9, 18.4, -11, 36, 2024, 45, 11.7},
};

// A time in which the sun is above the horizon and in the beam, as hours
// from the local midnight that starts the year.
struct Interval
{
    // From MinuteScan these are the first and last whole minutes inside; from Found they are the
    // engine's own borders, with Margin left at 0.
    double Start = 0;
    double End = 0;
    double Separation = 180; // smallest, degrees
    double Margin = 0;       // how far the deepest minute lies inside both borders, degrees
};

// Every minute of the year with the independent sun and satellite.
std::vector<Interval> MinuteScan(const ScanCase &c, double limit)
{
    const Vector satellite = ReferenceSatellite(c.Latitude, c.EastLongitude, c.SatelliteEastLongitude);
    const double yearStart = JulianDate(c.Year, 1, 1) - c.Zone / 24;
    // 525600 minutes, or 527040 in a leap year; rounded because the dates are floating point.
    const int minutes = static_cast<int>(std::lround((JulianDate(c.Year + 1, 1, 1) - JulianDate(c.Year, 1, 1)) * 1440));
    const double yearHours = minutes / 60.0;
    std::vector<Interval> intervals;
    Interval current;
    bool inside = false;
    // An interval is stored only when the first minute outside follows it. The extra hour closes
    // one that begins just before the year ends.
    for (int minute = 0; minute <= minutes + 60; ++minute) {
        const Vector sun = ReferenceSun(yearStart + minute / 1440.0, c.Latitude, c.EastLongitude);
        const double separation = std::acos(std::clamp(Dot(sun, satellite), -1.0, 1.0)) / Rad;
        // The up part of a unit vector is the sine of the elevation.
        const double elevation = std::asin(sun[2]) / Rad;
        const bool now = separation <= limit && elevation > 0;
        const double hour = minute / 60.0;
        if (now) {
            if (!inside)
                current = {hour, hour, separation, 0};
            current.End = hour;
            current.Separation = std::min(current.Separation, separation);
            // The smaller of the two distances counts: 0.5 degree inside the beam with the sun
            // 0.05 degree up gives 0.05. The deepest minute of the interval decides.
            current.Margin = std::max(current.Margin, std::min(limit - separation, elevation));
        } else if (inside && current.Start > 0 && current.Start < yearHours) {
            // A pass already running at the year's first midnight belongs to the year before, and
            // one that starts after the last midnight to the next; both are left out.
            intervals.push_back(current);
        }
        inside = now;
    }
    return intervals;
}

double HoursFromYearStart(int year, int month, int day, double hour)
{
    // For example, 1 February at 2.5 hours gives 31 * 24 + 2.5 = 746.5.
    return (JulianDate(year, month, day) - JulianDate(year, 1, 1)) * 24 + hour;
}

std::vector<Interval> Found(const ScanCase &c)
{
    SunOutageRequest request;
    request.Latitude = c.Latitude;
    request.Longitude = -c.EastLongitude;
    request.Zone = c.Zone;
    request.SatelliteLongitude = -c.SatelliteEastLongitude;
    request.Year = c.Year;
    request.Dish.Diameter = c.Diameter;
    request.Dish.Frequency = c.Frequency;
    std::vector<Interval> found;
    for (const SunOutageDay &day : SunOutage(request).Days()) {
        EXPECT_EQ(day.Year, c.Year);
        const double start = HoursFromYearStart(day.Year, day.Month, day.Day, day.Start);
        // An End below Start means that the pass crosses midnight: from 23.9 to 0.1 is -23.8 + 24
        // = 0.2 hours. The date is that of the start.
        const double end = start + day.End - day.Start + (day.End < day.Start ? 24 : 0);
        found.push_back({start, end, day.Separation, 0});
    }
    return found;
}

std::string Moment(const ScanCase &c, double hours)
{
    char text[40];
    // Days count from 1 and minutes are cut off, not rounded: 49.5 hours is day 3, 01:30.
    std::snprintf(text, sizeof text, "day %d of %d, %02d:%02d", static_cast<int>(hours / 24) + 1, c.Year,
                  static_cast<int>(std::fmod(hours, 24)), static_cast<int>(std::fmod(hours, 1) * 60));
    return text;
}

}

// Every time that a scan of each minute of the year finds, with another sun
// theory and vector geometry, is one of the outages, with its start and end
// to the minute; the outages found have no other times of some length.
TEST(SunOutage, ListsEveryIntervalThatAMinuteScanOfTheYearFinds)
{
    // A minute that lies this little inside may be outside for the engine.
    constexpr double Borderline = 0.02;
    std::printf("%-34s %9s %9s %12s\n", "Ort und Satellit", "Zeiten", "Scan", "Abw. (min)");
    for (const ScanCase &c : ScanCases) {
        SCOPED_TRACE(c.Name);
        DishBeam dish;
        dish.Diameter = c.Diameter;
        dish.Frequency = c.Frequency;
        // Taken from the engine's own dish, so that this test compares sun and geometry only; the
        // first test checks the limit against separate numbers.
        const double limit = dish.Width() / 2 + SunOutage::SunRadius;
        const std::vector<Interval> scanned = MinuteScan(c, limit);
        const std::vector<Interval> found = Found(c);
        double worstMinutes = 0;
        int compared = 0;
        for (const Interval &expected : scanned) {
            // Two intervals match when they overlap or miss each other by no more than a minute,
            // since the scan knows its borders only to the minute.
            const auto match = std::find_if(found.begin(), found.end(), [&](const Interval &f) {
                return f.Start <= expected.End + OneMinute && f.End >= expected.Start - OneMinute;
            });
            // A shallow interval may be missing without an error. If it is found it counts as
            // compared, but its times are checked only from a margin of 0.1 degree.
            if (expected.Margin < Borderline && match == found.end())
                continue;
            if (match == found.end()) {
                // Goes on with the next interval, so that one run reports all that are missing.
                ADD_FAILURE() << "missing: " << Moment(c, expected.Start);
                continue;
            }
            // The true border lies between the minute before and the first
            // minute inside (and between the last one and the next).
            if (expected.Margin >= 0.1) {
                // With a first minute inside of 12:10 the start may lie between 12:08.8 and
                // 12:10.2; the fifth of a minute is room for the two sun theories.
                EXPECT_GT(match->Start, expected.Start - OneMinute - 0.2 * OneMinute) << Moment(c, expected.Start);
                EXPECT_LT(match->Start, expected.Start + 0.2 * OneMinute) << Moment(c, expected.Start);
                // The mirror image: a last minute of 12:20 allows an end between 12:19.8 and
                // 12:21.2.
                EXPECT_GT(match->End, expected.End - 0.2 * OneMinute) << Moment(c, expected.End);
                EXPECT_LT(match->End, expected.End + OneMinute + 0.2 * OneMinute) << Moment(c, expected.End);
                // The minute that the scan cannot resolve is taken off outward differences: a
                // start 1.1 minutes early counts as 0.1.
                worstMinutes = std::max({worstMinutes, (expected.Start - match->Start) * 60 - 1,
                                         (match->Start - expected.Start) * 60, (expected.End - match->End) * 60,
                                         (match->End - expected.End) * 60 - 1});
            }
            ++compared;
        }
        // The other direction: the engine must not report outages that the scan lacks. Those under
        // two minutes are passed over, as a short one can slip between two scanned minutes.
        for (const Interval &outage : found) {
            if (outage.End - outage.Start < 2 * OneMinute)
                continue;
            const bool scannedToo = std::any_of(scanned.begin(), scanned.end(), [&](const Interval &s) {
                return outage.Start <= s.End + OneMinute && outage.End >= s.Start - OneMinute;
            });
            EXPECT_TRUE(scannedToo) << "not in the scan: " << Moment(c, outage.Start);
        }
        EXPECT_GE(compared, 4);
        std::printf("%-34s %9zu %9zu %12.2f\n", c.Name, found.size(), scanned.size(), std::max(worstMinutes, 0.0));
    }
}
