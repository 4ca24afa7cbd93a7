// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dish/SunOutage.h"
#include "language/InterfaceLanguage.h"
#include "text/CsvWriter.h"

#include <vector>

// The sun outages as CSV, one row per day: date YYYY-MM-DD, the local
// times of start, closest approach and end as HH:MM, and the smallest
// separation in degrees.
namespace OutageCsv {

// The time columns name the zone of the times (hours east of UTC):
// "Beginn (UTC+1)"; the cells in German or in English.
CsvWriter::Row Header(double zone, InterfaceLanguage language);
CsvWriter::Row Row(const SunOutageDay &day);

// Header and rows of the days. By a region's clock the heads name the
// offset the days share, and where it differs between them a last column
// "Zeitzone" names each row's ("UTC+2"); in a fixed zone as Header(zone)
// and Row.
std::vector<CsvWriter::Row> Table(const std::vector<SunOutageDay> &days, double zone, InterfaceLanguage language);

}
