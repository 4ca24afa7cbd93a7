// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sky/ChartEngine.h"
#include "sky/ChartLayers.h"
#include "sky/ChartProjection.h"
#include "sky/ChartRecords.h"
#include "sky/HorizonScene.h"
#include "sky/PlanetScene.h"
#include "sky/StarMapScene.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

struct SkyRequest;

// What a sky chart shows, and where: one sky over one place at one moment.
// The place and moment go to the engine at once; Calculate reads back
// copies of everything the chart shows (sun, moon, every catalogue star)
// and computes each layer's part, so that drawing never calls the engine.
// The engine's instances are shared by every window: a window sets the
// place and moment and calculates as one sequence.
class SkyScene
{
public:
    static constexpr int StarCount = CatalogueStarCount;
    static constexpr int PlaceNameLength = 50;

    // Degrees west positive, degrees north positive, hours east positive;
    // the moment is the PC clock's without one.
    void SetPlaceAndMoment(double longitude, double latitude, double zone, const std::optional<ChartMoment> &moment);
    void SetPlaceName(const QString &name);
    // The place, name, zone and moment of `request`.
    void SetRequest(const SkyRequest &request);

    // Reads sun, moon and every catalogue star for the place and moment
    // set, and computes the planets and the star map for it.
    virtual void Calculate();
    // The star map's catalogue from now on (none: no star map), computed
    // at once for the place and moment of the last Calculate.
    void UseStarCatalogue(const StarCatalogue *catalogue) { StarMapPart.Use(catalogue); }

    // The marks a tooltip names for the chart drawn with `projection`: the
    // stars, the layers shown in `layers`, moon and sun, each where it
    // stands above the horizon; in drawing order, the topmost last.
    virtual std::vector<ChartMark> Marks(const ChartProjection &projection, const ChartLayers &layers) const;

    const ChartSun &Sun() const { return SunRecord; }
    const ChartMoon &Moon() const { return MoonRecord; }
    const ChartStar &Star(int row) const { return Stars.at(row); }
    const std::array<ChartStar, StarCount> &AllStars() const { return Stars; }
    const PlanetScene &Planets() const { return PlanetPart; }
    const StarMapScene &StarMap() const { return StarMapPart; }
    // The place's horizon profile, which the horizon layer draws.
    const HorizonScene &Horizon() const { return HorizonPart; }
    void SetHorizonProfile(const HorizonProfile &profile) { HorizonPart.SetProfile(profile); }
    // False when the moment lies outside the years of the planetary
    // theory: then no planet is drawn.
    bool PlanetsInModelYears() const { return PlanetPart.InModelYears(); }
    const ChartPlanet &PlanetRecord(Planet planet) const { return PlanetPart.Record(planet); }
    const QString &DateText() const { return Date; }
    const QString &TimeText() const { return Time; }
    double Longitude() const { return ObserverLongitude; }
    double Latitude() const { return ObserverLatitude; }
    double Zone() const { return ObserverZone; }
    const QString &PlaceName() const { return Place; }
    // The place name, or the position of a place picked on a map.
    QString PlaceOrPosition() const;

protected:
    SkyScene() = default;
    virtual ~SkyScene() = default;
    SkyScene(const SkyScene &) = delete;
    SkyScene &operator=(const SkyScene &) = delete;

private:
    // The engine's named stars above the horizon.
    void AddEngineStarMarks(const ChartProjection &projection, std::vector<ChartMark> &marks) const;

    ChartSun SunRecord;
    ChartMoon MoonRecord;
    std::array<ChartStar, StarCount> Stars{};
    PlanetScene PlanetPart;
    StarMapScene StarMapPart;
    HorizonScene HorizonPart;

    QString Date;
    QString Time;
    double ObserverLongitude = 0.0;
    double ObserverLatitude = 0.0;
    double ObserverZone = 0.0;
    QString Place;
};
