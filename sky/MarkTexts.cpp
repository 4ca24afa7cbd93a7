// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sky/MarkTexts.h"

#include "app/CoordinateTexts.h"
#include "planets/PlanetTable.h"
#include "platform/InterfaceTexts.h"

#include <QCoreApplication>

#include <cmath>
#include <numbers>

namespace {

// Builds the tooltip texts of the bodies on the sky chart and finds the one belonging to a point.
// Stars and bodies share a line of altitude and direction, to which bodies add a magnitude. The
// moon's magnitude is worked out from its angle to the sun.
QString ElevationText(double elevation)
{
    return QStringLiteral("%1°").arg(elevation, 0, 'f', 2);
}

QString PlaceLine(double azimuth, double elevation)
{
    return QCoreApplication::translate("MarkTexts", "Höhe %1, Richtung %2")
        .arg(ElevationText(elevation),
             QString::fromStdString(PlanetDirectionText(azimuth, ShownLanguage())).trimmed());
}

// The angle between two places of right ascension (hours) and declination.
double Separation(double ra1, double dec1, double ra2, double dec2)
{
    // The law of cosines on the sphere; an hour of right ascension is 15 degrees. Rounding can
    // carry c just past 1 or -1, where acos gives no number, hence the clamp.
    const double c = SinDegrees(dec1) * SinDegrees(dec2)
                     + CosDegrees(dec1) * CosDegrees(dec2) * CosDegrees((ra1 - ra2) * 15.0);
    return std::acos(std::clamp(c, -1.0, 1.0)) * 180.0 / std::numbers::pi;
}

}

QString StarMarkText(const QString &name, double azimuth, double elevation)
{
    return name + QLatin1Char('\n') + PlaceLine(azimuth, elevation);
}

QString BodyMarkText(const QString &name, double azimuth, double elevation, double magnitude)
{
    return name + QLatin1Char('\n') + PlaceLine(azimuth, elevation)
           + QLatin1Char('\n') + QCoreApplication::translate("MarkTexts", "Helligkeit %1 mag").arg(magnitude, 0, 'f', 1);
}

double MoonMagnitude(const ChartSun &sun, const ChartMoon &moon)
{
    const double phase =
        180.0 - Separation(sun.RightAscension, sun.Declination, moon.RightAscension, moon.Declination);
    // At full moon the phase is 0 and the result -12.73; at a quarter it is 90, which gives about
    // -10.13.
    return -12.73 + 0.026 * std::fabs(phase) + 4e-9 * std::pow(phase, 4);
}

std::optional<QString> MarkTextAt(const std::vector<ChartMark> &marks, QPoint point, int reach)
{
    std::optional<QString> found;
    // Squares are compared, so no root is needed: with a reach of 5, a mark 3 across and 4 down
    // has 25 and still counts.
    int best = reach * reach;
    for (const ChartMark &mark : marks) {
        const QPoint d = mark.Where - point;
        const int distance = d.x() * d.x() + d.y() * d.y();
        if (distance <= best) {
            best = distance;
            found = mark.Text;
        }
    }
    return found;
}
