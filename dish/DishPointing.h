// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dish/DishBeam.h"
#include "dish/SatelliteView.h"
#include "dish/SunOutage.h"

#include <optional>
#include <vector>

class WorldMagneticModel;

// What a dish pointing is asked: the place with its zone, the satellite,
// the date (for the magnetic declination and the year of the sun
// outages), the dish and the offset angle of an offset dish (0 for a dish
// fed from its focus). Longitudes in degrees west positive, latitude north
// positive, zone in hours east positive.
struct DishPointingRequest
{
    static constexpr double MaximumOffset = 35; // degrees

    double Latitude = 0;
    double Longitude = 0;
    double Zone = 0;
    double SatelliteLongitude = 0;
    int Day = 1;
    int Month = 1;
    int Year = 2025;
    DishBeam Dish;
    double Offset = 0;
    // The clock the sun-outage days are dated by (see SunOutageRequest).
    PlaceClock Clock;
};

// How high an obstacle may rise above the dish at a distance in the
// direction of the satellite before it reaches the lower edge of the beam;
// none when that edge is at or below the horizon, so that any obstacle
// there blocks.
struct ObstacleClearance
{
    double Distance = 0;              // m
    std::optional<double> Height;     // m
};

// The days from the first to the last of one run of sun-outage days.
struct OutageSeason
{
    SunOutageDay First;
    SunOutageDay Last;
    int Days = 0;
};

// Everything an installer sets on a dish for one geostationary satellite.
class DishPointing
{
public:
    static constexpr double ObstacleDistances[] = {5, 10, 20, 50};

    // `model` gives the declination; the sun outages are searched in the
    // request's year.
    DishPointing(const DishPointingRequest &request, const WorldMagneticModel &model);

    const DishPointingRequest &Request() const { return Asked; }
    const SatelliteView &Satellite() const { return View; }
    // From true north through east, 0 <= azimuth < 360.
    double Azimuth() const { return View.Direction.Azimuth; }
    // East of true north positive; none outside the model's years or
    // without a model.
    std::optional<double> Declination() const { return MagneticDeclination; }
    bool ModelRead() const { return MagneticModelRead; }
    // The direction to set on a magnetic compass, 0 <= direction < 360.
    std::optional<double> CompassDirection() const;
    // The elevation to set on the mount: the satellite's less the offset angle.
    double MountElevation() const { return View.Elevation - Asked.Offset; }
    double FeedRotation() const { return FeedAngle; }
    // One way from the satellite to the dish, milliseconds.
    double SignalDelay() const;
    std::vector<ObstacleClearance> Clearances() const;
    const std::vector<OutageSeason> &OutageSeasons() const { return Seasons; }

private:
    DishPointingRequest Asked;
    SatelliteView View;
    double FeedAngle;
    std::optional<double> MagneticDeclination;
    bool MagneticModelRead;
    std::vector<OutageSeason> Seasons;
};
