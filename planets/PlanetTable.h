// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "planets/PlanetDay.h"
#include "planets/PlanetNight.h"
#include "planets/PlanetSky.h"
#include "text/CsvWriter.h"

#include <array>
#include <string>
#include <vector>

// What the planet table shows of one planet.
struct PlanetRow
{
    PlanetPlace Place;
    PlanetDay Day;
    PlanetNight Night;
};

// The planet table of one place and moment: "what is up tonight".
struct PlanetTable
{
    // False for a date outside 1.1.1000 .. 31.12.3000, the years of the
    // planetary theory: then no row is computed and the table says so.
    bool InModelYears = false;
    // The local date, time of day (decimal hours) and zone (hours east)
    // the table was computed for.
    int Day = 1, Month = 1, Year = 2000;
    double Hours = 0.0, Zone = 0.0;
    std::array<PlanetRow, AllPlanets.size()> Rows{};
};

// Local date, time of day (decimal hours) and zone (hours east); the night
// verdicts count a planet as seen only above the place's horizon profile.
PlanetTable ComputePlanetTable(const Observer &observer, int day, int month, int year, double hours, double zone,
                               const HorizonProfile &horizon = {});

// The table as text lines (UTF-8) of at most 72 characters, so that a
// printed page holds them: a header line and two lines per planet (the
// values, then the verdict for the night under the direction), or the
// lines, none longer than 60 characters, saying that the date lies outside
// the theory's years.
std::vector<std::string> PlanetTableLines(const PlanetTable &table,
                                          InterfaceLanguage language);

// The same as CSV, begun as the program's other lists: a header row whose
// first cells are the date, the time of day and the place, and whose time
// cells name the zone ("Aufgang (UTC+1)"), then one row per planet (empty
// cells for events that do not happen that day); nothing but the header
// outside the theory's years.
CsvWriter PlanetTableCsv(const PlanetTable &table, const std::string &placeName, InterfaceLanguage language,
                         char separator);

// The table's direction: an azimuth from north with its compass point,
// "250.4° (WSW)", "73.0° (ONO)"; English "73.0° (ENE)".
std::string CompassDirectionText(double azimuth, InterfaceLanguage language);

// The direction in the sky charts' form, degrees from south: "73.27° West",
// "3.79° Ost " (east of south, padded to the width of "West"); "3.79° East".
std::string PlanetDirectionText(double azimuth, InterfaceLanguage language);
