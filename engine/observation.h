// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: LGPL-2.1-or-later
// Place-and-moment record of the engine and the time arithmetic around it:
// modified Julian date and back, weekday, local mean sidereal time, clock
// texts. The conversions are the low-precision routines of Montenbruck and
// Pfleger, with the constants this engine has always used.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace kosmo {

inline constexpr double kRadiansPerDegree = 0.0174532925199433;

// Integer part toward zero, as a double.
inline double IntPart(double x)
{
    return std::trunc(x);
}

// x - IntPart(x), plus 1 when that is negative: the fraction in [0, 1).
inline double FracPart(double x)
{
    double fraction = x - IntPart(x);
    if (fraction < 0)
        fraction += 1;
    return fraction;
}

// Inline, so that the sine and cosine of one angle are computed together.
inline double SinDeg(double degrees)
{
    return std::sin(degrees * kRadiansPerDegree);
}

inline double CosDeg(double degrees)
{
    return std::cos(degrees * kRadiansPerDegree);
}
// Arc sine and arc cosine in degrees; arguments at or beyond +-1 (a
// rounding step outside the domain) give the end of the range, never NaN.
double AsinDeg(double x);
double AcosDeg(double x);

struct CalendarDay {
    int16_t day;
    int16_t month;
    int16_t year;
    double hours;
};

double ModifiedJulianDate(int16_t day, int16_t month, int16_t year, double hours);
CalendarDay CalendarDate(double mjd);
// Hours in [0, 24); longitude in degrees, west positive.
double LocalSiderealTime(double mjdUT, double longitude);
double CenturiesSince2000(double mjdUT);

struct Sexagesimal {
    double whole;
    double minutes;
    double seconds;
};

// Whole part, whole minutes and seconds of |x| without rounding; a negative
// x puts its sign on the first non-zero part. 1e-7 (0.36 ms) is added to
// |x| first, so that a clock time that went through a double (07:05 is
// 7.08333...) keeps its minute instead of losing it to representation error.
Sexagesimal SplitSexagesimal(double x);

// Clock text "hh:mm" or "hh:mm:ss" into buffer of the given capacity
// (always terminated); returns buffer.
char *FormatTime(double hours, char *buffer, std::size_t capacity, bool withSeconds);
// Hours from "digits, one separator, digits" (at most 3 digits per part).
double ParseTime(const char *text);
// "dd.mm.yyyy" into a buffer of at least capacity characters.
void FormatListDate(int16_t day, int16_t month, int16_t year, char *buffer, std::size_t capacity);

// One observer place and moment. The date fields and timeOfDay are caches
// of mjdLocal: the reads and the day step refresh them; the date and time
// setters overwrite them and recompute the moment with the zone stored at
// that instant.
class Observation {
public:
    void SetLongitude(double degrees) { longitude = degrees; }
    void SetLatitude(double degrees);
    void SetZone(double hours) { zone = hours; }
    void SetDate(int16_t newDay, int16_t newMonth, int16_t newYear);
    void SetTime(double hours);
    void SetSystemDate();
    void SetSystemTime();
    void NextDay();

    double Time();
    int16_t Day();
    int16_t Month();
    int16_t Year();
    int16_t Weekday();
    const char *WeekdayText();
    double JulianDate() const { return mjdUT + 2400000.5; }

protected:
    // Recomputes mjdLocal and mjdUT from the date fields and timeOfDay.
    void RecomputeMoment();
    // Refreshes the date fields and timeOfDay from mjdLocal.
    void RefreshFromMoment();

    double timeOfDay = 0;
    double latitude = 0;
    double longitude = 0;
    double sinLatitude = 0;
    double cosLatitude = 0;
    int16_t day = 0;
    int16_t month = 0;
    int16_t year = 0;
    double mjdUT = 0;
    double mjdLocal = 0;
    double zone = 0;
    int16_t weekday = 0;
};

}
