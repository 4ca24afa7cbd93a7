// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "orbits/ElementSet.h"

// Where an object of an element set stands over the equator, from its mean
// elements carried from their epoch to a moment as the SGP4/SDP4 model
// carries them, less its periodic terms and the sun's and moon's pull: the
// secular drift from the earth's oblateness (J2, J4), the pull of the
// tesseral harmonics on a synchronous orbit, then turned with the earth's
// rotation (Greenwich mean sidereal time). Within 0.1 degree of an SGP4
// propagation for element sets up to two weeks old; the sun's and moon's
// secular pull adds about 0.006 degree a day beyond that.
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
// degrees WEST positive, -180 < result <= 180.
double Longitude(const ElementSet &set, double julianDate);
}
