// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "language/InterfaceLanguage.h"

#include <array>
#include <string_view>

// The seven planets the sky charts and the planet table show, in their
// order from the sun.
enum class Planet { Merkur, Venus, Mars, Jupiter, Saturn, Uranus, Neptun };

inline constexpr std::array AllPlanets = {Planet::Merkur, Planet::Venus,  Planet::Mars,  Planet::Jupiter,
                                          Planet::Saturn, Planet::Uranus, Planet::Neptun};

// The name in `language` ("Merkur", "Neptun"; "Mercury", "Neptune"), UTF-8.
std::string_view PlanetName(Planet planet, InterfaceLanguage language);
