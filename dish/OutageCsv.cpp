// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dish/OutageCsv.h"

#include "text/DecimalText.h"
#include "text/Phrase.h"

#include <cstdio>

namespace OutageCsv {

namespace {

// The suffix goes to the three time heads only, as the date and the separation have no zone. An
// empty one leaves the heads bare for the table with a zone column.
CsvWriter::Row HeaderNaming(const std::string &in, InterfaceLanguage language)
{
    return {Phrase(language, "Datum", "Date"), Phrase(language, "Beginn", "Start") + in,
            Phrase(language, "Größte Annäherung", "Closest approach") + in, Phrase(language, "Ende", "End") + in,
            Phrase(language, "Kleinster Abstand (°)", "Smallest separation (°)")};
}

// Comparing with the first day is enough: if no day differs from it, they all agree. An empty list
// returns false without reaching front().
bool ZoneChanges(const std::vector<SunOutageDay> &days)
{
    for (const SunOutageDay &day : days) {
        if (day.ClockZone != days.front().ClockZone)
            return true;
    }
    return false;
}

}

CsvWriter::Row Header(double zone, InterfaceLanguage language)
{
    return HeaderNaming(" (" + UtcOffsetText(zone) + ")", language);
}

CsvWriter::Row Row(const SunOutageDay &day)
{
    char date[24];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", day.Year, day.Month, day.Day);
    return {date, HourText(day.Start), HourText(day.Closest), HourText(day.End), DecimalText(day.Separation, 2)};
}

}

namespace OutageCsv {

std::vector<CsvWriter::Row> Table(const std::vector<SunOutageDay> &days, double zone, InterfaceLanguage language)
{
    // The first day decides whether the times follow a region's clock; an empty list counts as a
    // fixed zone.
    const bool byClock = !days.empty() && days.front().ClockZone;
    std::vector<CsvWriter::Row> rows;
    // One offset holds for the whole table, so it stands in the heads and the rows keep five
    // cells.
    if (!byClock || !ZoneChanges(days)) {
        rows.push_back(Header(byClock ? *days.front().ClockZone : zone, language));
        for (const SunOutageDay &day : days)
            rows.push_back(Row(day));
        return rows;
    }
    // Here the offsets differ, as when some days are at UTC+1 and others at UTC+2, so each row
    // names its own in a sixth cell.
    rows.push_back(HeaderNaming(std::string(), language));
    rows.back().push_back(Phrase(language, "Zeitzone", "Time zone"));
    for (const SunOutageDay &day : days) {
        rows.push_back(Row(day));
        // A day without an offset still gets an empty cell, which keeps the row as long as the
        // header.
        rows.back().push_back(day.ClockZone ? UtcOffsetText(*day.ClockZone) : std::string());
    }
    return rows;
}

}
