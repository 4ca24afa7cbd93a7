// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "orbits/Sgp4Model.h"

// Everything SGP4/SDP4 derives once from an element set. An element set the
// method cannot take (eccentricity outside 0..1, mean motion not positive)
// gives its error and a model that is not to be propagated.
struct Sgp4Start
{
    Sgp4Model Model;
    Sgp4Error Error = Sgp4Error::None;
};

Sgp4Start InitialiseSgp4(const MeanElements &elements, Sgp4Mode mode);

// The inclination's coefficients of the j3 long-period and the short-period
// terms; deep space takes them again at the perturbed inclination.
PeriodicTerms InclinationTerms(double cosI, double sinI);
