// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "language/InterfaceLanguage.h"
#include "sky/SkyDrawing.h"

class StarMapScene;

// How the star map looks on a chart, in place of the engine's stars: faint
// circles at 30 and 60 degrees of altitude, the constellations' figures in
// a dim colour, and every catalogue star above the horizon as a disc sized
// by its magnitude, white with a tint of its colour on a screen, black on
// paper.
void DrawStarMap(const ChartCanvas &canvas, const StarMapScene &scene);
// The star map's names over the sky: the proper names of the stars brighter
// than StarMapScene::NamedBrighterThan beside them, then the
// constellations' names at their figures' middles, each left out where it
// would overlap one already written; and the compass points outside the
// horizon circle (N, O or E, S, W in `language`).
void DrawStarMapLabels(const ChartCanvas &canvas, const StarMapScene &scene, InterfaceLanguage language);
