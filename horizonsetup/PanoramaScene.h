// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "horizon/HorizonPlace.h"
#include "horizon/HorizonProfile.h"
#include "planets/Planet.h"

#include <optional>
#include <vector>

// A direction of the panorama: azimuth from north through east 0..360 and
// altitude in degrees (the sun's and the moon's centre geometric as the
// engine gives them, a satellite's geometric elevation).
struct PanoramaPoint
{
    double Azimuth = 0;
    double Altitude = 0;
};

// One planet's path through the night that follows the date: its samples
// while the sun is below the horizon; a sample in daylight has the
// altitude -90, so that the path breaks there.
struct PanoramaPlanetPath
{
    Planet Body = Planet::Merkur;
    std::vector<PanoramaPoint> Path;
};

// What the horizon panorama shows for a place, a local date and the
// place's profile: the sun's and the moon's paths of that day, sampled
// every two minutes from midnight to midnight, the arc of the
// geostationary orbit as the place sees it (every half degree of orbital
// longitude from one side of the earth's limb to the other), and the
// chosen satellite on it; the planets' paths of the night from the date's
// noon to the next, every ten minutes (none outside the years of the
// planetary theory).
struct PanoramaScene
{
    static constexpr double SampleMinutes = 2;

    HorizonProfile Profile;
    std::vector<PanoramaPoint> SunPath;
    std::vector<PanoramaPoint> MoonPath;
    std::vector<PanoramaPoint> GeostationaryArc;
    std::optional<PanoramaPoint> Satellite; // none when below the horizon
    std::vector<PanoramaPlanetPath> PlanetPaths;
};

// `satelliteLongitude` west positive, as the satellite list gives it.
// Uses the engine's SUN, MOON and SAT families (not reentrant).
PanoramaScene PanoramaSceneOf(const HorizonPlace &place, const HorizonDate &date, const HorizonProfile &profile,
                              double satelliteLongitude);
