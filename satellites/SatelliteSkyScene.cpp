// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "satellites/SatelliteSkyScene.h"

#include "dish/SatelliteView.h"
#include "sky/MarkTexts.h"

#include <QCoreApplication>

void SatelliteSkyScene::Calculate(double latitude, double longitude)
{
    const SatelliteView view = SatelliteView::Compute(latitude, longitude, OrbitLongitude);
    // The engine counts the direction from south; the chart from north.
    Where.Azimuth = view.AzimuthFromSouth + 180.0;
    Where.Elevation = view.Elevation;
    Seen = view.Visible;
}

void SatelliteSkyScene::AddMark(const ChartProjection &projection, std::vector<ChartMark> &marks) const
{
    if (!Seen)
        return;
    const QString name = Name.isEmpty() ? QCoreApplication::translate("SatelliteSkyChart", "Satellit") : Name;
    marks.push_back({projection.Project(Where), StarMarkText(name, Where.Azimuth, Where.Elevation)});
}
