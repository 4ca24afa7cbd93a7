// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dish/OutageCsv.h"

#include "dish/DecimalText.h"

#include <cstdio>

namespace OutageCsv {

CsvWriter::Row Header(double zone)
{
    const std::string in = " (" + UtcOffsetText(zone) + ")";
    return {"Datum", "Beginn" + in, "Größte Annäherung" + in, "Ende" + in, "Kleinster Abstand (°)"};
}

CsvWriter::Row Row(const SunOutageDay &day)
{
    char date[24];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", day.Year, day.Month, day.Day);
    return {date, HourText(day.Start), HourText(day.Closest), HourText(day.End), DecimalText(day.Separation, 2)};
}

}
