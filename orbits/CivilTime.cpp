// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "orbits/CivilTime.h"

#include <cmath>

namespace {

// Converts between Julian dates and calendar fields by way of whole days counted from 1970-01-01.
// Both day conversions let the year begin on 1 March, so that a leap day falls at its end, and
// work in eras of 146097 days. CivilTimeOf rounds to whole seconds, while JulianDateOf keeps the
// fraction.
constexpr double UnixEpochJulianDate = 2440587.5;
constexpr long long SecondsPerDay = 86400;

// Days since 1970-01-01 of a Gregorian date, and back (the proleptic
// calendar's eras of 400 years).
long long DaysFromCivil(long long y, int m, int d)
{
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yearOfEra = y - era * 400;
    // Months count from March as 0, and (153 * month + 2) / 5 is the number of days before them:
    // April gives 155 / 5 = 31.
    const long long dayOfYear = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

void CivilFromDays(long long z, CivilTime &time)
{
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long dayOfEra = z - era * 146097;
    const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long mp = (5 * dayOfYear + 2) / 153;
    time.Day = int(dayOfYear - (153 * mp + 2) / 5 + 1);
    time.Month = int(mp < 10 ? mp + 3 : mp - 9);
    time.Year = int(yearOfEra + era * 400 + (time.Month <= 2));
}

}

CivilTime CivilTimeOf(double julianDate, double zoneHours)
{
    // Rounded before the split, so that 23:59:59.7 becomes 00:00:00 of the next day and no second
    // 60 appears.
    const long long seconds = std::llround((julianDate - UnixEpochJulianDate) * SecondsPerDay + zoneHours * 3600);
    long long days = seconds / SecondsPerDay;
    long long rest = seconds % SecondsPerDay;
    // Division truncates toward zero: -1 second gives day 0, rest -1, corrected to day -1,
    // 23:59:59.
    if (rest < 0) {
        rest += SecondsPerDay;
        --days;
    }
    CivilTime time;
    CivilFromDays(days, time);
    time.Hour = int(rest / 3600);
    time.Minute = int(rest / 60 % 60);
    time.Second = int(rest % 60);
    return time;
}

double JulianDateOf(int year, int month, int day, double hours, double zoneHours)
{
    return UnixEpochJulianDate + double(DaysFromCivil(year, month, day)) + (hours - zoneHours) / 24;
}
