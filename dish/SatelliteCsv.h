// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dish/SatelliteView.h"
#include "language/InterfaceLanguage.h"
#include "text/CsvWriter.h"

#include <string>

// The satellite list as CSV, one row per satellite with the values the
// list line shows: name, position and direction as magnitudes with their
// "Ost"/"West" word, elevation and distance. A satellite that is not
// visible has empty direction, elevation and distance cells. Header cells
// and direction words in German or in English.
namespace SatelliteCsv {

CsvWriter::Row Header(InterfaceLanguage language);

// `name` in UTF-8.
CsvWriter::Row Row(const std::string &name, const SatelliteView &view,
                   InterfaceLanguage language);

}
