// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dish/SkySeparation.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double RadiansPerDegree = 3.141592653589793 / 180;

}

double SkySeparation(const SkyDirection &a, const SkyDirection &b)
{
    const double e1 = a.Elevation * RadiansPerDegree;
    const double e2 = b.Elevation * RadiansPerDegree;
    const double halfElevation = std::sin((e2 - e1) / 2);
    // The difference needs no wrapping at north: from 359 to 1 degrees the half angle is -179, and
    // its squared sine equals that of 1 degree.
    const double halfAzimuth = std::sin((b.Azimuth - a.Azimuth) * RadiansPerDegree / 2);
    const double haversine = halfElevation * halfElevation + std::cos(e1) * std::cos(e2) * halfAzimuth * halfAzimuth;
    // Rounding can lift the sum just above 1 for opposite directions, where asin would give NaN.
    return 2 * std::asin(std::sqrt(std::clamp(haversine, 0.0, 1.0))) / RadiansPerDegree;
}
