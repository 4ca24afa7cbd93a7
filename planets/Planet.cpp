// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "planets/Planet.h"

std::string_view PlanetName(Planet planet)
{
    static constexpr std::array<std::string_view, AllPlanets.size()> Names = {
        "Merkur", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", "Neptun"};
    return Names[static_cast<std::size_t>(planet)];
}
