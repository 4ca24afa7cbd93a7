// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "horizon/HorizonProfile.h"

// Whether a direction lies behind the profile, for a satellite or any
// point without a disc: azimuth from north through east (any value, taken
// modulo 360), geometric elevation in degrees. On the profile's edge
// counts as behind ("verdeckt").
bool Behind(const HorizonProfile &profile, double azimuth, double elevation);

// How far the lower edge of a dish's beam, `beamWidth` degrees wide in
// full and pointed at azimuth and elevation (degrees, azimuth from north),
// stands above the profile in that direction: elevation - beamWidth / 2 -
// profile altitude, degrees; positive clears.
double BeamClearance(const HorizonProfile &profile, double azimuth, double elevation, double beamWidth);

// Whether the sun, its centre at azimuth (from north) and geometric
// elevation as the engine's SUN family gives them, stands wholly behind
// the profile: its upper limb, refracted, not above the edge (the rule of
// the "über dem Horizont" times).
bool SunBehind(const HorizonProfile &profile, double azimuth, double elevation);
