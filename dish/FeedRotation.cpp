// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dish/FeedRotation.h"

#include <cmath>

namespace {

constexpr double EarthRadius = 6371;
constexpr double GeostationaryRadius = 42226;
constexpr double RadiansPerDegree = 3.141592653589793 / 180;

}

// With the satellite at S = (r, 0, 0) and the observer at
// O = R (cos b cos w, cos b sin w, sin b) (b latitude, w the observer's
// longitude east of the satellite), the line of sight is d = S - O. Turning
// the projections of the local vertical O/R and of the axis z into the
// plane across d by a right angle gives the normals d x O (proportional
// to S x O) and d x z, whose angle is the same. Their scalar product is
// proportional to sin b (r - R cos b cos w), the component of their cross
// product along d to cos b sin w |d|, with one common positive factor;
// a positive angle turns clockwise as seen looking along d.
double FeedRotation(double latitude, double longitude, double satelliteLongitude)
{
    const double b = latitude * RadiansPerDegree;
    const double w = (satelliteLongitude - longitude) * RadiansPerDegree;
    const double x = GeostationaryRadius - EarthRadius * std::cos(b) * std::cos(w);
    const double y = -EarthRadius * std::cos(b) * std::sin(w);
    const double z = -EarthRadius * std::sin(b);
    const double sight = std::sqrt(x * x + y * y + z * z);
    double angle = std::atan2(std::cos(b) * std::sin(w) * sight, std::sin(b) * x) / RadiansPerDegree;
    // A polarisation plane is a line, not an arrow: half a turn is no turn.
    if (angle > 90)
        angle -= 180;
    else if (angle <= -90)
        angle += 180;
    // No "-0" on the satellite's meridian south of the equator.
    return angle == 0 ? 0.0 : angle;
}
