// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "orbits/PassText.h"
#include "text/CsvWriter.h"

#include <string>
#include <vector>

// The pass list as files: CSV for spreadsheets and iCalendar for calendars.
namespace PassFiles
{
// The CSV header: "Satellit", "Beginn", "Kulmination", "Ende", "Höhe",
// "Azimut Beginn", "Azimut Kulmination", "Azimut Ende", "Helligkeit",
// "Sonnenlicht" (English in English).
CsvWriter::Row CsvHeader(InterfaceLanguage language);
// One pass: local date and time to the second, the culmination altitude
// with two decimals, azimuths from north with one.
CsvWriter::Row CsvRow(const NamedPass &pass, double zoneHours, InterfaceLanguage language);
std::string CsvText(const std::vector<NamedPass> &passes, double zoneHours, InterfaceLanguage language,
                    char separator);

// An iCalendar text (RFC 5545) with one event a pass, from its start to its
// end in UTC, stamped with the moment `stampJulianDate`; CR LF line ends,
// lines folded after 75 octets, text values escaped.
std::string CalendarText(const std::vector<NamedPass> &passes, double zoneHours, InterfaceLanguage language,
                         double stampJulianDate);

// A TEXT value of iCalendar: backslash, semicolon and comma escaped, line
// breaks as "\n".
std::string EscapedCalendarText(const std::string &text);
}
