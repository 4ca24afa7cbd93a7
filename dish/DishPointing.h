// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dish/DailySwing.h"
#include "dish/DishBeam.h"
#include "horizon/HorizonProfile.h"
#include "dish/GeostationaryRange.h"
#include "dish/PolarMount.h"
#include "dish/SatelliteView.h"
#include "dish/SunOutage.h"
#include "orbits/ElementSet.h"

#include <optional>
#include <vector>

class WorldMagneticModel;

// What a dish pointing is asked: the place with its zone, the satellite,
// the date (for the magnetic declination, the year of the sun outages and
// the sun's passage through the satellite's azimuth), the dish, the offset
// angle of an offset dish (0 for a dish fed from its focus) and, where an
// element store holds them, the satellite's element set. Longitudes in degrees west positive, latitude north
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
    std::optional<ElementSet> Elements;
    // The clock the sun-outage days are dated by (see SunOutageRequest).
    PlaceClock Clock;
    // The place's horizon: the outage seasons leave out the minutes the
    // sun stands behind it (flat: none).
    HorizonProfile Horizon;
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

// The days from the first to the last of one run of sun-outage days, and
// the pass of the run that comes closest to the satellite: then the sun
// stands in the satellite's azimuth at its elevation, and the dish points
// at the sun.
struct OutageSeason
{
    SunOutageDay First;
    SunOutageDay Last;
    int Days = 0;
    SunOutageDay Closest;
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

    // The polar mount of a motorised dish at the place.
    PolarMount Mount() const { return PolarMount(Asked.Latitude, Asked.Longitude); }
    // Distance and delay on the WGS84 earth and the true geostationary radius.
    GeostationaryRange TrueRange() const;
    // The local hours of the request's date at which the sun stands in the
    // satellite's azimuth.
    const std::vector<double> &SunInSatelliteAzimuth() const { return SunTimes; }
    // What an inclinometer on the back of an offset dish reads; none for a
    // dish fed from its focus.
    std::optional<double> Inclinometer() const;
    // The daily swing of a satellite in an inclined orbit over the request's
    // date, from its element set; none without one or when it is kept on
    // its station.
    const std::optional<DailySwing> &Swing() const { return DailyMotion; }
    // Whole days from the element set's epoch to the request's date; none
    // without an element set.
    std::optional<int> ElementAge() const;
    // The local midnight that starts the request's date, Julian date (UTC).
    double DateStart() const;

private:
    DishPointingRequest Asked;
    SatelliteView View;
    double FeedAngle;
    std::optional<double> MagneticDeclination;
    bool MagneticModelRead;
    std::vector<OutageSeason> Seasons;
    std::vector<double> SunTimes;
    std::optional<DailySwing> DailyMotion;
};
