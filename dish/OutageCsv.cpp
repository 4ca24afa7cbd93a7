// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dish/OutageCsv.h"

#include "dish/DecimalText.h"
#include "dish/Wording.h"

#include <cstdio>

namespace OutageCsv {

// Gives the heads for the five cells of Row, in the same order; a column added to one has to be
// added to the other. The zone goes into the three time columns alone.
CsvWriter::Row Header(double zone, InterfaceLanguage language)
{
    const std::string in = " (" + UtcOffsetText(zone) + ")";
    return {Wording(language, "Datum", "Date"), Wording(language, "Beginn", "Start") + in,
            Wording(language, "Größte Annäherung", "Closest approach") + in, Wording(language, "Ende", "End") + in,
            Wording(language, "Kleinster Abstand (°)", "Smallest separation (°)")};
}

CsvWriter::Row Row(const SunOutageDay &day)
{
    // A date such as "2026-03-05" takes ten characters and the terminator; snprintf cuts longer
    // text instead of writing past the array.
    char date[24];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", day.Year, day.Month, day.Day);
    return {date, HourText(day.Start), HourText(day.Closest), HourText(day.End), DecimalText(day.Separation, 2)};
}

}
