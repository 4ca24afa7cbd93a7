// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "orbits/GeostationaryOrbit.h"

#include "orbits/Sgp4Propagator.h"
#include "orbits/TemeConversion.h"

#include <cmath>
#include <numbers>

namespace {

// Judges from its elements whether an object is in geostationary service, and finds the longitude
// beneath it by propagating to a moment and turning the position to the earth. Longitude builds a
// propagator at each call, so nothing is kept between calls.
constexpr double DegreesPerRadian = 180.0 / std::numbers::pi;

double Normalised(double degrees)
{
    // fmod leaves a value between -360 and 360, so one turn is enough; -180 becomes 180.
    degrees = std::fmod(degrees, 360.0);
    if (degrees <= -180)
        degrees += 360;
    if (degrees > 180)
        degrees -= 360;
    return degrees;
}

}

namespace GeostationaryOrbit
{

bool InService(const ElementSet &set)
{
    const double perSiderealDay = set.MeanMotion / SiderealDaysPerDay;
    return std::abs(perSiderealDay - 1) <= MeanMotionTolerance && set.Eccentricity < MaximumEccentricity
        && set.Inclination < MaximumInclination;
}

std::optional<double> Longitude(const ElementSet &set, double julianDate)
{
    const Sgp4Propagator propagator(MeanElementsOf(set));
    const TemeState state = propagator.AtJulianDate(julianDate);
    if (state.Error != Sgp4Error::None)
        return std::nullopt;
    // atan2 counts east positive, hence the minus below: 19.2 degrees east gives -19.2.
    const Vector3 fixed = TemeToEarthFixed(state, julianDate).Position;
    // The sub-satellite longitude is the earth-fixed position's, geocentric
    // and geodetic alike.
    return Normalised(-std::atan2(fixed[1], fixed[0]) * DegreesPerRadian);
}

}
