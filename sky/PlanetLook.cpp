// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sky/PlanetLook.h"

#include <array>

namespace {

constexpr double BrightMagnitude = -1.5;
constexpr double MiddleMagnitude = 1.0;

}

QColor PlanetColour(Planet planet)
{
    static const std::array<QColor, AllPlanets.size()> Colours = {
        QColor(190, 180, 160), // Merkur: grey-brown
        QColor(255, 245, 190), // Venus: pale cream
        QColor(255, 80, 40),   // Mars: red
        QColor(250, 200, 140), // Jupiter: light orange
        QColor(230, 200, 90),  // Saturn: ochre
        QColor(140, 230, 230), // Uranus: cyan
        QColor(90, 130, 255),  // Neptun: blue
    };
    return Colours[std::size_t(planet)];
}

int PlanetDiscSize(double magnitude)
{
    if (magnitude < BrightMagnitude)
        return 4;
    return magnitude < MiddleMagnitude ? 3 : 2;
}
