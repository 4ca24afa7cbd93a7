// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dish/SunInAzimuth.h"

#include "kosmolib.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// The sun's azimuth turns by at most a few degrees a minute except right
// at the zenith; five minutes never step over a passage of the azimuth
// outside the tropics' noon, and there the bisection still finds it.
constexpr double Step = 5.0 / 60;
constexpr double HourTolerance = 0.5 / 3600;
// The engine takes 24 h as the next day's midnight: the scan ends a second
// before, so that every sample stays on the asked date.
constexpr double LastHour = 24 - 1.0 / 3600;

struct SunSample
{
    double Offset;    // the sun's azimuth less the wanted one, -180..180
    double Elevation; // degrees
};

SunSample SunAt(double hour, double azimuth)
{
    SUN_SET_TIME(hour);
    SUN_CALCULATE(0);
    return {std::remainder(SUN_GET_AZ() - azimuth, 360.0), SUN_GET_EL()};
}

// The sun passes the azimuth between `from` and `to` (its offset changes
// sign between them, in either sense); halves the interval down to the
// tolerance, keeping the half whose ends differ in sign.
double Passage(double from, double to, double azimuth)
{
    const bool negativeFirst = SunAt(from, azimuth).Offset < 0;
    while (to - from > HourTolerance) {
        const double middle = (from + to) / 2;
        ((SunAt(middle, azimuth).Offset < 0) == negativeFirst ? from : to) = middle;
    }
    return (from + to) / 2;
}

// The offset changes sign between two samples, and not by the jump where it
// wraps at the opposite direction. North of the tropics the sun's azimuth
// grows through the south; south of them it falls through the north, where
// the satellites stand: both senses count.
bool Crosses(const SunSample &before, const SunSample &after)
{
    return (before.Offset < 0) != (after.Offset < 0) && std::fabs(after.Offset - before.Offset) < 180;
}

}

std::vector<double> SunInAzimuth(double latitude, double longitude, double zone, int day, int month, int year,
                                 double azimuth)
{
    SUN_SET_LAENGE(longitude);
    SUN_SET_BREITE(latitude);
    SUN_SET_ZEITZONE(zone);
    SUN_SET_TIME(0);
    SUN_SET_TMJ(static_cast<int16_t>(day), static_cast<int16_t>(month), static_cast<int16_t>(year));
    std::vector<double> times;
    SunSample before = SunAt(0, azimuth);
    for (double end = Step; end < 24 + Step / 2; end += Step) {
        const double hour = std::min(end, LastHour);
        const SunSample after = SunAt(hour, azimuth);
        if (Crosses(before, after)) {
            const double moment = Passage(end - Step, hour, azimuth);
            if (SunAt(moment, azimuth).Elevation > 0)
                times.push_back(moment);
        }
        before = after;
    }
    return times;
}
