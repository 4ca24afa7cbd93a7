// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "planets/Planet.h"

#include "planets/PlanetPhrases.h"

std::string_view PlanetName(Planet planet, InterfaceLanguage language)
{
    return PlanetPhrasesIn(language).PlanetNames[static_cast<std::size_t>(planet)];
}
