// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "geosat.h"

#include <cmath>

namespace kosmo {

namespace {

constexpr double kEarthRadius = 6371;
constexpr double kGeostationaryRadius = 42226;
constexpr double kPi = 3.141592653589793;
constexpr double kDegreesPerRadian = 57.29577951308232;
// Below this a component counts as zero (on the equator the south
// component is a rounding rest of cos 90 degrees).
constexpr double kGuard = 1e-10;

// The direction from south, positive toward west, in (-180, 180]: the
// arctangent of the two horizontal components, folded into the half of the
// sky the south component points to. Where the satellite stands straight
// above or below the observer it is taken as due west.
double DirectionFromSouth(double west, double south)
{
    if (std::fabs(south) < kGuard) {
        if (std::fabs(west) < kGuard)
            return 90;
        return west > 0 ? 90 : -90;
    }
    const double azimuth = std::atan(west / south) * kDegreesPerRadian;
    if (south > 0)
        return azimuth;
    return west >= 0 ? azimuth + 180 : azimuth - 180;
}

}

void GeoSatellite::Calculate()
{
    const double s = satelliteLongitude / 360 * 2 * kPi;
    const double colatitude = (90 - latitude) / 360 * 2 * kPi;
    const double o = longitude / 360 * 2 * kPi;

    upComponent = kGeostationaryRadius * std::sin(colatitude) * std::cos(s - o) - kEarthRadius;
    westComponent = kGeostationaryRadius * std::sin(s - o);
    southComponent = kGeostationaryRadius * std::cos(colatitude) * std::cos(s - o);

    azimuthFromSouth = DirectionFromSouth(westComponent, southComponent);

    const double horizontal = std::sqrt(westComponent * westComponent + southComponent * southComponent);
    if (horizontal >= kGuard)
        elevation = std::atan(upComponent / horizontal) * kDegreesPerRadian;
    else
        elevation = upComponent >= 0 ? 90 : -90;
    distance = std::sqrt(upComponent * upComponent + westComponent * westComponent + southComponent * southComponent);
}

}
