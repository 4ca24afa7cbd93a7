// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "planets/PlanetMoment.h"
#include "planets/PlanetSky.h"
#include "starcatalogue/HorizonFrame.h"
#include "starcatalogue/StarCatalogue.h"

#include <array>
#include <optional>
#include <vector>

// Where the catalogue's stars and its constellations' names stand on an
// observer's sky at a moment. Each star's place of J2000.0 and its proper
// motion are turned into vectors once; a moment costs one HorizonFrame and
// one rotation a star. The places are kept until another moment or place
// is asked for, so a chart that is drawn again computes nothing.
class StarSky
{
public:
    explicit StarSky(const StarCatalogue &catalogue);

    // Computes the places for the moment and the observer (longitude west
    // positive); returns at once when they are those of the last call.
    void Compute(const PlanetMoment &moment, const Observer &observer);

    // The stars' places by catalogue index, and each constellation's
    // middle (where its name goes) by constellation index; empty before
    // the first Compute.
    const std::vector<SkyPoint> &Stars() const { return StarPlaces; }
    const std::vector<SkyPoint> &Middles() const { return MiddlePlaces; }

private:
    struct Moving
    {
        std::array<double, 3> Position; // unit vector at J2000.0
        std::array<double, 3> Motion;   // its change in a Julian year, radians
    };

    std::vector<Moving> StarVectors;
    std::vector<std::array<double, 3>> MiddleVectors;
    std::optional<PlanetMoment> LastMoment;
    Observer LastObserver;
    std::vector<SkyPoint> StarPlaces;
    std::vector<SkyPoint> MiddlePlaces;
};
