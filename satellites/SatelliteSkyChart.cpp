// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "satellites/SatelliteSkyChart.h"

#include "dish/SatelliteView.h"
#include "platform/DeviceContext.h"
#include "sky/MarkTexts.h"

#include <QCoreApplication>
#include <QPolygon>

// Puts one satellite on top of the sky chart of the base class. Calculate turns the place and the
// stored orbital longitude into a pointing and a visibility flag, which Draw and Marks then only
// read. It has to run again after the longitude is set, as the setter computes nothing. In each of
// the three methods the base chart does its part first.
void SatelliteSkyChart::Calculate()
{
    SkyChart::Calculate();
    const SatelliteView view = SatelliteView::Compute(Latitude(), Longitude(), OrbitLongitude);
    // The engine counts the direction from south; the chart from north.
    Azimuth = view.AzimuthFromSouth + 180.0;
    Elevation = view.Elevation;
    Visible = view.Visible;
}

void SatelliteSkyChart::Draw(DeviceContext &dc, int x, int y, int r)
{
    SkyChart::Draw(dc, x, y, r);
    const QColor colour = dc.IsPrinter() ? QColor(0, 0, 0) : QColor(255, 255, 0);
    Project(Azimuth, Elevation);
    if (!Visible)
        return;
    const int px = ProjX();
    const int py = ProjY();
    const Brush old = dc.SelectObject(Brush::Solid(QColor(255, 0, 0)));
    // The flag's tip stays 3 units left of the satellite and its body reaches from there to 18
    // units left, so it does not cover the three pixels set next.
    dc.Polygon(QPolygon({QPoint(px - 3, py), QPoint(px - 18, py + 2), QPoint(px - 15, py - 7)}));
    dc.SetPixel(px, py, colour);
    dc.SetPixel(px + 1, py, colour);
    dc.SetPixel(px, py + 1, colour);
    dc.SelectObject(old);
}

std::vector<ChartMark> SatelliteSkyChart::Marks(QPoint centre, int radius) const
{
    std::vector<ChartMark> marks = SkyChart::Marks(centre, radius);
    // A satellite without a name is marked with the translated word for satellite.
    if (Visible)
        marks.push_back({ProjectOn(centre, radius, Azimuth, Elevation),
                         StarMarkText(Name.isEmpty() ? QCoreApplication::translate("SatelliteSkyChart", "Satellit") : Name, Azimuth, Elevation)});
    return marks;
}
