// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dish/DishBeam.h"
#include "dish/SatelliteView.h"

#include <optional>
#include <vector>

// What a sun-outage search is asked: a satellite, a place with its zone,
// a year and the dish. Longitudes in degrees west positive, latitude north
// positive, zone in hours east positive (summer-time hour included).
struct SunOutageRequest
{
    double Latitude = 0;
    double Longitude = 0;
    double Zone = 0;
    double SatelliteLongitude = 0;
    int Year = 0;
    DishBeam Dish;
};

// One day on which the sun passes through the dish's beam: local date of
// the zone, local hours of entering, closest approach and leaving, and the
// smallest angle in degrees between the sun's centre and the satellite.
struct SunOutageDay
{
    int Day = 0;
    int Month = 0;
    int Year = 0;
    double Start = 0;
    double Closest = 0;
    double End = 0;
    double Separation = 0;
};

// The days of a year on which the sun's centre comes within half the beam
// width plus the sun's radius of the satellite's direction, with the sun
// above the horizon. A satellite that is not visible (1 degree or lower)
// has none. The sun comes from the engine's SUN family (threshold kind 0),
// the satellite from its SAT family, the dates from CAL; the search sets
// all three.
class SunOutage
{
public:
    // Mean apparent radius of the sun's disc, 16 arc minutes.
    static constexpr double SunRadius = 16.0 / 60;

    explicit SunOutage(const SunOutageRequest &request);

    const SatelliteView &Satellite() const { return View; }
    // Half the beam width plus the sun's radius, degrees.
    double Limit() const { return LimitAngle; }

    // Each day of the year in date order; a day whose pass is cut by the
    // local midnight shows the part that falls into it.
    std::vector<SunOutageDay> Days() const;

private:
    struct Sample
    {
        double Separation = 0;
        double Elevation = 0;
    };

    Sample SunAt(double hour) const;
    bool Inside(double hour) const;
    double CoarseClosestHour() const;
    double ClosestHour(double hint) const;
    double Boundary(double inside, double direction) const;
    double SatelliteDeclination() const;
    // Sets the SUN instance to the day; the outage of that day, if any.
    std::optional<SunOutageDay> OutageOn(int day, int month, double satelliteDeclination) const;

    SunOutageRequest Request;
    SatelliteView View;
    double LimitAngle;
};
