// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sky/SkyDrawing.h"

class SatelliteSkyScene;

// How the satellite looks on its chart: while visible, a yellow point
// (black on paper) with a small red flag to its left.
void DrawSatellite(const ChartCanvas &canvas, const SatelliteSkyScene &satellite);
