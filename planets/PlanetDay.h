// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "planets/Planet.h"
#include "planets/PlanetSky.h"

#include <optional>

// Rising, culmination and setting of a planet in one local day, on the
// horizon rule the program uses for stars: the centre crossing the
// geometric horizon (altitude 0, no refraction).
struct PlanetDay
{
    enum class State { Crosses, AlwaysUp, NeverUp };

    State DayState = State::Crosses;
    std::optional<double> Rising;      // local decimal hours 0 .. 24
    std::optional<double> Setting;
    std::optional<double> Culmination; // upper meridian transit, local hours
    double CulminationElevation = 0.0; // degrees, at Culmination
};

// The day from local midnight of (day, month, year) in `zone` (hours east)
// to the next midnight. The altitudes at the whole hours show where a
// crossing lies, which is then refined on the computed altitude to well
// under a second. A planet grazing the horizon that rises and sets again
// between two whole hours goes unnoticed.
PlanetDay FindPlanetDay(Planet planet, const Observer &observer, int day, int month, int year, double zone);
