// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dish/Multifeed.h"

#include "dish/PolarMount.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr double Radians = std::numbers::pi / 180;
// Loss of a feed displaced by one beam width, dB.
constexpr double LossPerSquaredBeamWidth = 0.2;

using Vector = std::array<double, 3>;

// The direction from the place to a satellite as a unit vector in the
// place's east, north and up.
Vector LineOfSight(double latitude, double longitude, double satelliteLongitude)
{
    const double phi = latitude * Radians;
    const double difference = (satelliteLongitude - longitude) * Radians; // west positive
    // The satellite relative to the place, in a frame whose x points from
    // the earth's centre through the place's meridian at the equator,
    // y toward the east and z to the north.
    const double x = PolarMount::OrbitRadius * std::cos(difference) - PolarMount::EarthRadius * std::cos(phi);
    const double y = -PolarMount::OrbitRadius * std::sin(difference);
    const double z = -PolarMount::EarthRadius * std::sin(phi);
    const double east = y;
    const double north = -x * std::sin(phi) + z * std::cos(phi);
    const double up = x * std::cos(phi) + z * std::sin(phi);
    const double length = std::sqrt(east * east + north * north + up * up);
    return {east / length, north / length, up / length};
}

double AzimuthOf(const Vector &v)
{
    return std::atan2(v[0], v[1]) / Radians;
}

double ElevationOf(const Vector &v)
{
    return std::asin(v[2]) / Radians;
}

}

Multifeed::Multifeed(const MultifeedRequest &request)
    : Asked(request)
{
    const Vector main = LineOfSight(request.Latitude, request.Longitude, request.MainLongitude);
    const Vector second = LineOfSight(request.Latitude, request.Longitude, request.SecondLongitude);
    const double dot = main[0] * second[0] + main[1] * second[1] + main[2] * second[2];
    SeparationAngle = std::acos(std::clamp(dot, -1.0, 1.0)) / Radians;
    AzimuthStep = std::remainder(AzimuthOf(second) - AzimuthOf(main), 360.0);
    ElevationStep = ElevationOf(second) - ElevationOf(main);
    MainElevation = ElevationOf(main);
}

double Multifeed::FocalLength() const
{
    return Asked.FocalLength > 0 ? Asked.FocalLength : MultifeedRequest::CommonFocalRatio * Asked.Dish.Diameter;
}

double Multifeed::Offset() const
{
    return FocalLength() * 10 * std::tan(SeparationAngle * Radians);
}

// The offset split along the satellites' apparent step: across by the
// azimuth step shortened to a great circle at the elevation, up by the
// elevation step; both mirrored.
double Multifeed::OffsetRight() const
{
    const double across = AzimuthStep * std::cos(MainElevation * Radians);
    const double length = std::hypot(across, ElevationStep);
    return length > 0 ? -Offset() * across / length : 0;
}

double Multifeed::OffsetUp() const
{
    const double across = AzimuthStep * std::cos(MainElevation * Radians);
    const double length = std::hypot(across, ElevationStep);
    return length > 0 ? -Offset() * ElevationStep / length : 0;
}

double Multifeed::BeamWidths() const
{
    return SeparationAngle / Asked.Dish.Width();
}

double Multifeed::Loss() const
{
    return LossPerSquaredBeamWidth * BeamWidths() * BeamWidths();
}
