// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/DrawingObjects.h"

#include <QString>

class DeviceContext;
class SkyChart;
struct ChartMoon;
struct ChartSun;

// What the information panels of the real-time sky window draw with: the
// window font's average character width and line height, and the window's
// brushes. Texts are drawn in the font and background mode the caller set;
// each panel leaves the brush as it found it.
struct PanelStyle
{
    int CharWidth = 0;
    int LineHeight = 0;
    Brush LightGray;
    Brush Red;
    Brush Gray;
    Brush Blue;
};

// Above every 24-hour bar; 38 character widths are the bar, 24 hours.
QString HourScaleText();
// What the time bars say for an event code of the engine (1 .. 6); empty for 0.
QString SunEventLabel(int code);
QString MoonEventLabel(int code);

// Each panel has its top-left text position at (x, y).
// Date, time, place and coordinates.
void SkyInfoPanel(DeviceContext &dc, int x, int y, const PanelStyle &style, const SkyChart &chart);
// How long until (or since) the next (or last) rising or setting, with a
// bar that grows in whole hours: red for the sun, grey for the moon.
void SunTimeBar(DeviceContext &dc, int x, int y, const PanelStyle &style, const ChartSun &sun);
void MoonTimeBar(DeviceContext &dc, int x, int y, const PanelStyle &style, const ChartMoon &moon);
// Day and night length; the bar shows night black, the day with twilight
// grey and the day from rising to setting blue, all from the left edge.
void DayLengthBar(DeviceContext &dc, int x, int y, const PanelStyle &style, const ChartSun &sun);
// Rising and setting of sun and moon and the moon phase sentence.
void TimesPanel(DeviceContext &dc, int x, int y, const PanelStyle &style, const ChartSun &sun,
                const ChartMoon &moon);
