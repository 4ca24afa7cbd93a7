// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sky/HorizonDrawing.h"

#include "platform/DeviceContext.h"

#include <algorithm>
#include <vector>

namespace {

// Builds a closed polygon from a horizon profile and paints it on the chart. The profile's edge is
// sampled, projected point by point and closed by a return along the horizon circle.
const QColor Silhouette(32, 36, 32);

// Every half degree, and both points of each vertical edge, so that the
// profile's corners are where it has them.
std::vector<HorizonPoint> EdgePoints(const HorizonProfile &profile)
{
    std::vector<HorizonPoint> edge;
    std::size_t next = 0;
    const std::vector<HorizonPoint> &points = profile.Points();
    for (int step = 0; step <= 720; ++step) {
        const double azimuth = step / 2.0;
        // Needs the profile's points in ascending azimuth, as `next` never goes back. A point at
        // 10.3 lands between the samples for 10.0 and 10.5.
        for (; next < points.size() && points[next].Azimuth <= azimuth; ++next)
            edge.push_back(points[next]);
        edge.push_back({azimuth, profile.AltitudeAt(azimuth)});
    }
    return edge;
}

}

QPolygon HorizonSilhouette(const ChartProjection &projection, const HorizonProfile &profile)
{
    QPolygon outline;
    // Altitudes below zero are raised to the horizon circle, where the outline meets its return
    // path and encloses no area.
    for (const HorizonPoint &point : EdgePoints(profile))
        outline << projection.Project(point.Azimuth, std::max(0.0, point.Altitude));
    for (int step = 720; step >= 0; --step)
        outline << projection.Project(step / 2.0, 0);
    return outline;
}

void DrawHorizonProfile(const ChartCanvas &canvas, const HorizonProfile &profile)
{
    if (profile.Flat() || profile.Highest() <= 0)
        return;
    DeviceContext &dc = canvas.DC;
    // The old brush and pen are put back after the polygon, so later drawing on the same device
    // context is unaffected.
    const Brush oldBrush = dc.SelectObject(canvas.Printer ? Brush::Hollow() : Brush::Solid(Silhouette));
    const Pen oldPen = dc.SelectObject(canvas.Printer ? Pen::Black() : Pen::Hollow());
    dc.Polygon(HorizonSilhouette(canvas.Projection, profile));
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
}
