// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "horizon/HorizonProfile.h"
#include "sky/SkyDrawing.h"

#include <QPolygon>

// The place's horizon profile on a chart: the band between the chart's
// horizon circle and the profile's edge, a dark silhouette on a screen, its
// outline on paper. Nothing for a flat profile; the parts of the profile
// below the level are not drawn (the chart ends at the horizon).
void DrawHorizonProfile(const ChartCanvas &canvas, const HorizonProfile &profile);

// The silhouette's outline: the edge from north through east round to
// north again, then back along the horizon circle.
QPolygon HorizonSilhouette(const ChartProjection &projection, const HorizonProfile &profile);
