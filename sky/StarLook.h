// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

// The faintest star the star map draws.
inline constexpr double FaintestMapStar = 6.0;

// How large a star's disc is on a chart of horizon radius 150 pixels, by
// its magnitude: 6 pixels for the brightest (below 0.5 mag) down to 1
// pixel for those fainter than 4.5, one step a magnitude.
int StarDiscSize(double magnitude);
// A star's colour on a screen: white with a slight tint of its colour
// index B-V (bluish for the hot stars, yellowish and orange for the cool).
QColor StarColour(double colourIndex);
