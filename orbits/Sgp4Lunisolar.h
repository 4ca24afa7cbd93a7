// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "orbits/Sgp4Model.h"

// The sun's or the moon's pull on a deep-space orbit at epoch, as SDP4 sets
// it up: the direction of the body's orbit relative to the satellite's
// plane gives the s and z quantities from which its periodic coefficients
// and secular rates follow.
struct BodyGeometry
{
    double S1 = 0, S2 = 0, S3 = 0, S4 = 0, S5 = 0, S6 = 0, S7 = 0;
    double Z1 = 0, Z2 = 0, Z3 = 0;
    double Z11 = 0, Z12 = 0, Z13 = 0, Z21 = 0, Z22 = 0, Z23 = 0, Z31 = 0, Z32 = 0, Z33 = 0;
};

struct LunisolarSetup
{
    BodyGeometry Sun;
    BodyGeometry Moon;
    BodyPeriodics SunPeriodics;
    BodyPeriodics MoonPeriodics;
};

LunisolarSetup SetUpLunisolar(const EpochOrbit &orbit);

// The lunisolar secular rates of e, i, M, omega and the node.
LunisolarRates LunisolarSecularRates(const EpochOrbit &orbit, const LunisolarSetup &setup);
