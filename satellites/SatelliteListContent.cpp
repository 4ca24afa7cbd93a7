// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "satellites/SatelliteListContent.h"

#include "app/CoordinateTexts.h"
#include "app/Standort.h"
#include "dish/SatelliteView.h"
#include "horizon/HorizonCover.h"
#include "satellites/SatelliteLine.h"

#include <QCoreApplication>

namespace SatelliteListContent
{

// Produces the text lines of the satellite list window and judges which satellites a place can
// see. A file line without a satellite still gives a list line, so an index into the file lines is
// also the row in the list.
QStringList SatelliteLines(const std::vector<SatelliteListLine> &fileLines, const Standort &place,
                           const HorizonProfile &profile)
{
    QStringList lines;
    for (const SatelliteListLine &line : fileLines) {
        QString text = FormatSatelliteLine(line.Entry, place);
        // The flat profile is tested first, which spares computing the satellite's view a second
        // time.
        if (!profile.Flat() && line.Entry && SatelliteBehindProfile(*line.Entry, place, profile))
            text += QCoreApplication::translate("SatelliteListContent", "  verdeckt");
        lines << text;
    }
    return lines;
}

bool SatelliteBehindProfile(const SatelliteListEntry &entry, const Standort &place, const HorizonProfile &profile)
{
    const SatelliteView view = SatelliteView::Compute(place.Breite, place.Laenge, entry.Longitude);
    // A satellite below the plain horizon is not called covered; its line already says that it is
    // not visible.
    return view.Visible && Behind(profile, view.Direction.Azimuth, view.Elevation);
}

QStringList PlaceLines(const Standort &place, const HorizonProfile &profile)
{
    QStringList lines{
        QStringLiteral(" "),
        LongitudeLine(place.Laenge),
        LatitudeLine(place.Breite),
        PlaceNameLine(place.Ort),
    };
    if (!profile.Flat())
        lines << QCoreApplication::translate("SatelliteListContent", "  Horizont = Profil des Standorts; verdeckt: hinter dem Profil");
    return lines;
}

// The horizon profile plays no part here: a satellite marked as covered by it still counts. Index
// 0 is a valid find, which is why none is -1.
int FirstVisibleLine(const std::vector<SatelliteListLine> &fileLines, const Standort &place)
{
    for (std::size_t i = 0; i < fileLines.size(); ++i) {
        const std::optional<SatelliteListEntry> &entry = fileLines[i].Entry;
        if (entry && SatelliteView::Compute(place.Breite, place.Laenge, entry->Longitude).Visible)
            return int(i);
    }
    return -1;
}

}
