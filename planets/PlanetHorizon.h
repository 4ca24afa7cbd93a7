// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "horizon/HorizonProfile.h"
#include "language/InterfaceLanguage.h"
#include "planets/Planet.h"
#include "planets/PlanetSky.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// When the planets clear the place's horizon profile and sink behind it
// on a local day: the first moment the planet, seen through the standard
// refraction (as the table's rising at -34'), rises above the profile's
// altitude in its direction, and the last moment it falls below
// it for the rest of the day. Local decimal hours of the day; none where
// that does not happen on the day (up or hidden all day, or up again at
// its end). A flat profile gives nothing at all.
struct PlanetHorizonTimes
{
    Planet Body = Planet::Merkur;
    std::optional<double> Clears;
    std::optional<double> Sinks;
};

std::array<PlanetHorizonTimes, AllPlanets.size()> PlanetHorizonTimesOf(const Observer &observer, int day, int month,
                                                                      int year, double zone,
                                                                      const HorizonProfile &profile);

// The lines below the planet table that give those times: a heading
// ("  Über dem Horizont des Standorts:") and one line per planet
// ("  Jupiter   frei ab 19:57   verdeckt ab 05:12"), "--:--" where there is
// no such moment.
std::vector<std::string> PlanetHorizonLines(const std::array<PlanetHorizonTimes, AllPlanets.size()> &times,
                                            InterfaceLanguage language);
