// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "planets/Planet.h"

// What a planet's brightness depends on.
struct MagnitudeGeometry
{
    double SunDistance = 0.0;   // r, AU
    double EarthDistance = 0.0; // Delta, AU
    double PhaseAngle = 0.0;    // degrees
    // Sun to planet and earth to planet, AU, mean equator and equinox
    // J2000: Saturn's rings are lit and seen from these directions.
    const double *Heliocentric = nullptr;
    const double *Geocentric = nullptr;
};

// The apparent visual magnitude by the phase-angle formulas of the
// Astronomical Almanac (Explanatory Supplement, 1992): H + 5 log10(r Delta)
// and a polynomial in the phase angle; Saturn with its rings: their tilt
// toward the earth and the difference of the sun's and the earth's
// longitudes in the ring plane.
double ApparentMagnitude(Planet planet, const MagnitudeGeometry &geometry);

// The latitude of a direction seen from Saturn above its ring plane
// (degrees, positive north), from the IAU pole of Saturn.
double SaturnRingTilt(const double fromSaturn[3]);
