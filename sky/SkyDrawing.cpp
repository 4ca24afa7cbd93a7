// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sky/SkyDrawing.h"

#include "app/CoordinateTexts.h"
#include "platform/DeviceContext.h"

namespace {

const QColor Black(0, 0, 0);
const QColor Blue(0, 0, 255);
const QColor White(255, 255, 255);
const QColor Yellow(255, 255, 0);
const QColor Grey(128, 128, 128);
const QColor Orange(255, 128, 0);

// Below this margin the sun stands less than about 1.4 degrees high and
// is drawn in the colour of a rising or setting sun.
constexpr double LowSunMargin = 0.0396;
constexpr double AstronomicalTwilight = -18.0;
constexpr double RisingThreshold = -50.0 / 60.0;

QColor DiscColour(const ChartSun &sun)
{
    if (sun.SinAltitudeMargin - SinDegrees(AstronomicalTwilight) + SinDegrees(RisingThreshold) < 0)
        return Black;
    return sun.Visible ? Blue : Grey;
}

// Sun and moon: a circle of a sixteenth of the horizon radius.
void DrawBodyCircle(const ChartCanvas &canvas, QPoint at)
{
    const int d = canvas.Projection.Radius / 16;
    canvas.DC.Ellipse(at.x() - d / 2, at.y() - d / 2, at.x() + d / 2, at.y() + d / 2);
}

}

void DrawHorizonDisc(const ChartCanvas &canvas, const ChartSun &sun)
{
    DeviceContext &dc = canvas.DC;
    const QPoint c = canvas.Projection.Centre;
    const int r = canvas.Projection.Radius;
    const Brush old = dc.SelectObject(canvas.Printer ? Brush::Hollow() : Brush::Solid(DiscColour(sun)));
    dc.Ellipse(c.x() - r, c.y() - r, c.x() + r, c.y() + r);
    dc.SelectObject(old);
}

void DrawStars(const ChartCanvas &canvas, std::span<const ChartStar> stars)
{
    const QColor colour = canvas.Printer ? Black : White;
    for (const ChartStar &star : stars) {
        if (!star.Visible)
            continue;
        const QPoint p = canvas.Projection.Project(star);
        canvas.DC.SetPixel(p.x(), p.y(), colour);
        canvas.DC.SetPixel(p.x() + 1, p.y(), colour);
        canvas.DC.SetPixel(p.x(), p.y() + 1, colour);
    }
}

void DrawMoon(const ChartCanvas &canvas, const ChartMoon &moon)
{
    if (!moon.Visible)
        return;
    const Brush old = canvas.DC.SelectObject(canvas.Printer ? Brush::Hollow() : Brush::Solid(White));
    DrawBodyCircle(canvas, canvas.Projection.Project(moon));
    canvas.DC.SelectObject(old);
}

void DrawSun(const ChartCanvas &canvas, const ChartSun &sun)
{
    if (!sun.Visible)
        return;
    const Brush old = canvas.DC.SelectObject(Brush::Solid(LowSunMargin > sun.SinAltitudeMargin ? Orange : Yellow));
    DrawBodyCircle(canvas, canvas.Projection.Project(sun));
    canvas.DC.SelectObject(old);
}
