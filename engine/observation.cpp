// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "observation.h"

#include <cmath>
#include <ctime>

namespace kosmo {

namespace {

// Below this magnitude the arc sine equals its argument to double precision.
constexpr double kAsinLinear = 1e-7;
// Added to |x| before splitting into clock parts (0.36 ms), see SplitSexagesimal.
constexpr double kClockRoundingGuard = 1e-7;
// Clock parts beyond this are clipped so that their digits always fit.
constexpr double kLargestClockPart = 1e15;

// Indexed by Weekday(), so Sunday has to come first. Three characters hold two letters and the
// terminator.
const char kWeekdayTable[7][3] = {"SO", "MO", "DI", "MI", "DO", "FR", "SA"};

// Appends the decimal digits of the integer part of value (with a minus
// sign when negative) at *out, never beyond end - 1.
void AppendDigits(double value, char *&out, char *end, std::size_t minimumWidth)
{
    // Clipped before the cast, because converting a double beyond the range of long long is
    // undefined. The limit has 16 digits, so digits[24] has room for them and a sign.
    const double clipped = std::fmax(-kLargestClockPart, std::fmin(kLargestClockPart, value));
    long long number = static_cast<long long>(clipped);
    char digits[24];
    std::size_t count = 0;
    const bool negative = number < 0;
    unsigned long long magnitude = negative ? 0ULL - static_cast<unsigned long long>(number)
                                            : static_cast<unsigned long long>(number);
    // Runs at least once, so that 0 still yields a digit. The digits come out lowest first and are
    // written backwards at the end.
    do {
        digits[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (negative)
        digits[count++] = '-';
    for (std::size_t pad = count; pad < minimumWidth && out < end - 1; ++pad)
        *out++ = '0';
    // Stops one short of end, leaving the place for the terminator, which the caller writes.
    while (count > 0 && out < end - 1)
        *out++ = digits[--count];
}

// Narrows a whole number to the engine's 16-bit fields, clipping what
// cannot be represented instead of leaving the conversion undefined.
int16_t ToInt16(double value)
{
    // Written as a negated comparison so that NaN lands here too and never reaches the cast.
    if (!(value >= -32768))
        return -32768;
    if (value > 32767)
        return 32767;
    return static_cast<int16_t>(value);
}

void AppendText(const char *text, char *&out, char *end)
{
    while (*text != '\0' && out < end - 1)
        *out++ = *text++;
}

double ReadDigits(const char *&text)
{
    // Takes at most three digits and moves the caller's pointer past them; with no digit there the
    // value is 0 and the pointer stays.
    double value = 0;
    for (int count = 0; count < 3 && *text >= '0' && *text <= '9'; ++count, ++text)
        value = value * 10 + (*text - '0');
    return value;
}

}

double AsinDeg(double x)
{
    // Rounding can push a computed sine slightly past 1; such values give the right angle instead
    // of the root of a negative number. The product (1 - x) * (1 + x) below keeps more digits near
    // 1 than 1 - x * x.
    if (std::fabs(x) >= 1)
        return x > 0 ? 90.0 : -90.0;
    if (std::fabs(x) > kAsinLinear)
        return std::atan(x / std::sqrt((1 - x) * (1 + x))) / kRadiansPerDegree;
    return x / kRadiansPerDegree;
}

double AcosDeg(double x)
{
    return 90 - AsinDeg(x);
}

double ModifiedJulianDate(int16_t day, int16_t month, int16_t year, double hours)
{
    // Packs the date into one comparable number, 15.10.1582 into 15821015. Up to 4.10.1582 the
    // Julian leap rule applies, after that the Gregorian one. The two days get -100841 and
    // -100840, so the count runs on without a gap.
    const double key = 10000.0 * year + 100.0 * month + day;
    int m = month;
    int y = year;
    if (m <= 2) {
        m += 12;
        y -= 1;
    }
    long b;
    if (key <= 15821004.1)
        b = (y + 4716) / 4 - 2 - 1179;
    else
        b = y / 400 - y / 100 + y / 4;
    // For 1.1.2000, m is 13, y is 1999 and b is 484: 729635 - 679004 + 484 + 428 + 1 = 51544.
    return 365.0 * y - 679004.0 + static_cast<double>(b) + IntPart(30.6001 * (m + 1)) + day + hours / 24;
}

CalendarDay CalendarDate(double mjd)
{
    const double jd = mjd + 2400000.5;
    const double a = IntPart(jd + 0.5);
    double c;
    // 2299161 is the day number of 15.10.1582, the same changeover as in ModifiedJulianDate; the
    // two must agree or dates would not survive the round trip.
    if (a < 2299161) {
        c = a + 1524;
    } else {
        const double b = IntPart((a - 1867216.25) / 36524.25);
        c = a + b - IntPart(b / 4) + 1525;
    }
    const double d = IntPart((c - 122.1) / 365.25);
    const double e = 365 * d + IntPart(d / 4);
    // f numbers the months from 4 for March to 15 for February. For 51544 c - e is 429 and f is
    // 14, which the lines below turn into day 1, month 1, year 2000.
    const double f = IntPart((c - e) / 30.6001);
    CalendarDay result;
    result.day = ToInt16(IntPart(c - e + 0.5) - IntPart(30.6001 * f));
    result.month = ToInt16(f - 1 - 12 * IntPart(f / 14));
    // The integer division gives 0 for January and February and 1 from March on, moving the year's
    // start back to January.
    result.year = ToInt16(d - 4715 - (result.month + 7) / 10);
    // At this size a double resolves about 1e-8 hours; SplitSexagesimal's guard is larger and
    // absorbs the error.
    result.hours = (jd + 0.5 - a) * 24;
    return result;
}

double LocalSiderealTime(double mjdUT, double longitude)
{
    const double mjd0 = IntPart(mjdUT);
    const double ut = (mjdUT - mjd0) * 24;
    const double t0 = (mjd0 - 51544.5) / 36525;
    const double gmst =
        6.697374558 + 1.0027379093 * ut + (8640184.812866 + (0.093104 - 6.2e-6 * t0) * t0) * t0 / 3600;
    // Fifteen degrees make one hour. The longitude is subtracted, so it counts positive to the
    // west here.
    return 24 * FracPart((gmst - longitude / 15) / 24);
}

double CenturiesSince2000(double mjdUT)
{
    return (mjdUT - 51544.5) / 36525;
}

Sexagesimal SplitSexagesimal(double x)
{
    // 8.2 is stored slightly below its value and would split into 8 h 11 min without the guard;
    // with it the minutes come out as 12.
    const double a = std::fabs(x) + kClockRoundingGuard;
    Sexagesimal parts;
    parts.whole = IntPart(a);
    const double m = (a - parts.whole) * 60;
    parts.minutes = IntPart(m);
    parts.seconds = (m - parts.minutes) * 60;
    // Only the first part that is not 0 carries the sign: -0.5 becomes 0, -30 and about 0 seconds.
    if (x < 0) {
        if (parts.whole != 0)
            parts.whole = -parts.whole;
        else if (parts.minutes != 0)
            parts.minutes = -parts.minutes;
        else
            parts.seconds = -parts.seconds;
    }
    return parts;
}

char *FormatTime(double hours, char *buffer, std::size_t capacity, bool withSeconds)
{
    if (capacity == 0)
        return buffer;
    char *out = buffer;
    char *end = buffer + capacity;
    // Infinity and NaN get dashes of the same width as a time, so columns stay aligned.
    if (!std::isfinite(hours)) {
        AppendText(withSeconds ? "--:--:--" : "--:--", out, end);
        *out = '\0';
        return buffer;
    }
    const Sexagesimal parts = SplitSexagesimal(hours);
    AppendDigits(parts.whole, out, end, 2);
    AppendText(":", out, end);
    AppendDigits(parts.minutes, out, end, 2);
    if (withSeconds) {
        AppendText(":", out, end);
        AppendDigits(parts.seconds, out, end, 2);
    }
    *out = '\0';
    return buffer;
}

double ParseTime(const char *text)
{
    if (text == nullptr)
        return 0;
    // Whatever single character follows the hours is skipped as separator, so "7:30" and "7.30"
    // both give 7.5. The check before the skip keeps the pointer from passing the terminator.
    const double hours = ReadDigits(text);
    if (*text != '\0')
        ++text;
    const double minutes = ReadDigits(text);
    return hours + minutes / 60;
}

void FormatListDate(int16_t day, int16_t month, int16_t year, char *buffer, std::size_t capacity)
{
    if (capacity == 0)
        return;
    char *out = buffer;
    char *end = buffer + capacity;
    // 5.3.2026 becomes "05.03.2026", which takes 11 bytes with the terminator; a smaller buffer
    // gets a cut text.
    AppendDigits(day, out, end, 2);
    AppendText(".", out, end);
    AppendDigits(month, out, end, 2);
    AppendText(".", out, end);
    AppendDigits(year, out, end, 4);
    *out = '\0';
}

void Observation::SetLatitude(double degrees)
{
    latitude = degrees;
    // Sine and cosine are kept beside the angle, so the latitude must be changed through this
    // method or they go stale.
    sinLatitude = SinDeg(degrees);
    cosLatitude = CosDeg(degrees);
}

void Observation::SetDate(int16_t newDay, int16_t newMonth, int16_t newYear)
{
    day = newDay;
    month = newMonth;
    year = newYear;
    RecomputeMoment();
}

void Observation::SetTime(double hours)
{
    // Hours past 24 are accepted and run into the next day once the fields are refreshed.
    timeOfDay = hours;
    RecomputeMoment();
}

void Observation::SetSystemDate()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Uses the time zone of the system, not the zone member. The time of day is left as it was.
    localtime_r(&now, &local);
    day = static_cast<int16_t>(local.tm_mday);
    month = static_cast<int16_t>(local.tm_mon + 1);
    year = static_cast<int16_t>(local.tm_year + 1900);
    RecomputeMoment();
}

void Observation::SetSystemTime()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    timeOfDay = local.tm_hour + local.tm_min / 60.0 + local.tm_sec / 3600.0;
    RecomputeMoment();
}

void Observation::NextDay()
{
    // Both moments move together to keep their distance of zone / 24; the calendar fields are then
    // derived anew.
    mjdUT += 1;
    mjdLocal += 1;
    RefreshFromMoment();
}

double Observation::Time()
{
    RefreshFromMoment();
    return timeOfDay;
}

int16_t Observation::Day()
{
    RefreshFromMoment();
    return day;
}

int16_t Observation::Month()
{
    RefreshFromMoment();
    return month;
}

int16_t Observation::Year()
{
    RefreshFromMoment();
    return year;
}

int16_t Observation::Weekday()
{
    RefreshFromMoment();
    int m = month - 2;
    int y = year;
    if (m < 1) {
        m += 12;
        y -= 1;
    }
    // With March as month 1, 1.1.2026 counts as month 11 of 2025: 1 + 28 + 25 + 6 + 5 - 40 = 25,
    // and 25 % 7 = 4, "DO".
    int w = (day + (26 * m - 2) / 10 + y % 100 + (y % 100) / 4 + y / 400 - 2 * (y / 100)) % 7;
    // The remainder keeps the sign of the sum: 1.3.1900 gives -31 and -3, which becomes 4. This
    // keeps the result within the table.
    if (w < 0)
        w += 7;
    weekday = static_cast<int16_t>(w);
    return weekday;
}

const char *Observation::WeekdayText()
{
    return kWeekdayTable[Weekday()];
}

void Observation::RecomputeMoment()
{
    mjdLocal = ModifiedJulianDate(day, month, year, timeOfDay);
    // Zones count positive to the east: 12:00 local in zone 1 is 11:00 UT.
    mjdUT = mjdLocal - zone / 24;
}

void Observation::RefreshFromMoment()
{
    // mjdLocal is the master and the fields are its copy, so a setter that changes a field must
    // call RecomputeMoment before anything reads through here.
    const CalendarDay date = CalendarDate(mjdLocal);
    day = date.day;
    month = date.month;
    year = date.year;
    timeOfDay = date.hours;
}

}
