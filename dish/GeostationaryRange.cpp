// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dish/GeostationaryRange.h"

#include <GeographicLib/Geocentric.hpp>

#include <cmath>
#include <numbers>

// Takes the straight line between the ground point and the satellite, both in earth-centred
// metres, and derives the one-way delay from it.
GeostationaryRange GeostationaryRange::Compute(double latitude, double longitude, double satelliteLongitude)
{
    double x = 0, y = 0, z = 0;
    // GeographicLib counts longitude east positive, hence the minus here and in the satellite's
    // angle.
    GeographicLib::Geocentric::WGS84().Forward(latitude, -longitude, 0, x, y, z);
    const double angle = -satelliteLongitude * std::numbers::pi / 180;
    const double metres = OrbitRadius * 1000;
    // On the equator right beneath the satellite: 42164 - 6378.137 = 35785.863 km, about 119.4 ms.
    const double distance = std::sqrt(std::pow(metres * std::cos(angle) - x, 2) + std::pow(metres * std::sin(angle) - y, 2)
                                      + z * z) / 1000;
    return {distance, distance / LightSpeed * 1000};
}
