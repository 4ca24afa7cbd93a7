// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sky/ChartRecords.h"

#include <QString>

#include <optional>
#include <vector>

// The tooltip of a star: its catalogue name, altitude and direction.
QString StarMarkText(const QString &name, double azimuth, double elevation);
// The tooltip of sun, moon or a planet: name, altitude, direction (degrees
// from south, as the program writes directions) and magnitude.
QString BodyMarkText(const QString &name, double azimuth, double elevation, double magnitude);

// The sun's apparent magnitude, and the moon's from its phase angle (taken
// as 180 degrees minus its angle from the sun; Allen's formula).
inline constexpr double SunMagnitude = -26.74;
double MoonMagnitude(const ChartSun &sun, const ChartMoon &moon);

// The text of the mark nearest to `point` within `reach` pixels; of marks
// equally near the topmost (the later one). None when no mark is that near.
std::optional<QString> MarkTextAt(const std::vector<ChartMark> &marks, QPoint point, int reach);
