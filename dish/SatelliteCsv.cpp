// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dish/SatelliteCsv.h"

#include "dish/DecimalText.h"

#include <cmath>

namespace {

// West-positive angles: a negative one is east, as in the list.
std::string EastWest(double angle)
{
    return angle < 0 ? "Ost" : "West";
}

}

namespace SatelliteCsv {

CsvWriter::Row Header()
{
    return {"Name",      "Position (°)",      "Position Ost/West", "Richtung (°)",
            "Richtung Ost/West", "Höhe (°)", "Entfernung (km)"};
}

CsvWriter::Row Row(const std::string &name, const SatelliteView &view)
{
    CsvWriter::Row row{name, DecimalText(std::fabs(view.Longitude), 1), EastWest(view.Longitude)};
    if (view.Visible) {
        row.push_back(DecimalText(std::fabs(view.AzimuthFromSouth), 2));
        row.push_back(EastWest(view.AzimuthFromSouth));
        row.push_back(DecimalText(view.Elevation, 2));
        row.push_back(DecimalText(view.Distance, 2));
    } else {
        row.resize(7);
    }
    return row;
}

}
