// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "satellites/SatelliteListContent.h"

#include "app/Standort.h"
#include "dish/SatelliteView.h"
#include "satellites/SatelliteLine.h"

#include <QCoreApplication>
#include <cmath>

namespace {

// A text of the place lines in the interface's language.
QString Say(const char *text)
{
    return QCoreApplication::translate("SatelliteListContent", text);
}

QString Magnitude(double value)
{
    return QStringLiteral("%1").arg(std::abs(value), 4, 'f', 2);
}

}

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
        Say(QT_TRANSLATE_NOOP("SatelliteListContent", "  Länge    = ")) + Magnitude(place.Laenge)
            + Say(place.Laenge > 0 ? QT_TRANSLATE_NOOP("SatelliteListContent", " West")
                                   : QT_TRANSLATE_NOOP("SatelliteListContent", " Ost")),
        Say(QT_TRANSLATE_NOOP("SatelliteListContent", "  Breite   = ")) + Magnitude(place.Breite)
            + Say(place.Breite > 0 ? QT_TRANSLATE_NOOP("SatelliteListContent", " Nord")
                                   : QT_TRANSLATE_NOOP("SatelliteListContent", " Süd")),
        Say(QT_TRANSLATE_NOOP("SatelliteListContent", "  Ort      = ")) + place.Ort,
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
