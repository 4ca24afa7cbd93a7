// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "planets/PlanetMoment.h"
#include "planets/PlanetSky.h"
#include "sky/ChartProjection.h"
#include "sky/ChartRecords.h"

#include <array>
#include <vector>

// The planets' part of a chart's scene: where each planet stands for the
// chart's place and moment, from the planetary theory.
class PlanetScene
{
public:
    void Calculate(const PlanetMoment &moment, const Observer &observer);

    // False when the moment lies outside the years of the planetary
    // theory: then no planet is drawn or named.
    bool InModelYears() const { return Valid; }
    const ChartPlanet &Record(Planet planet) const { return Planets.at(std::size_t(planet)); }
    const std::array<ChartPlanet, AllPlanets.size()> &Records() const { return Planets; }

    // Adds the planets above the horizon, named in the shown language.
    void AddMarks(const ChartProjection &projection, std::vector<ChartMark> &marks) const;

private:
    std::array<ChartPlanet, AllPlanets.size()> Planets{};
    bool Valid = false;
};
