// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Calendar and clock arithmetic of the engine.
#include "observation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace kosmo;

namespace {

// Day counts are exact in these cases; a millionth of a day is 0.09 s.
constexpr double kDayTolerance = 1e-6;
// A millionth of an hour is 3.6 ms. Doubles near 50000 days are spaced about 2e-10 hours apart, so
// rounding alone stays far below this.
constexpr double kHourTolerance = 1e-6;

// Each row is used in both directions, so the date must be a real one and the hours must lie
// within a single day.
struct DateCase {
    const char *name;
    int16_t day, month, year;
    double hours;
    double mjd;
};

}

TEST(EngineTime, ModifiedJulianDateAndBack)
{
    // The fraction of the day count is hours / 24: 22.5 h gives 0.9375 and 6 h gives 0.25. The two
    // October 1582 rows differ by one day although the calendar jumps from the 4th to the 15th.
    const DateCase cases[] = {
        {"J2000", 1, 1, 2000, 12, 51544.5},
        {"Letzter julianischer Tag", 4, 10, 1582, 0, -100841},
        {"Erster gregorianischer Tag", 15, 10, 1582, 0, -100840},
        {"Nullpunkt", 17, 11, 1858, 0, 0},
        {"Schalttag", 29, 2, 1996, 6, 50142.25},
        {"Jahresende", 31, 12, 1995, 22.5, 50082.9375},
    };
    for (const DateCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(ModifiedJulianDate(c.day, c.month, c.year, c.hours), c.mjd, kDayTolerance);
        // Converts the table's value, not the one just computed, so errors in the two directions
        // cannot cancel out.
        const CalendarDay back = CalendarDate(c.mjd);
        EXPECT_EQ(back.day, c.day);
        EXPECT_EQ(back.month, c.month);
        EXPECT_EQ(back.year, c.year);
        EXPECT_NEAR(back.hours, c.hours, kHourTolerance);
    }
}

TEST(EngineTime, ImpossibleDateIsNormalised)
{
    // April has 30 days, so its 31st counts on to 1 May.
    const CalendarDay date = CalendarDate(ModifiedJulianDate(31, 4, 1996, 0));
    EXPECT_EQ(date.day, 1);
    EXPECT_EQ(date.month, 5);
}

TEST(EngineTime, WeekdaysAndDateTexts)
{
    // Weekdays run from 0 for Sunday to 6 for Saturday. 1 March 1900 guards the century rule:
    // taking 1900 for a leap year would move it by one weekday.
    struct {
        int16_t day, month, year;
        int16_t weekday;
        const char *text;
    } const cases[] = {
        {1, 1, 1996, 1, "MO"}, {17, 11, 1858, 3, "MI"}, {13, 1, 1996, 6, "SA"},
        {14, 1, 1996, 0, "SO"}, {29, 2, 2000, 2, "DI"}, {1, 3, 1900, 4, "DO"},
    };
    for (const auto &c : cases) {
        Observation observation;
        observation.SetDate(c.day, c.month, c.year);
        EXPECT_EQ(observation.Weekday(), c.weekday) << c.day << "." << c.month << "." << c.year;
        EXPECT_STREQ(observation.WeekdayText(), c.text);
    }
    char buffer[16];
    FormatListDate(5, 3, 1996, buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "05.03.1996");
    // Years below 1000 are padded to four digits, which keeps the list column at a fixed width.
    FormatListDate(1, 1, 800, buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "01.01.0800");
    // A capacity of 6 leaves five characters and the terminator, so the text is cut after the
    // month.
    FormatListDate(31, 12, 1996, buffer, 6);
    EXPECT_STREQ(buffer, "31.12");
}

TEST(EngineTime, LocalSiderealTime)
{
    EXPECT_NEAR(LocalSiderealTime(51544.5, 0), 18.6973746, 1e-6);
    // 15 degrees west is one hour of rotation, so the local value is one hour smaller.
    EXPECT_NEAR(LocalSiderealTime(51544.5, 15), 17.6973746, 1e-6);
    // West-positive longitude across the day boundary stays within [0, 24).
    const double wrapped = LocalSiderealTime(51544.5, -90);
    // 90 degrees east adds 6 hours: 18.697 + 6 = 24.697, which wraps to 0.697.
    EXPECT_NEAR(wrapped, 18.6973746 + 6 - 24, 1e-6);
    EXPECT_NEAR(CenturiesSince2000(51544.5 + 36525), 1.0, 1e-15);
}

TEST(EngineTime, FracAndIntPartTruncateTowardZero)
{
    EXPECT_EQ(IntPart(-2.5), -2.0);
    EXPECT_EQ(IntPart(2.5), 2.0);
    // Only IntPart truncates toward zero. FracPart stays non-negative: -2.25 leaves -0.25, and
    // adding 1 gives 0.75.
    EXPECT_DOUBLE_EQ(FracPart(-2.25), 0.75);
    EXPECT_DOUBLE_EQ(FracPart(2.25), 0.25);
}

TEST(EngineTime, SplitSexagesimalTruncates)
{
    // 0.9999 h is 59.994 minutes, so 59 whole minutes remain and 0.994 * 60 gives 59.64 seconds.
    // Nothing is rounded up to 7.
    const Sexagesimal parts = SplitSexagesimal(6.9999);
    EXPECT_EQ(parts.whole, 6);
    EXPECT_EQ(parts.minutes, 59);
    EXPECT_NEAR(parts.seconds, 59.64, 1e-3);
    const Sexagesimal negative = SplitSexagesimal(-0.25);
    EXPECT_EQ(negative.whole, 0);
    // A whole part of 0 cannot carry the sign, so the minutes do.
    EXPECT_EQ(negative.minutes, -15);
}

TEST(EngineTime, ClockTexts)
{
    // The minus sign appears once, on the first part that is not zero: -1.5 gives "-1:30", but
    // -0.01 h is -36 s and gives "00:00:-36". Hours may exceed two digits, and a huge value is
    // held at 1e15. 7 + 5/60 has no exact binary form, so plain truncation could drop a minute.
    struct {
        double hours;
        bool withSeconds;
        const char *text;
    } const cases[] = {
        {6.5, false, "06:30"},       {14.2583, false, "14:15"},     {100.25, false, "100:15"},
        {-0.25, false, "00:-15"},    {23.99999, true, "23:59:59"},  {6.9999, true, "06:59:59"},
        {-1.5, false, "-1:30"},      {0, true, "00:00:00"},         {7 + 5.0 / 60, false, "07:05"},
        {-0.01, true, "00:00:-36"},  {1e300, false, "1000000000000000:00"},
    };
    for (const auto &c : cases) {
        char buffer[64];
        EXPECT_STREQ(FormatTime(c.hours, buffer, sizeof buffer, c.withSeconds), c.text) << c.hours;
    }
    char small[6];
    // The full text would be "123:30:00"; six bytes hold its first five characters and the
    // terminator.
    EXPECT_STREQ(FormatTime(123.5, small, sizeof small, true), "123:3");
}

TEST(EngineTime, ClockTextsAreRead)
{
    // A colon and a point both separate hours from minutes, and a missing part counts as 0. A
    // leading minus is not a sign: "-1:30" reads as 0 hours and 1 minute. Without a separator
    // "1230" yields 123, not 12.5.
    struct {
        const char *text;
        double hours;
    } const cases[] = {
        {"12:30", 12.5}, {"12.30", 12.5}, {"7:5", 7 + 5.0 / 60}, {":45", 0.75}, {"8:15", 8.25},
        {"-1:30", 1.0 / 60}, {"9", 9}, {"", 0}, {"abc", 0}, {"1230", 123},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(ParseTime(c.text), c.hours, 1e-12) << c.text;
    EXPECT_EQ(ParseTime(nullptr), 0);
}

TEST(EngineTime, DayStepKeepsLocalClockTime)
{
    Observation observation;
    // A late hour on the last day of a year makes the step carry day, month and year at once,
    // while the clock must still read 22.5.
    observation.SetTime(22.5);
    observation.SetDate(31, 12, 1995);
    observation.NextDay();
    EXPECT_EQ(observation.Day(), 1);
    EXPECT_EQ(observation.Month(), 1);
    EXPECT_EQ(observation.Year(), 1996);
    EXPECT_NEAR(observation.Time(), 22.5, kHourTolerance);
}
