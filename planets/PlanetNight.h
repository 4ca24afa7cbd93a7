// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "horizon/HorizonProfile.h"

#include "planets/Planet.h"
#include "planets/PlanetSky.h"

#include <string>

// When a planet can be seen in the coming night, judged from its altitude
// while the sun stands lower than 6 degrees below the horizon.
struct PlanetNight
{
    enum class Verdict {
        Evening,      // "abends im Westen": seen at dusk, gone before the middle of the night
        Morning,      // "morgens im Osten": seen at dawn, up only in the night's last part
        AllNight,     // "die ganze Nacht": seen from dusk to dawn
        AllNightFrom, // "die ganze Nacht ab 20 Uhr": comes into sight before midnight, seen until dawn
        From,         // "ab Mitternacht im Osten", "ab 1 Uhr im Osten": from then until dawn
        Until,        // "bis 3 Uhr im Westen": from dusk until then
        Night,        // "nachts im Süden": comes into sight after dusk, gone before dawn
        NearSun,      // "nicht zu sehen, zu nah an der Sonne"
        BelowHorizon, // "unter dem Horizont"
        NoDarkness,   // "keine dunkle Nacht": the sun never sinks so low
    };

    Verdict Kind = Verdict::BelowHorizon;
    // Where to look (degrees from north through east): at dusk for Evening
    // and Until's start, where it comes into sight for From and Morning,
    // at its highest for AllNight and Night.
    double Azimuth = 0.0;
    // The local clock hour, 0 .. 23, rounded, at which it comes into sight
    // (AllNightFrom, From) or goes (Until).
    int Hour = 0;
};

// The sun's altitude below which the sky counts as dark (degrees).
inline constexpr double DarkSunElevation = -6.0;
// The least altitude at which a planet counts as seen in the dark.
inline constexpr double SeenElevation = 5.0;
// Closer to the sun than this (degrees) a planet never up in the dark is
// hidden by it rather than by the horizon.
inline constexpr double NearSunElongation = 20.0;

// Every planet's verdict for the night that follows local noon of the
// moment's day (before noon: the night that is ending), in AllPlanets order.
// A planet counts as seen only above the place's horizon profile too.
std::array<PlanetNight, AllPlanets.size()> JudgeNight(const Observer &observer, int day, int month, int year,
                                                     double hours, double zone, const HorizonProfile &horizon = {});

// The verdict in words, with the direction word: "abends im Westen",
// "in the evening in the west", "die ganze Nacht ab 20 Uhr".
std::string VerdictText(const PlanetNight &night, InterfaceLanguage language);

// The eight-point direction word of an azimuth: "Norden", "Südwesten";
// "north", "southwest".
std::string CompassWord(double azimuth, InterfaceLanguage language);

// The sixteen-point abbreviation of an azimuth: "N", "WSW", "ONO"; "ENE".
std::string_view CompassPoint(double azimuth, InterfaceLanguage language);
