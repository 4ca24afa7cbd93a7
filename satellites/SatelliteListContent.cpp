// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "satellites/SatelliteListContent.h"

#include "app/CoordinateTexts.h"
#include "app/Standort.h"
#include "dish/SatelliteView.h"
#include "satellites/SatelliteLine.h"

namespace SatelliteListContent
{

QStringList SatelliteLines(const std::vector<SatelliteListLine> &fileLines, const Standort &place)
{
    QStringList lines;
    for (const SatelliteListLine &line : fileLines)
        lines << FormatSatelliteLine(line.Entry, place);
    return lines;
}

QStringList PlaceLines(const Standort &place)
{
    return {
        QStringLiteral(" "),
        LongitudeLine(place.Laenge),
        LatitudeLine(place.Breite),
        PlaceNameLine(place.Ort),
    };
}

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
