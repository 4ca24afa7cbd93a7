// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "orbits/Sgp4Model.h"

// The earth's rotation rate in the method's units, rad/min.
constexpr double EarthRotationPerMinute = 4.37526908801129966e-3;

// The resonance terms of a 24-hour orbit (mean motion between 0.0034906585
// and 0.0052359877 rad/min) or of an eccentric 12-hour orbit (8.26e-3 to
// 9.24e-3 rad/min, e at least 0.5); Kind None for every other orbit.
ResonanceTerms SetUpResonance(const EpochOrbit &orbit, const SecularTerms &secular, const LunisolarRates &rates);

// The resonant longitude and mean motion at `minutes` from epoch,
// integrated from epoch in steps of 720 minutes (the report's Euler-Maclaurin
// step) and the last part by a Taylor step.
struct ResonantMotion
{
    double Longitude = 0; // rad
    double MeanMotion = 0; // rad/min
};

ResonantMotion IntegrateResonance(const Sgp4Model &model, double minutes);
