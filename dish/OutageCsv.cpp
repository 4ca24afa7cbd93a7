// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dish/OutageCsv.h"

#include "text/DecimalText.h"
#include "text/Phrase.h"

#include <cstdio>

namespace OutageCsv {

CsvWriter::Row Header(double zone, InterfaceLanguage language)
{
    const std::string in = " (" + UtcOffsetText(zone) + ")";
    return {Phrase(language, "Datum", "Date"), Phrase(language, "Beginn", "Start") + in,
            Phrase(language, "Größte Annäherung", "Closest approach") + in, Phrase(language, "Ende", "End") + in,
            Phrase(language, "Kleinster Abstand (°)", "Smallest separation (°)")};
}

CsvWriter::Row Row(const SunOutageDay &day)
{
    char date[24];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", day.Year, day.Month, day.Day);
    return {date, HourText(day.Start), HourText(day.Closest), HourText(day.End), DecimalText(day.Separation, 2)};
}

}
