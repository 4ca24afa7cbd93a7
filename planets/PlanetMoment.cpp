// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "planets/PlanetMoment.h"

#include <cmath>

#include <erfa.h>
#include <erfam.h>

namespace {

// The Julian dates of 1 January 1000 (Julian calendar, as the program
// counts that year) and 1 January 3001, the years eraPlan94 is made for
// (its formal end, 8 January 3000, is no edge of its accuracy), each
// widened by the two days a local day's zone and its night reach beyond.
constexpr double ModelMargin = 2.0;
constexpr double FirstModelDate = 2086307.5 - ModelMargin;
constexpr double LastModelDate = 2817152.5 + ModelMargin;
constexpr int FirstLeapSecondYear = 1960;
constexpr int LastLeapSecondYear = 2050;
constexpr double TtMinusTai = 32.184;

// The last day the calendar counts in the Julian calendar; the next is
// 15 October 1582 in the Gregorian one, as the sky computations count.
constexpr int LastJulianCalendarDay = 15821004;

// The Julian date at 0h of a day of the Julian calendar.
double JulianCalendarDate(int day, int month, int year)
{
    if (month <= 2) {
        month += 12;
        year -= 1;
    }
    return std::floor(365.25 * (year + 4716)) + std::floor(30.6001 * (month + 1)) + day - 1524.5;
}

double LongTermDeltaT(double year)
{
    const double u = (year - 1820.0) / 100.0;
    return -20.0 + 32.0 * u * u;
}

}

PlanetMoment MomentFromLocal(int day, int month, int year, double hours, double zone)
{
    double jd0 = 0.0;
    double mjd = 0.0;
    if (10000 * year + 100 * month + day <= LastJulianCalendarDay) {
        jd0 = JulianCalendarDate(day, month, year);
    } else {
        eraCal2jd(year, month, day, &jd0, &mjd);
    }
    PlanetMoment moment;
    moment.JulianUT = jd0 + mjd + (hours - zone) / 24.0;
    moment.JulianTT = moment.JulianUT + DeltaT(moment.JulianUT) / ERFA_DAYSEC;
    return moment;
}

PlanetMoment Later(const PlanetMoment &moment, double days)
{
    return PlanetMoment{moment.JulianUT + days, moment.JulianTT + days};
}

bool InModelYears(const PlanetMoment &moment)
{
    return moment.JulianTT >= FirstModelDate && moment.JulianTT <= LastModelDate;
}

double DeltaT(double julianUT)
{
    int year = 0;
    int month = 0;
    int day = 0;
    double fraction = 0.0;
    if (eraJd2cal(julianUT, 0.0, &year, &month, &day, &fraction) != 0)
        return LongTermDeltaT(2000.0 + (julianUT - ERFA_DJ00) / ERFA_DJY);
    double taiMinusUtc = 0.0;
    if (year >= FirstLeapSecondYear && year <= LastLeapSecondYear
        && eraDat(year, month, day, fraction, &taiMinusUtc) >= 0)
        return taiMinusUtc + TtMinusTai;
    return LongTermDeltaT(year + (month - 0.5) / 12.0);
}
