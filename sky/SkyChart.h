// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sky/ChartLayers.h"
#include "sky/SkyScene.h"

#include <QPoint>

#include <vector>

class DeviceContext;
struct ChartCanvas;

// One sky over one place at one moment (its scene, SkyScene), drawn as a
// circular all-sky chart: zenith in the centre, the horizon on the circle,
// north up and east on the left, as seen looking up. The layers shown over
// the sky of sun, moon and stars are those of its ChartLayers; a new chart
// shows none.
class SkyChart : public SkyScene
{
public:
    SkyChart() = default;

    // The layers drawn from now on; the star map's places are computed at
    // once when it is switched on.
    void SetLayers(const ChartLayers &layers);
    const ChartLayers &Layers() const { return ShownLayers; }
    // The star map is drawn in place of the engine's stars: switched on,
    // with its catalogue.
    bool StarMapDrawn() const;

    // Draws the chart centred at (x, y) with horizon radius r, in logical
    // units of `dc`; on a printer in black outlines.
    virtual void Draw(DeviceContext &dc, int x, int y, int r);

    // Projects an azimuth and elevation (degrees) with the centre and
    // radius of the last Draw.
    void Project(double azimuth, double elevation);
    // The same projection for a chart centred at `centre` with horizon
    // radius `radius`, without storing it.
    static QPoint ProjectOn(QPoint centre, int radius, double azimuth, double elevation);
    int ProjX() const { return Projected.x(); }
    int ProjY() const { return Projected.y(); }

    // The marks a tooltip names for the chart drawn at `centre` with
    // radius `radius`, for the layers shown.
    std::vector<ChartMark> Marks(QPoint centre, int radius) const;
    using SkyScene::Marks;

protected:
    // Where the last Draw drew on `dc`, for what a derived chart adds.
    ChartCanvas LastCanvas(DeviceContext &dc) const;

private:
    // The layers drawn between the stars and the moon: the planets, then
    // the star map's names and compass points.
    void DrawLayers(const ChartCanvas &canvas) const;

    ChartLayers ShownLayers;
    ChartProjection LastDrawing;
    QPoint Projected;
};
