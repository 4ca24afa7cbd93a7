#pragma once

#include "dish/ElementSet.h"

// Where an object of an element set stands over the equator, from its mean
// elements carried from their epoch to a moment with the secular terms of
// the earth's oblateness (J2, J4; the secular part of the SGP4 model) and
// turned with the earth's rotation (Greenwich mean sidereal time).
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
