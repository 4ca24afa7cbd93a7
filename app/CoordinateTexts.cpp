// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CoordinateTexts.h"

#include <QCoreApplication>

#include <cmath>
#include <numbers>

namespace
{
// Puts coordinates and time zones into words, and offers sine and cosine for angles in degrees.
// Longitudes are positive to the west and latitudes positive to the north; the number is printed
// without its sign and a word tells the side. The functions ending in Text give short forms cut at
// MaxText characters, those ending in Line put a label in front and are not cut. All words pass
// through Word, so they must be marked with the context "CoordinateTexts".
constexpr int MaxText = 99;

// |value| in fixed point with `decimals` places, at least `width` characters.
QString Magnitude(double value, int width, int decimals)
{
    // The width is a minimum, so long numbers are not cut. The decimal sign is a point in every
    // locale, since a plain %1 ignores it.
    return QString("%1").arg(std::abs(value), width, 'f', decimals);
}

// A word of the coordinate texts in the interface's language.
QString Word(const char *text)
{
    return QCoreApplication::translate("CoordinateTexts", text);
}
}

// With the German words, -13.4 and 52.5 give "13.40°Ost  und 52.50°Nord".
QString PositionText(double longitude, double latitude)
{
    const char *east = longitude < 0 ? QT_TRANSLATE_NOOP("CoordinateTexts", "°Ost ")
                                     : QT_TRANSLATE_NOOP("CoordinateTexts", "°West");
    const char *north = latitude < 0 ? QT_TRANSLATE_NOOP("CoordinateTexts", "°Süd ")
                                     : QT_TRANSLATE_NOOP("CoordinateTexts", "°Nord");
    return (Magnitude(longitude, 3, 2) + Word(east) + Word(QT_TRANSLATE_NOOP("CoordinateTexts", " und "))
            + Magnitude(latitude, 3, 2) + Word(north))
        .left(MaxText);
}

QString LongitudeText(double longitude)
{
    const char *side = longitude < 0 ? QT_TRANSLATE_NOOP("CoordinateTexts", "° Ost")
                                     : QT_TRANSLATE_NOOP("CoordinateTexts", "° West");
    return (Magnitude(longitude, 3, 2) + Word(side)).left(MaxText);
}

QString LatitudeText(double latitude)
{
    const char *side = latitude < 0 ? QT_TRANSLATE_NOOP("CoordinateTexts", "° Süd")
                                    : QT_TRANSLATE_NOOP("CoordinateTexts", "° Nord");
    return (Magnitude(latitude, 3, 2) + Word(side)).left(MaxText);
}

QString TimeZoneText(double zone)
{
    const char *sign = zone < 0 ? QT_TRANSLATE_NOOP("CoordinateTexts", "minus ")
                                : QT_TRANSLATE_NOOP("CoordinateTexts", "plus ");
    // The singular needs exactly one hour, in either direction: -1 gives "UTC minus 1.0 Stunde", 0
    // gives "UTC plus 0.0 Stunden".
    const char *unit = std::abs(zone) == 1.0 ? QT_TRANSLATE_NOOP("CoordinateTexts", " Stunde")
                                             : QT_TRANSLATE_NOOP("CoordinateTexts", " Stunden");
    return (Word(QT_TRANSLATE_NOOP("CoordinateTexts", "UTC ")) + Word(sign) + Magnitude(zone, 3, 1) + Word(unit))
        .left(MaxText);
}

QString ZoneLine(double zone)
{
    const double hours = std::fabs(zone);
    const char *sign = zone < 0 ? QT_TRANSLATE_NOOP("CoordinateTexts", "minus ")
                                : QT_TRANSLATE_NOOP("CoordinateTexts", "plus ");
    const char *unit = hours == 1.0 ? QT_TRANSLATE_NOOP("CoordinateTexts", " Stunde")
                                    : QT_TRANSLATE_NOOP("CoordinateTexts", " Stunden");
    return Word(QT_TRANSLATE_NOOP("CoordinateTexts", "  Zeitzone = UTC ")) + Word(sign)
        + QString::asprintf("%2.1f", hours) + Word(unit);
}

QString LongitudeLine(double longitude)
{
    // Zero counts as east here, whereas LongitudeText puts it west.
    const char *side = longitude > 0 ? QT_TRANSLATE_NOOP("CoordinateTexts", " West")
                                     : QT_TRANSLATE_NOOP("CoordinateTexts", " Ost");
    return Word(QT_TRANSLATE_NOOP("CoordinateTexts", "  Länge    = ")) + QString::asprintf("%4.2f", std::fabs(longitude))
        + Word(side);
}

QString LatitudeLine(double latitude)
{
    // Zero likewise falls to the south here.
    const char *side = latitude > 0 ? QT_TRANSLATE_NOOP("CoordinateTexts", " Nord")
                                    : QT_TRANSLATE_NOOP("CoordinateTexts", " Süd");
    return Word(QT_TRANSLATE_NOOP("CoordinateTexts", "  Breite   = ")) + QString::asprintf("%4.2f", std::fabs(latitude))
        + Word(side);
}

QString PlaceNameLine(const QString &name)
{
    return Word(QT_TRANSLATE_NOOP("CoordinateTexts", "  Ort      = ")) + name;
}

double SinDegrees(double angle)
{
    // std::sin expects radians: 30 becomes pi / 6, with sine 0.5.
    return std::sin(angle * std::numbers::pi / 180.0);
}

double CosDegrees(double angle)
{
    return std::cos(angle * std::numbers::pi / 180.0);
}
