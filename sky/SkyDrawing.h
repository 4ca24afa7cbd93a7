// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sky/ChartProjection.h"
#include "sky/ChartRecords.h"

#include <span>

class DeviceContext;

// Where a chart is being drawn: the device, the projection of this
// drawing, and whether the device is a printer (black outlines on paper).
struct ChartCanvas
{
    DeviceContext &DC;
    ChartProjection Projection;
    bool Printer = false;
};

// How the chart of sun, moon and stars looks. Every body's outline is
// drawn with the pen selected in the device.

// The horizon disc: blue by day, grey while the sun is down, black once it
// is more than 18 degrees below the horizon; on paper its outline only.
void DrawHorizonDisc(const ChartCanvas &canvas, const ChartSun &sun);
// Each visible star as three pixels, white on a screen, black on paper.
void DrawStars(const ChartCanvas &canvas, std::span<const ChartStar> stars);
// The moon, while up, as a white disc (an outline on paper).
void DrawMoon(const ChartCanvas &canvas, const ChartMoon &moon);
// The sun, while up, orange when low, otherwise yellow.
void DrawSun(const ChartCanvas &canvas, const ChartSun &sun);
