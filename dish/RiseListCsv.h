// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "language/InterfaceLanguage.h"
#include "text/CsvWriter.h"

#include <optional>
#include <string_view>

// The rise/set list as CSV: one row per list line as RISE_GET_LINE builds
// it. Dates become YYYY-MM-DD (years below 1 or above 9999 in the expanded
// form of ISO 8601, "-0500-12-25", "+10000-01-01"), times stay HH:MM, "-----" (no such event
// that day) an empty cell; an "immer ..." column fills both of its cells
// with its text ("immer hell"), and the moon's phase cell is then empty.
// Header cells, weekdays and "immer ..." texts in German or in English
// ("always light"); the line read is the engine's German one.
namespace RiseListCsv {

// The time columns name the list's zone (hours east of UTC):
// "Mondaufgang (UTC+1)".
CsvWriter::Row Header(double zone, InterfaceLanguage language);

// For a list whose offset changes: the time columns without an offset and
// a last column "Zeitzone" that names the offset of each row ("UTC+2"; on
// the day of a change both, "UTC+1/UTC+2": the times before the change in
// the first, those after it in the second).
CsvWriter::Row HeaderWithZoneColumn(InterfaceLanguage language);

// The row of one list line; none for a line that is not one (the list
// window's blank and footer lines).
std::optional<CsvWriter::Row> Row(std::string_view line, InterfaceLanguage language);

}
