// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Julian dates and the Gregorian calendar's date and time, to the second.
struct CivilTime
{
    int Year = 2000, Month = 1, Day = 1;
    int Hour = 0, Minute = 0, Second = 0;
};

// The moment `julianDate` (UTC) on a clock `zoneHours` east of UTC,
// rounded to the nearest second.
CivilTime CivilTimeOf(double julianDate, double zoneHours);

// The Julian date (UTC) of a date and local hours on a clock `zoneHours`
// east of UTC.
double JulianDateOf(int year, int month, int day, double hours, double zoneHours);
