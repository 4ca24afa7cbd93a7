// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "orbits/TemeState.h"

// The direction of the sun from the earth's centre, as a unit vector in the
// frame of the element sets (true equator and equinox of date), from ERFA:
// the earth's heliocentric place (eraEpv00) turned by the 1976 precession
// and 1980 nutation (eraPnm80). Light time and aberration (20") are left
// out; they move a shadow's edge by well under a second.
Vector3 SunDirection(double julianDate); // UTC
