// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "planets/Planet.h"
#include "planets/PlanetMoment.h"

// Where the observer stands: degrees west of Greenwich positive, degrees
// north positive, as everywhere in the program.
struct Observer
{
    double Longitude = 0.0;
    double Latitude = 0.0;
};

// Where a body stands for an observer at one moment, on the convention of
// the program's sky charts: azimuth from north through east, altitude of
// the centre above the geometric horizon without refraction.
struct Direction
{
    double RightAscension = 0.0; // hours 0 .. 24, apparent, geocentric, equinox of date
    double Declination = 0.0;    // degrees
    double Azimuth = 0.0;        // degrees 0 .. 360
    double Elevation = 0.0;      // degrees, topocentric
};

// One planet at one moment.
struct PlanetPlace
{
    Planet Body = Planet::Merkur;
    Direction Sky;
    double Distance = 0.0;    // from the earth, AU, at the light-time corrected moment
    double SunDistance = 0.0; // from the sun, AU
    double Elongation = 0.0;  // angle from the sun in degrees, positive east of it (evening side)
    double PhaseAngle = 0.0;  // sun - planet - earth, degrees
    double Illuminated = 0.0; // fraction of the disc lit, 0 .. 1
    double Magnitude = 0.0;   // apparent visual magnitude
};

// The apparent places of the planets and the sun for one observer at one
// moment, from the IAU's SOFA routines (ERFA): the planets' heliocentric
// orbits of eraPlan94, the earth from its earth-moon barycentre and the
// moon of eraMoon98, light time, the sun's
// deflection of light, annual aberration, precession-nutation IAU 2000B
// and the apparent sidereal time, then the observer's parallax.
// The moment must lie in the model's years (InModelYears); outside them
// the results are the theory's extrapolation and mean nothing.
class PlanetSky
{
public:
    PlanetSky(const PlanetMoment &moment, const Observer &observer);

    PlanetPlace Place(Planet planet) const;
    const Direction &Sun() const { return SunDirection; }

private:
    Direction Apparent(const double geocentric[3]) const;

    PlanetMoment Moment;
    double Latitude = 0.0;           // radians
    double LocalSiderealTime = 0.0;  // apparent, radians
    double ObserverOffset[3] = {};   // geocentre to observer, AU, in the hour-angle frame
    double EarthHeliocentric[2][3] = {};
    double EarthVelocity[3] = {};    // barycentric, in units of the speed of light
    double EarthSunDistance = 0.0;
    double Velocity1 = 0.0;          // sqrt(1 - v^2)
    double Rotation[3][3] = {};      // mean J2000 to true equator and equinox of date
    Direction SunDirection;
};
