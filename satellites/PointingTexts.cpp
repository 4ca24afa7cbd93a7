// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "satellites/PointingTexts.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

// Formats a satellite's direction and elevation with two decimals, and finds the column where
// values can start beside their labels.
QString DirectionText(double azimuth)
{
    const double fromSouth = azimuth - 180.0;
    // The word gives the side, so the sign is dropped: azimuth 200 leaves 20 and reads "20.00°
    // West".
    return QStringLiteral("%1°").arg(std::abs(fromSouth), 3, 'f', 2)
        + (fromSouth < 0 ? QCoreApplication::translate("PointingTexts", " Ost ")
                         : QCoreApplication::translate("PointingTexts", " West"));
}

QString ElevationText(double elevation)
{
    return QStringLiteral("%1°").arg(elevation, 3, 'f', 2);
}

int ValueColumnFor(const QStringList &labels, int column)
{
    // Starting from `column`, the result can only grow; an empty list returns it unchanged.
    for (const QString &label : labels)
        column = std::max(column, int(label.size()));
    return column;
}
