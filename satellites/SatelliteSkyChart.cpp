// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "satellites/SatelliteSkyChart.h"

#include "satellites/SatelliteSkyDrawing.h"

// Extends the steps of the base sky chart with one satellite. The base goes first in each: the
// satellite is drawn over the finished sky, and its mark joins the marks the chart has already
// gathered.
void SatelliteSkyChart::Calculate()
{
    SkyChart::Calculate();
    Satellite.Calculate(Latitude(), Longitude());
}

void SatelliteSkyChart::Draw(DeviceContext &dc, int x, int y, int r)
{
    SkyChart::Draw(dc, x, y, r);
    DrawSatellite(LastCanvas(dc), Satellite);
}

std::vector<ChartMark> SatelliteSkyChart::Marks(const ChartProjection &projection, const ChartLayers &layers) const
{
    std::vector<ChartMark> marks = SkyChart::Marks(projection, layers);
    Satellite.AddMark(projection, marks);
    return marks;
}
