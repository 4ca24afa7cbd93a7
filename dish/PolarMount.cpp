// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dish/PolarMount.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double Radians = std::numbers::pi / 180;

}

PolarMount::PolarMount(double latitude, double longitude)
    : Latitude(latitude), Longitude(longitude)
{
}

double PolarMount::AxisElevation() const
{
    return std::fabs(Latitude);
}

double PolarMount::DeclinationOffset() const
{
    return std::fabs(Declination(Longitude));
}

// The satellite's longitude west of the place, -180 < difference <= 180.
double PolarMount::LongitudeDifference(double satelliteLongitude) const
{
    double difference = std::remainder(satelliteLongitude - Longitude, 360.0);
    if (difference <= -180)
        difference += 360;
    return difference;
}

// Seen from the place, the satellite's hour angle about an axis through the
// place parallel to the earth's: the place lies EarthRadius cos(latitude)
// from the earth's axis, the satellite OrbitRadius from it in the
// equatorial plane, at the longitude difference.
double PolarMount::MotorAngle(double satelliteLongitude) const
{
    const double difference = LongitudeDifference(satelliteLongitude) * Radians;
    const double axisDistance = EarthRadius * std::cos(Latitude * Radians);
    return std::atan2(OrbitRadius * std::sin(difference), OrbitRadius * std::cos(difference) - axisDistance) / Radians;
}

double PolarMount::Declination(double satelliteLongitude) const
{
    const double difference = LongitudeDifference(satelliteLongitude) * Radians;
    const double axisDistance = EarthRadius * std::cos(Latitude * Radians);
    const double across = std::hypot(OrbitRadius * std::sin(difference), OrbitRadius * std::cos(difference) - axisDistance);
    return std::atan2(-EarthRadius * std::sin(Latitude * Radians), across) / Radians;
}

// The mount turned to the satellite's hour angle points along the same
// hour circle at the meridian's declination: the error is the difference of
// the two declinations.
double PolarMount::PointingError(double satelliteLongitude) const
{
    return std::fabs(Declination(satelliteLongitude) - Declination(Longitude));
}

double PolarMount::Elevation(double satelliteLongitude) const
{
    const double difference = LongitudeDifference(satelliteLongitude) * Radians;
    const double latitude = Latitude * Radians;
    // The cosine of the angle at the earth's centre between place and
    // satellite, and the elevation of a point of the orbit seen from there.
    const double centreAngle = std::cos(latitude) * std::cos(difference);
    const double ratio = EarthRadius / OrbitRadius;
    return std::atan2(centreAngle - ratio, std::sqrt(std::max(0.0, 1 - centreAngle * centreAngle))) / Radians;
}

bool PolarMount::Reaches(double satelliteLongitude, double limit) const
{
    return std::fabs(MotorAngle(satelliteLongitude)) <= limit && Elevation(satelliteLongitude) > 0;
}
