// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dish/SatelliteCsv.h"

#include "dish/DecimalText.h"
#include "dish/Wording.h"

#include <cmath>

namespace {

// West-positive angles: a negative one is east, as in the list.
std::string EastWest(double angle, InterfaceLanguage language)
{
    // Zero gets the west word, since only an angle below zero counts as east.
    return angle < 0 ? Wording(language, "Ost", "East") : Wording(language, "West", "West");
}

}

namespace SatelliteCsv {

// The cell order has to match the order in which Row fills its cells, because nothing else ties
// the two together.
CsvWriter::Row Header(InterfaceLanguage language)
{
    return {Wording(language, "Name", "Name"),
            Wording(language, "Position (°)", "Position (°)"),
            Wording(language, "Position Ost/West", "Position east/west"),
            Wording(language, "Richtung (°)", "Direction (°)"),
            Wording(language, "Richtung Ost/West", "Direction east/west"),
            Wording(language, "Höhe (°)", "Elevation (°)"),
            Wording(language, "Entfernung (km)", "Distance (km)")};
}

CsvWriter::Row Row(const std::string &name, const SatelliteView &view, InterfaceLanguage language)
{
    // The sign moves into the word column: a longitude of -19.2 becomes the magnitude 19.2 with
    // "Ost" or "East".
    CsvWriter::Row row{name, DecimalText(std::fabs(view.Longitude), 1), EastWest(view.Longitude, language)};
    if (view.Visible) {
        row.push_back(DecimalText(std::fabs(view.AzimuthFromSouth), 2));
        row.push_back(EastWest(view.AzimuthFromSouth, language));
        row.push_back(DecimalText(view.Elevation, 2));
        row.push_back(DecimalText(view.Distance, 2));
    } else {
        // Three cells are filled by now; resizing appends four empty ones, so the row keeps the
        // header's seven columns. A new column changes this number too.
        row.resize(7);
    }
    return row;
}

}
