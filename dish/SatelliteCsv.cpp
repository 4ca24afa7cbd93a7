// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dish/SatelliteCsv.h"

#include "text/DecimalText.h"
#include "text/Phrase.h"

#include <cmath>

namespace {

// West-positive angles: a negative one is east, as in the list.
std::string EastWest(double angle, InterfaceLanguage language)
{
    // Zero, the due-south direction included, takes the west word, since only angles below 0 count
    // as east.
    return angle < 0 ? Phrase(language, "Ost", "East") : Phrase(language, "West", "West");
}

}

namespace SatelliteCsv {

// Row fills its cells in this order, so a column added or moved here has to change there too.
CsvWriter::Row Header(InterfaceLanguage language)
{
    return {Phrase(language, "Name", "Name"),
            Phrase(language, "Position (°)", "Position (°)"),
            Phrase(language, "Position Ost/West", "Position east/west"),
            Phrase(language, "Richtung (°)", "Direction (°)"),
            Phrase(language, "Richtung Ost/West", "Direction east/west"),
            Phrase(language, "Höhe (°)", "Elevation (°)"),
            Phrase(language, "Entfernung (km)", "Distance (km)")};
}

CsvWriter::Row Row(const std::string &name, const SatelliteView &view, InterfaceLanguage language)
{
    // The sign survives only in the word: a longitude of -19.2 is written from 19.2 with "Ost" or
    // "East".
    CsvWriter::Row row{name, DecimalText(std::fabs(view.Longitude), 1), EastWest(view.Longitude, language)};
    if (view.Visible) {
        row.push_back(DecimalText(std::fabs(view.AzimuthFromSouth), 2));
        row.push_back(EastWest(view.AzimuthFromSouth, language));
        row.push_back(DecimalText(view.Elevation, 2));
        row.push_back(DecimalText(view.Distance, 2));
    } else {
        // Adds four empty cells to the three above, so the row keeps the header's seven columns.
        row.resize(7);
    }
    return row;
}

}
