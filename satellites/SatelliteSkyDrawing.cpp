// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "satellites/SatelliteSkyDrawing.h"

#include "platform/DeviceContext.h"
#include "satellites/SatelliteSkyScene.h"

#include <QPolygon>

// Draws a visible satellite as a point of three pixels with a filled triangle as its flag. The
// flag's nearest corner lies three pixels left of the point, which keeps the point itself
// uncovered.
void DrawSatellite(const ChartCanvas &canvas, const SatelliteSkyScene &satellite)
{
    if (!satellite.Visible())
        return;
    DeviceContext &dc = canvas.DC;
    const QColor colour = dc.IsPrinter() ? QColor(0, 0, 0) : QColor(255, 255, 0);
    const QPoint p = canvas.Projection.Project(satellite.Position());
    const int px = p.x();
    const int py = p.y();
    // The former brush is kept and selected again at the end, so that later shapes are not filled
    // red.
    const Brush old = dc.SelectObject(Brush::Solid(QColor(255, 0, 0)));
    dc.Polygon(QPolygon({QPoint(px - 3, py), QPoint(px - 18, py + 2), QPoint(px - 15, py - 7)}));
    dc.SetPixel(px, py, colour);
    dc.SetPixel(px + 1, py, colour);
    dc.SetPixel(px, py + 1, colour);
    dc.SelectObject(old);
}
