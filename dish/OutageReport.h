// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dish/SunOutage.h"
#include "language/InterfaceLanguage.h"

#include <string>
#include <utility>
#include <vector>

// The text of a sun-outage result: a title, up to five header lines (the
// satellite with its direction and elevation, the place, the feed
// rotation, the beam, the column heads) and one line per outage day. Texts
// in UTF-8; angles with a decimal point and "°", directions as magnitudes
// with "Ost"/"West" as in the satellite list; in German or in English.
// By a region's clock the place line names the region and each day line
// ends with the offset of its times ("UTC+2").
class OutageReport
{
public:
    // Runs the search. Without a `satelliteName` or a `placeName` the title
    // names the satellite's position or the place's coordinates.
    OutageReport(const SunOutageRequest &request, const std::string &satelliteName, const std::string &placeName,
                 InterfaceLanguage language);

    // "Sonnenstörungen für <satellite> in <place> <year>".
    std::string Title() const;
    std::vector<std::string> HeaderLines() const;
    // One line per day; for no day one line that says why.
    std::vector<std::string> DayLines() const;

    const std::vector<SunOutageDay> &Days() const { return OutageDays; }
    // The report of these days instead of the search's (the search's days
    // less those a horizon profile covers).
    void KeepDays(std::vector<SunOutageDay> days) { OutageDays = std::move(days); }
    // Hours east of UTC of the days' times.
    double Zone() const { return Request.Zone; }

private:
    SunOutageRequest Request;
    SunOutage Search;
    std::vector<SunOutageDay> OutageDays;
    double FeedAngle;
    std::string SatelliteName;
    std::string PlaceName;
    InterfaceLanguage Language;
};
