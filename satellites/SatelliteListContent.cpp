// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "satellites/SatelliteListContent.h"

#include "app/CoordinateTexts.h"
#include "app/Standort.h"
#include "dish/SatelliteListEntry.h"
#include "dish/SatelliteView.h"
#include "satellites/SatelliteLine.h"

namespace SatelliteListContent
{

QStringList SatelliteLines(const QStringList &fileLines, const Standort &place)
{
    QStringList lines;
    for (const QString &line : fileLines)
        lines << FormatSatelliteLine(line, place);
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

int FirstVisibleLine(const QStringList &fileLines, const Standort &place)
{
    for (qsizetype i = 0; i < fileLines.size(); ++i) {
        const std::optional<SatelliteListEntry> entry = SatelliteListEntry::Read(fileLines[i].toStdString());
        if (entry && SatelliteView::Compute(place.Breite, place.Laenge, entry->Longitude).Visible)
            return int(i);
    }
    return -1;
}

}
