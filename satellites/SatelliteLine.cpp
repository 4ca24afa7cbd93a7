// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "satellites/SatelliteLine.h"

#include "app/Standort.h"
#include "satellites/StrictNumber.h"
#include "sky/SatelliteSkyChart.h"

#include "kosmolib.h"

#include <cmath>

namespace {

constexpr int MaxLineLength = 100;
constexpr int NameColumnsEnd = 24;

QString Fixed(double value, int width, int decimals)
{
    return QStringLiteral("%1").arg(value, width, 'f', decimals);
}

// " Ost " for a negative (east) angle, else " West".
QString Side(double value)
{
    return value < 0 ? QStringLiteral(" Ost ") : QStringLiteral(" West");
}

QString PointingPart(const Standort &place, double longitude)
{
    SAT_SET_BREITE(place.Breite);
    SAT_SET_LAENGE(place.Laenge);
    SAT_SET_SAT(longitude);
    SAT_CALCULATE();
    if (!SatelliteSkyChart::CountsAsVisible(SAT_GET_EL()))
        return QStringLiteral("   Satellit ist nicht sichtbar");
    const double azimuth = SAT_GET_AZ();
    const double elevation = SAT_GET_EL();
    const double distance = SAT_GET_HOEHE();
    return Fixed(std::abs(azimuth), 6, 2) + QStringLiteral("°") + Side(azimuth) + QStringLiteral("  ")
        + Fixed(elevation, 5, 2) + QStringLiteral("°  ") + Fixed(distance, 7, 2) + QStringLiteral(" km");
}

}

QString FormatSatelliteLine(const QString &fileLine, const Standort &place)
{
    QString result = QStringLiteral("  ");
    const qsizetype tab = fileLine.lastIndexOf(QLatin1Char('\t'));
    if (tab < 0)
        return result;
    const std::optional<double> longitude = StrictNumber(QStringView(fileLine).mid(tab + 1));
    if (!longitude)
        return result;
    result += fileLine.left(tab);
    if (result.size() < NameColumnsEnd)
        result += QString(NameColumnsEnd - result.size(), QLatin1Char(' '));
    result += Fixed(std::abs(*longitude), 7, 1) + QStringLiteral("°") + Side(*longitude) + QStringLiteral(" | ");
    result += PointingPart(place, *longitude);
    return result.left(MaxLineLength);
}

QString SatelliteListHeader()
{
    return QStringLiteral("  Name des Satelliten      Position       Richtung     Höhe   Entfernung");
}
