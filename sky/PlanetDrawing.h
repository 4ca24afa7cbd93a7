// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sky/SkyDrawing.h"

class PlanetScene;

// How the planets look on a chart: each planet above the horizon as a
// small disc in its colour (PlanetLook), sized for the chart's radius; on
// paper a black disc. Nothing outside the years of the theory.
void DrawPlanets(const ChartCanvas &canvas, const PlanetScene &planets);
