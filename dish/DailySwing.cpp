// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dish/DailySwing.h"

#include "orbits/ElementSet.h"
#include "orbits/Sgp4Propagator.h"
#include "orbits/TemeConversion.h"

#include <algorithm>
#include <cmath>

namespace {

// Steps a satellite through one day and keeps the range of its elevation and azimuth as seen from
// the dish. Each sample goes from the propagated state to earth-fixed coordinates and then to look
// angles; half of each range is the swing.
constexpr int Samples = 144; // one a ten minutes
constexpr double MinutesPerDay = 1440;

struct Range
{
    double Low = 0;
    double High = 0;

    void Add(double value, bool first)
    {
        // The first sample replaces the zeros, which would otherwise count as values.
        Low = first ? value : std::min(Low, value);
        High = first ? value : std::max(High, value);
    }
    double Half() const { return (High - Low) / 2; }
};

}

std::optional<DailySwing> DailySwing::Compute(const ElementSet &set, double latitude, double longitude,
                                              double julianDate)
{
    if (!(set.Inclination > InclinedAbove))
        return std::nullopt;
    const Sgp4Propagator propagator(MeanElementsOf(set));
    // GeodeticPosition takes longitude east positive, hence the changed sign.
    const GeodeticPosition place{latitude, -longitude, 0};
    Range elevation, azimuth;
    double firstAzimuth = 0;
    // 145 samples, so both ends of the day count.
    for (int i = 0; i <= Samples; ++i) {
        const double date = julianDate + i * (MinutesPerDay / Samples) / MinutesPerDay;
        const TemeState state = propagator.AtJulianDate(date);
        // One failed sample discards the whole day.
        if (state.Error != Sgp4Error::None)
            return std::nullopt;
        const LookAngles look = LookAnglesFrom(place, TemeToEarthFixed(state, date));
        if (i == 0)
            firstAzimuth = look.Azimuth;
        elevation.Add(look.Elevation, i == 0);
        // About the first azimuth, so that a satellite due north does not
        // jump between 0 and 360.
        azimuth.Add(std::remainder(look.Azimuth - firstAzimuth, 360.0), i == 0);
    }
    return DailySwing{elevation.Half(), azimuth.Half()};
}
