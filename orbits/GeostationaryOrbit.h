// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "orbits/ElementSet.h"

#include <optional>

// Where an object of an element set stands over the equator: its place by
// SDP4 at a moment, turned to the earth (TemeConversion), and the longitude
// of the point beneath it.
namespace GeostationaryOrbit
{
// Revolutions per sidereal day of a geostationary orbit: the earth's
// sidereal rotations per mean solar day.
constexpr double SiderealDaysPerDay = 1.00273790935;
constexpr double MeanMotionTolerance = 0.01; // revolutions per sidereal day
constexpr double MaximumEccentricity = 0.01;
constexpr double MaximumInclination = 5.0; // degrees

// Whether the object is in geostationary service: mean motion within
// 1 +- 0.01 revolutions per sidereal day, eccentricity below 0.01,
// inclination below 5 degrees.
bool InService(const ElementSet &set);

// The longitude of the point beneath the object at `julianDate` (UTC),
// degrees WEST positive, -180 < result <= 180; none when the propagation
// gives no place (its error).
std::optional<double> Longitude(const ElementSet &set, double julianDate);
}
