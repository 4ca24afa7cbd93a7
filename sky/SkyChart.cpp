// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sky/SkyChart.h"

#include "platform/DeviceContext.h"
#include "sky/HorizonDrawing.h"
#include "sky/PlanetDrawing.h"
#include "sky/SkyDrawing.h"
#include "sky/StarMapDrawing.h"

// Draws the scene from back to front: the horizon disc, then the star map or the plain stars, the
// switched layers, the moon and last the sun, so later parts lie over earlier ones. Draw stores
// its centre and radius first, because LastCanvas and Project work from that stored projection.
void SkyChart::Draw(DeviceContext &dc, int x, int y, int r)
{
    LastDrawing = ChartProjection{QPoint(x, y), r};
    const ChartCanvas canvas = LastCanvas(dc);
    DrawHorizonDisc(canvas, Sun());
    if (StarMapDrawn())
        DrawStarMap(canvas, StarMap());
    else
        DrawStars(canvas, AllStars());
    DrawLayers(canvas);
    DrawMoon(canvas, Moon());
    DrawSun(canvas, Sun());
}

ChartCanvas SkyChart::LastCanvas(DeviceContext &dc) const
{
    // Whatever is not a raster display counts as a printer.
    const bool printer = dc.GetDeviceCaps(DeviceCap::Technology) != int(DeviceInfo::Technology::RasterDisplay);
    return ChartCanvas{dc, LastDrawing, printer};
}

void SkyChart::DrawLayers(const ChartCanvas &canvas) const
{
    if (ShownLayers.Planets)
        DrawPlanets(canvas, Planets());
    if (ShownLayers.Horizon)
        DrawHorizonProfile(canvas, Horizon().Profile());
    // The names come last of the layers, so planets and the horizon profile do not cover them.
    if (StarMapDrawn())
        DrawStarMapLabels(canvas, StarMap(), ShownLayers.Language);
}

void SkyChart::SetLayers(const ChartLayers &layers)
{
    ShownLayers = layers;
    // The scene gets the catalogue only while the star map is switched on, and null otherwise.
    UseStarCatalogue(layers.StarMapDrawn() ? layers.Stars : nullptr);
}

bool SkyChart::StarMapDrawn() const
{
    return ShownLayers.StarMapDrawn() && StarMap().Shown();
}

void SkyChart::Project(double azimuth, double elevation)
{
    Projected = LastDrawing.Project(azimuth, elevation);
}

QPoint SkyChart::ProjectOn(QPoint centre, int radius, double azimuth, double elevation)
{
    return ChartProjection{centre, radius}.Project(azimuth, elevation);
}

std::vector<ChartMark> SkyChart::Marks(QPoint centre, int radius) const
{
    return Marks(ChartProjection{centre, radius}, ShownLayers);
}
