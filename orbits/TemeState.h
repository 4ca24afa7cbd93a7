// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "orbits/Sgp4Error.h"

#include <array>

using Vector3 = std::array<double, 3>;

// A satellite's place in the true-equator, mean-equinox frame of its element
// set. Position and velocity hold numbers only when Error is None; otherwise
// they are zero.
struct TemeState
{
    Vector3 Position{}; // km
    Vector3 Velocity{}; // km/s
    Sgp4Error Error = Sgp4Error::None;
};
