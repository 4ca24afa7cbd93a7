// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dishsetup/PointingHorizon.h"

#include "horizon/HorizonCover.h"

#include <QCoreApplication>

namespace {

// Words the horizon's part of a dish pointing: how high the horizon stands in the satellite's
// direction and how far the lower edge of the beam clears it. The texts are translated in the
// context "PointingHorizon", which the marks around them must name too.
QString Translated(const char *text)
{
    return QCoreApplication::translate("PointingHorizon", text);
}

}

QStringList PointingHorizonLines(const DishPointing &pointing, const HorizonProfile &profile)
{
    // A flat profile or a satellite that is not visible gives an empty list, without even the
    // blank line that otherwise leads the text.
    if (profile.Flat() || !pointing.Satellite().Visible)
        return {};
    const double azimuth = pointing.Azimuth();
    const double clearance =
        BeamClearance(profile, azimuth, pointing.Satellite().Elevation, pointing.Request().Dish.Width());
    // The verdict uses the unrounded value: 0.04 is shown as 0.0° but counts as "frei", while
    // exactly 0 is "verdeckt".
    const QString verdict = clearance > 0 ? Translated(QT_TRANSLATE_NOOP("PointingHorizon", "frei"))
                                          : Translated(QT_TRANSLATE_NOOP("PointingHorizon", "verdeckt"));
    return {QStringLiteral(" "),
            Translated(QT_TRANSLATE_NOOP("PointingHorizon", "  Horizont des Standorts in Richtung %1°: %2° hoch"))
                .arg(azimuth, 0, 'f', 1)
                .arg(profile.AltitudeAt(azimuth), 0, 'f', 1),
            Translated(QT_TRANSLATE_NOOP("PointingHorizon", "  Unterer Rand der Keule über dem Horizont: %1° (%2)"))
                .arg(clearance, 0, 'f', 1)
                .arg(verdict)};
}
