// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sky/SkyPosition.h"

#include <QPoint>

// The chart's projection of the sky onto a disc centred at `Centre` with
// the horizon on the circle of `Radius` (logical units): the zenith in the
// centre, linear in elevation, north up and east on the left, as seen
// looking up.
struct ChartProjection
{
    QPoint Centre;
    int Radius = 0;

    // The point of an azimuth and elevation in degrees, rounded to whole units.
    QPoint Project(double azimuth, double elevation) const;
    QPoint Project(const SkyPosition &position) const { return Project(position.Azimuth, position.Elevation); }
};
