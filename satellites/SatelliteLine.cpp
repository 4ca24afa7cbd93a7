// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "satellites/SatelliteLine.h"

#include "app/Standort.h"
#include "dish/SatelliteView.h"

#include <QCoreApplication>
#include <cmath>

namespace {

// Builds one row of the satellite list from a file entry: the name, the orbital position and then
// the pointing values SatelliteView computes for the place. Angles are printed as absolute values,
// because their sign is told by Ost or West.
constexpr int MaxLineLength = 100;
constexpr int NameColumnsEnd = 24;

QString Fixed(double value, int width, int decimals)
{
    return QStringLiteral("%1").arg(value, width, 'f', decimals);
}

// " Ost " for a negative (east) angle, else " West".
QString Side(double value)
{
    return value < 0 ? QCoreApplication::translate("SatelliteLine", " Ost ")
                     : QCoreApplication::translate("SatelliteLine", " West");
}

QString PointingPart(const SatelliteView &view)
{
    if (!view.Visible)
        return QCoreApplication::translate("SatelliteLine", "   Satellit ist nicht sichtbar");
    // An azimuth from south of -12.5 gives " 12.50° Ost ". The elevation keeps its sign, having no
    // side to express it.
    return Fixed(std::abs(view.AzimuthFromSouth), 6, 2) + QStringLiteral("°") + Side(view.AzimuthFromSouth)
        + QStringLiteral("  ") + Fixed(view.Elevation, 5, 2) + QStringLiteral("°  ") + Fixed(view.Distance, 7, 2)
        + QStringLiteral(" km");
}

}

QString FormatSatelliteLine(const std::optional<SatelliteListEntry> &entry, const Standort &place)
{
    QString result = QStringLiteral("  ");
    if (!entry)
        return result;
    const SatelliteView view = SatelliteView::Compute(place.Breite, place.Laenge, entry->Longitude);
    result += QString::fromStdString(entry->Name);
    // The two leading blanks count towards the column: a name of 10 characters makes 12, so 12
    // blanks follow. A name over 22 characters moves the rest to the right.
    if (result.size() < NameColumnsEnd)
        result += QString(NameColumnsEnd - result.size(), QLatin1Char(' '));
    result += Fixed(std::abs(view.Longitude), 7, 1) + QStringLiteral("°") + Side(view.Longitude) + QStringLiteral(" | ");
    result += PointingPart(view);
    return result.left(MaxLineLength);
}

QString SatelliteListHeader()
{
    return QCoreApplication::translate("SatelliteLine",
                                       "  Name des Satelliten      Position       Richtung     Höhe   Entfernung");
}
