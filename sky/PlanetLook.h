// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "planets/Planet.h"

#include <QColor>

// How the sky charts draw a planet: a small filled disc in a colour of
// its own (none of them pure white, so that stars stay told apart).
QColor PlanetColour(Planet planet);

// The disc's diameter in pixels on a chart of the screen's radius
// (SkyViewWindow::ChartRadius): 4 for the brightest (Venus, Jupiter, a
// bright Mars), 3 down to magnitude 1, 2 for the faint ones.
int PlanetDiscSize(double magnitude);
