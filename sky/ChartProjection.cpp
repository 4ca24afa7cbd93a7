// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sky/ChartProjection.h"

#include <cmath>
#include <numbers>

// Converts sky angles to polar coordinates around the disc's centre and from there to a rounded
// point.
QPoint ChartProjection::Project(double azimuth, double elevation) const
{
    const double a = azimuth / 180.0 * std::numbers::pi;
    const double e = elevation / 180.0 * std::numbers::pi;
    // Elevation 0 gives Radius, 45 half of it and 90 zero.
    const double r = Radius - 2 * Radius * e / std::numbers::pi;
    // Azimuth 0 gives -90 degrees, which is up because y grows downwards; azimuth 90 gives -180,
    // the left.
    const double phi = -a - std::numbers::pi / 2;
    return QPoint(int(std::lround(Centre.x() + r * std::cos(phi))), int(std::lround(Centre.y() + r * std::sin(phi))));
}
