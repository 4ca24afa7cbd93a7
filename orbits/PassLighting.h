// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "orbits/PassSky.h"

// The sunlight of a pass whose times and places are known: the moments it
// enters or leaves the earth's shadow, whether it is sunlit, visible
// against a dark enough sky, and its brightest magnitude.
void LightPass(PassSky &sky, const std::optional<double> &standardMagnitude, SatellitePass &pass);
