// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dish/DishBeam.h"
#include "dish/PlaceClock.h"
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
    // With a region's clock the search runs in the offset the clock shows
    // on the 1st of January and each outage is shown as the clock shows it
    // at its moment; Zone is then not read.
    PlaceClock Clock;
};

// One time in which the sun stands above the horizon and inside the dish's
// beam: the local date of the zone on which it starts, local hours of
// entering, closest approach and leaving (each of its own day, so a pass
// over local midnight ends on a smaller hour than it starts), and the
// smallest angle in degrees between the sun's centre and the satellite
// while the sun is above the horizon. Where the sun rises or sets inside
// the beam, the start is the sunrise or the end the sunset.
struct SunOutageDay
{
    int Day = 0;
    int Month = 0;
    int Year = 0;
    double Start = 0;
    double Closest = 0;
    double End = 0;
    double Separation = 0;
    bool StartsAtSunrise = false;
    bool EndsAtSunset = false;
    // By a region's clock: the offset of the day's times, hours east of
    // UTC (that of the start); none in a fixed zone.
    std::optional<double> ClockZone = std::nullopt;
};

// Every time of a year in which the sun's centre comes within half the
// beam width plus the sun's radius of the satellite's direction, with the
// sun above the horizon. A satellite that is not visible (1 degree or
// lower) has none. The sun comes from the engine's SUN family (threshold
// kind 0), the satellite from its SAT family, the dates from CAL; the
// search sets all three.
class SunOutage
{
public:
    // Mean apparent radius of the sun's disc, 16 arc minutes.
    static constexpr double SunRadius = 16.0 / 60;

    explicit SunOutage(const SunOutageRequest &request);

    const SatelliteView &Satellite() const { return View; }
    // Half the beam width plus the sun's radius, degrees.
    double Limit() const { return LimitAngle; }

    // In order of their start; a pass that starts in the year counts, one
    // that started in the year before does not.
    std::vector<SunOutageDay> Days() const;

private:
    struct Date
    {
        int Day = 0;
        int Month = 0;
        int Year = 0;
    };
    struct Sample
    {
        double Separation = 0;
        double Elevation = 0;
    };

    // Moments are hours from the local midnight that starts the year.
    Sample SunAt(double moment) const;
    bool Inside(const Sample &sample) const;
    double TimeToEnter(const Sample &sample) const;
    double TimeToLeave(const Sample &sample) const;
    double Crossing(double inside, double outside) const;
    double LeavingAfter(double inside) const;
    double ClosestBetween(double start, double end) const;
    SunOutageDay Outage(double start, double end) const;
    void SetDay(int dayIndex) const;
    void OnClock(SunOutageDay &outage, double start, double closest, double end) const;

    SunOutageRequest Request;
    SatelliteView View;
    double LimitAngle;
    // The local dates of the year and of the first day after it.
    std::vector<Date> Dates;
    mutable int CurrentDay = -1;
};
