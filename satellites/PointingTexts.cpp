// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "satellites/PointingTexts.h"

#include <cmath>

QString DirectionText(double azimuth)
{
    const double fromSouth = azimuth - 180.0;
    return QStringLiteral("%1°").arg(std::abs(fromSouth), 3, 'f', 2)
        + (fromSouth < 0 ? QStringLiteral(" Ost ") : QStringLiteral(" West"));
}

QString ElevationText(double elevation)
{
    return QStringLiteral("%1°").arg(elevation, 3, 'f', 2);
}
