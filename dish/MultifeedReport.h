// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dish/DishBeam.h"
#include "dish/Multifeed.h"
#include "language/InterfaceLanguage.h"
#include "orbits/SatelliteListEntry.h"
#include "text/CsvWriter.h"

#include <string>
#include <vector>

// What a multifeed dish needs for its second and third satellite beside the
// one in its focus: the angle between them as seen from the place, the
// offset of each further feed in millimetres and its side seen from behind
// the dish, the elevation difference and a rough expected loss with its
// assumption. UTF-8, in German or in English.
struct MultifeedSetup
{
    double Latitude = 0;
    double Longitude = 0;                    // west positive
    std::vector<SatelliteListEntry> Satellites; // the first in the focus, then one or two more
    DishBeam Dish;
    double FocalLength = 0;                  // cm; 0: the common offset dish's
};

class MultifeedReport
{
public:
    MultifeedReport(const MultifeedSetup &setup, const std::string &placeName, InterfaceLanguage language);

    // "Multifeed für <satellites> in <place>".
    std::string Title() const;
    std::vector<std::string> Lines() const;
    // A header row and one row a further feed.
    CsvWriter Csv(char separator) const;
    InterfaceLanguage ReportLanguage() const { return Language; }

private:
    MultifeedRequest RequestFor(const SatelliteListEntry &second) const;
    std::string SatelliteText(const SatelliteListEntry &satellite) const;
    std::vector<std::string> FeedLines(const SatelliteListEntry &second) const;

    MultifeedSetup Setup;
    std::string PlaceName;
    InterfaceLanguage Language;
};
