// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "language/InterfaceLanguage.h"
#include "planets/Planet.h"

#include <array>
#include <string>
#include <string_view>

// Every word and phrase of the planet texts in one language (UTF-8). This
// library has no Qt and so no translation catalogue: its English lives here
// beside the German it is written in.
struct PlanetPhrases
{
    std::array<std::string_view, AllPlanets.size()> PlanetNames;
    // North, north-east, ..., north-west: the eight points of the compass.
    std::array<std::string_view, 8> CompassWords;
    // N, NNE, ..., NNW: the sixteen points as abbreviations.
    std::array<std::string_view, 16> CompassPoints;
    // The night's verdicts; the first, second and fourth go before a
    // compass word.
    std::string_view Evening, Morning, AllNight, Night, NearSun, BelowHorizon, NoDarkness;
    // "ab 20 Uhr", "bis Mitternacht im Westen": before a clock time, and
    // between it and a compass word.
    std::string_view From, Until, InThe;
    // A day without crossing: rising and setting cells say it together.
    std::string_view Always, Never, Visible;
    // The side of south and of the sun.
    std::string_view East, West;
    // The text line's header cells, then the CSV's header cells: the
    // moment's and the place's, the planet's, and those of the three
    // times of the day, which the zone follows.
    std::array<std::string_view, 9> LineHeader;
    std::array<std::string_view, 3> CsvMomentHeader;
    std::array<std::string_view, 11> CsvHeader;
    // Outside the years of the planetary theory, in two lines.
    std::array<std::string_view, 2> OutsideModel;
};

const PlanetPhrases &PlanetPhrasesIn(InterfaceLanguage language);

// A whole clock hour 0 .. 23 as a verdict says it: "Mitternacht", "20 Uhr";
// "midnight", "20:00".
std::string ClockText(int hour, InterfaceLanguage language);
