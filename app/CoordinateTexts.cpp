// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CoordinateTexts.h"

#include <cmath>
#include <numbers>

namespace
{
constexpr int MaxText = 99;

// |value| in fixed point with `decimals` places, at least `width` characters.
QString Magnitude(double value, int width, int decimals)
{
    return QString("%1").arg(std::abs(value), width, 'f', decimals);
}
}

QString PositionText(double longitude, double latitude)
{
    return (Magnitude(longitude, 3, 2) + (longitude < 0 ? "°Ost " : "°West") + " und " + Magnitude(latitude, 3, 2)
            + (latitude < 0 ? "°Süd " : "°Nord"))
        .left(MaxText);
}

QString LongitudeText(double longitude)
{
    return (Magnitude(longitude, 3, 2) + (longitude < 0 ? "° Ost" : "° West")).left(MaxText);
}

QString LatitudeText(double latitude)
{
    return (Magnitude(latitude, 3, 2) + (latitude < 0 ? "° Süd" : "° Nord")).left(MaxText);
}

QString TimeZoneText(double zone)
{
    return (QString("UTC ") + (zone < 0 ? "minus " : "plus ") + Magnitude(zone, 3, 1)
            + (std::abs(zone) == 1.0 ? " Stunde" : " Stunden"))
        .left(MaxText);
}

double SinDegrees(double angle)
{
    return std::sin(angle * std::numbers::pi / 180.0);
}

double CosDegrees(double angle)
{
    return std::cos(angle * std::numbers::pi / 180.0);
}
