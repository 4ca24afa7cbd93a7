// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "planets/Planet.h"
#include "planets/PlanetSky.h"

#include <array>
#include <optional>

// The altitude of a planet's centre at rising and setting, as almanacs
// give planets: the standard refraction of 34 arc minutes at the horizon
// lifts a centre that stands this low geometrically into sight.
inline constexpr double PlanetHorizon = -34.0 / 60.0;

// Rising, culmination and setting of a planet in one local day.
struct PlanetDay
{
    enum class State { Crosses, AlwaysUp, NeverUp };

    State DayState = State::Crosses;
    std::optional<double> Rising;      // local decimal hours 0 .. 24, the first of the day
    std::optional<double> Setting;     // the first of the day
    std::optional<double> Culmination; // upper meridian transit, local hours
    double CulminationElevation = 0.0; // degrees, geometric, at Culmination
};

// The day of every planet, in AllPlanets order, from local midnight of
// (day, month, year) in `zone` (hours east) to the next midnight: the
// centre crossing PlanetHorizon. One sky frame per whole hour serves all
// seven planets. Between two samples on the same side of the horizon a
// crossing pair is possible only when the altitude could run to the
// horizon and back in the time between them, at the fastest rate the
// earth's turning allows at the latitude; such a span is halved until it
// is either ruled out or a minute long. Every crossing found is refined
// on the computed altitude to well under a second, so a planet that sets
// and rises again within an hour is found. The date must lie in the
// planetary theory's years (InModelYears); nothing is checked.
std::array<PlanetDay, AllPlanets.size()> FindPlanetDays(const Observer &observer, int day, int month, int year,
                                                        double zone);
