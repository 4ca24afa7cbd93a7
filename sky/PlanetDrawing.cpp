// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sky/PlanetDrawing.h"

#include "platform/DeviceContext.h"
#include "sky/PlanetLook.h"
#include "sky/PlanetScene.h"

#include <algorithm>

namespace {

// The planets' discs are sized for a chart of this radius (the screen's).
constexpr int PlanetSizeRadius = 150;

// The hollow pen leaves the disc to its black fill, without an outline that would widen it.
void DrawPrintedPlanet(DeviceContext &dc, int left, int top, int size)
{
    const Pen oldPen = dc.SelectObject(Pen::Hollow());
    const Brush old = dc.SelectObject(Brush::Black());
    dc.Ellipse(left, top, left + size + 1, top + size + 1);
    dc.SelectObject(old);
    dc.SelectObject(oldPen);
}

// A disc of whole pixels: the square without its corners from 3 up.
void DrawScreenPlanet(DeviceContext &dc, int left, int top, int size, const QColor &colour)
{
    for (int dy = 0; dy < size; ++dy) {
        for (int dx = 0; dx < size; ++dx) {
            // Size 3 keeps 5 of 9 pixels, a plus sign, and size 4 keeps 12 of 16; sizes 1 and 2
            // stay full squares.
            const bool corner = size > 2 && (dx == 0 || dx == size - 1) && (dy == 0 || dy == size - 1);
            if (!corner)
                dc.SetPixel(left + dx, top + dy, colour);
        }
    }
}

}

void DrawPlanets(const ChartCanvas &canvas, const PlanetScene &planets)
{
    // Outside those years PlanetScene::Calculate returns before filling the records, so they may
    // still hold an earlier moment's planets.
    if (!planets.InModelYears())
        return;
    for (const ChartPlanet &planet : planets.Records()) {
        if (!planet.Visible)
            continue;
        const QPoint p = canvas.Projection.Project(planet);
        // Multiplying before the integer division keeps the scale: disc 3 at radius 300 gives 6.
        // Disc 2 at radius 60 would give 0, which the minimum turns into 1.
        const int size = std::max(1, PlanetDiscSize(planet.Magnitude) * canvas.Projection.Radius / PlanetSizeRadius);
        // For an even size the disc reaches one unit further left and up than right and down: size
        // 4 covers x - 2 to x + 1.
        const int left = p.x() - size / 2;
        const int top = p.y() - size / 2;
        if (canvas.Printer)
            DrawPrintedPlanet(canvas.DC, left, top, size);
        else
            DrawScreenPlanet(canvas.DC, left, top, size, PlanetColour(planet.Body));
    }
}
