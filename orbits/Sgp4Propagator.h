// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "orbits/Sgp4Elements.h"
#include "orbits/Sgp4Model.h"
#include "orbits/TemeState.h"

// A satellite's place and velocity from its mean elements by SGP4 (periods
// under 225 minutes) or SDP4 (deep space), after Spacetrack Report No. 3 and
// its 2006 revision, with the WGS72 earth. Set up once per element set;
// each call is independent of the ones before.
class Sgp4Propagator
{
public:
    explicit Sgp4Propagator(const MeanElements &elements, Sgp4Mode mode = Sgp4Mode::Improved);

    // The element set's own error (eccentricity, mean motion) or the one of
    // its epoch; None for a set that can be propagated.
    Sgp4Error InitialError() const;

    // The state `minutes` after the epoch (negative before it).
    TemeState At(double minutes) const;

    // The state at a Julian date (UTC).
    TemeState AtJulianDate(double julianDate) const;

    double EpochJulianDate() const { return EpochDate; }
    bool IsDeepSpace() const { return Model.DeepSpace; }

private:
    Sgp4Model Model;
    Sgp4Error StartError = Sgp4Error::None;
    double EpochDate = 0;
};
