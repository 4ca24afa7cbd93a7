// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "orbits/Sgp4Model.h"

// SDP4's deep-space terms (Spacetrack Report No. 3, section 10, and the 2006
// revision): the sun's and the moon's long-period periodics and secular
// rates, and the resonance of 12-hour and 24-hour orbits.

DeepSpaceTerms InitialiseDeepSpace(const EpochOrbit &orbit, const SecularTerms &secular);

// Adds the lunisolar secular change and the resonance over `minutes` from
// epoch to the state's elements (which hold the gravity field's secular
// terms already).
void ApplyDeepSecular(const Sgp4Model &model, double minutes, MeanState &state);

// Adds the sun's and the moon's long-period periodics at `minutes` from
// epoch, with Lyddane's form below an inclination of 0.2 rad.
void ApplyLunisolarPeriodics(const DeepSpaceTerms &terms, Sgp4Mode mode, double minutes, MeanState &state);
