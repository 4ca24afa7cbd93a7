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
    // False outside the years of the planetary theory: then no row is
    // computed and the table says so.
    bool InModelYears = false;
    std::array<PlanetRow, AllPlanets.size()> Rows{};
};

// Local date, time of day (decimal hours) and zone (hours east).
PlanetTable ComputePlanetTable(const Observer &observer, int day, int month, int year, double hours, double zone);

// The table as text lines (UTF-8) of at most 75 characters, so that a
// printed page holds them: a header line and two lines per planet (the
// values, then the verdict for the night under the direction), or the one
// line saying that the moment lies outside the theory's years.
std::vector<std::string> PlanetTableLines(const PlanetTable &table,
                                          InterfaceLanguage language);

// The same as CSV: a header row and one row per planet (empty cells for
// events that do not happen that day), nothing but the header outside the
// theory's years.
CsvWriter PlanetTableCsv(const PlanetTable &table, InterfaceLanguage language, char separator);

// The direction in the program's form, degrees from south: "73.27° West",
// "3.79° Ost " (east of south, padded to the width of "West"); "3.79° East".
std::string PlanetDirectionText(double azimuth, InterfaceLanguage language);
