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
// Below this a component counts as zero: the direction is then taken as
// due west, the elevation as the zenith.
constexpr double kGuard = 1e-10;

}

void GeoSatellite::Calculate()
{
    const double s = satelliteLongitude / 360 * 2 * kPi;
    const double colatitude = (90 - latitude) / 360 * 2 * kPi;
    const double o = longitude / 360 * 2 * kPi;

    upComponent = kGeostationaryRadius * std::sin(colatitude) * std::cos(s - o) - kEarthRadius;
    westComponent = kGeostationaryRadius * std::sin(s - o);
    southComponent = kGeostationaryRadius * std::cos(colatitude) * std::cos(s - o);

    azimuthFromSouth =
        std::fabs(southComponent) >= kGuard ? std::atan(westComponent / southComponent) * kDegreesPerRadian : 90;
    // South of the equator the satellite stands in the northern half of the sky.
    if (latitude < 0) {
        if (satelliteLongitude >= longitude)
            azimuthFromSouth += 180;
        else
            azimuthFromSouth -= 180;
    }

    const double horizontal = std::sqrt(westComponent * westComponent + southComponent * southComponent);
    elevation = horizontal >= kGuard ? std::atan(upComponent / horizontal) * kDegreesPerRadian : 90;
    distance = std::sqrt(upComponent * upComponent + westComponent * westComponent + southComponent * southComponent);
}

}
