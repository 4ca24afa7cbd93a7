// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "language/InterfaceLanguage.h"
#include "planets/PlanetMoment.h"
#include "planets/PlanetSky.h"
#include "sky/ChartProjection.h"
#include "sky/ChartRecords.h"
#include "starcatalogue/StarSky.h"

#include <optional>
#include <vector>

// The star map's part of a chart's scene: where the catalogue's stars and
// its constellations' names stand for the chart's place and moment. It
// holds no catalogue until one is given, and computes nothing then.
class StarMapScene
{
public:
    // The stars whose proper name a chart writes beside them: brighter
    // than this magnitude.
    static constexpr double NamedBrighterThan = 1.5;

    // Draws from `catalogue` from now on (none: nothing), computed for the
    // moment and place of the last Calculate.
    void Use(const StarCatalogue *catalogue);
    void Calculate(const PlanetMoment &moment, const Observer &observer);

    // The catalogue and its places; Shown is false without a catalogue.
    bool Shown() const { return Catalogue && Sky && !Sky->Stars().empty(); }
    const StarCatalogue &Stars() const { return *Catalogue; }
    const SkyPoint &Place(std::size_t star) const { return Sky->Stars()[star]; }
    const SkyPoint &Middle(std::size_t constellation) const { return Sky->Middles()[constellation]; }

    // Adds every named star above the horizon, named in `language`.
    void AddMarks(const ChartProjection &projection, InterfaceLanguage language, std::vector<ChartMark> &marks) const;

private:
    const StarCatalogue *Catalogue = nullptr;
    std::optional<StarSky> Sky;
    std::optional<PlanetMoment> Moment;
    Observer Observed;
};

// Where a direction of the star map stands on a chart.
inline QPoint ProjectPoint(const ChartProjection &projection, const SkyPoint &point)
{
    return projection.Project(point.Azimuth, point.Elevation);
}
