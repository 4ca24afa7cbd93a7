// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The bodies whose rising and setting the rise/set list shows.
enum class HorizonBody {
    Sun,
    Moon,
};

// The refraction in degrees of a body seen at the apparent altitude
// `apparent` (degrees): Bennett's formula R = cot(a + 7.31 / (a + 4.4))
// arc minutes, scaled so that it is 34 arc minutes at the horizon, the
// value the rise/set list's thresholds take. Below -1 degree (a horizon
// below the level, seen from a height) the value at -1 degree stands; in
// the zenith it is 0.
double Refraction(double apparent);

// The altitude of the body's centre, as the engine computes it (the sun's
// geometric, the moon's geocentric, both without refraction), at which its
// upper limb appears on an obstacle edge of altitude `profileAltitude`:
//   sun:  a - R(a) - 16'
//   moon: a - R(a) - 15.5' + 57' cos(a), written as
//         8' + a - (R(a) - R(0)) - 57' (1 - cos a)
// with the mean semidiameters and the moon's mean horizontal parallax 57'.
// At a = 0 these are exactly the engine's thresholds, -50' for the sun
// (34' refraction and 16' semidiameter) and +8' for the moon, so that a
// flat profile gives the list's own times. Rises with `profileAltitude`.
double ClearingAltitude(HorizonBody body, double profileAltitude);
