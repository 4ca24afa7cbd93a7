// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dish/PointingHorizon.h"

#include "horizon/HorizonCover.h"
#include "text/DecimalText.h"
#include "text/Phrase.h"

// Tells whether the horizon of a place leaves the dish's beam free. A flat profile or an invisible
// satellite ends it early with an empty list, so a caller can append the result unchecked.
// Otherwise the clearance follows from azimuth, elevation and beam width, and its sign picks the
// verdict.
std::vector<std::string> PointingHorizonLines(const DishPointing &pointing, const HorizonProfile &profile,
                                              InterfaceLanguage language)
{
    if (profile.Flat() || !pointing.Satellite().Visible)
        return {};
    const double azimuth = pointing.Azimuth();
    const double clearance =
        BeamClearance(profile, azimuth, pointing.Satellite().Elevation, pointing.Request().Dish.Width());
    // Exactly 0 counts as hidden. The unrounded clearance decides, so 0.04 is clear although its
    // line shows 0.0°.
    const std::string verdict = clearance > 0 ? Phrase(language, "frei", "clear") : Phrase(language, "verdeckt", "hidden");
    return {" ",
            Phrase(language, "  Horizont des Standorts in Richtung ", "  Horizon of the location in direction ")
                + DecimalText(azimuth, 1) + Phrase(language, "°: ", "°: ") + DecimalText(profile.AltitudeAt(azimuth), 1)
                + Phrase(language, "° hoch", "° high"),
            Phrase(language, "  Unterer Rand der Keule über dem Horizont: ", "  Lower edge of the beam above the horizon: ")
                + DecimalText(clearance, 1) + "° (" + verdict + ")"};
}
