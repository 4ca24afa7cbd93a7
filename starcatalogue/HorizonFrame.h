// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "planets/PlanetMoment.h"
#include "planets/PlanetSky.h"

// A direction on the observer's sky, on the convention of the program's
// sky charts: azimuth from north through east, altitude above the
// geometric horizon without refraction.
struct SkyPoint
{
    float Azimuth = 0.0F;   // degrees 0 .. 360
    float Elevation = 0.0F; // degrees -90 .. 90
};

// What turns a star's place of J2000.0 into its place on the observer's
// sky at one moment, worked out once for the moment and then applied to
// every star: the years of proper motion since J2000.0, the earth's
// barycentric velocity for the annual aberration (eraEpv00), and one
// rotation from the ICRS to the horizon, made of frame bias, precession
// and nutation IAU 2000B (eraPn00b), the apparent sidereal time at the
// observer's longitude and the observer's latitude. Stars are so far away
// that the observer's place on the earth shifts none of them; the sun's
// deflection of light (under 0.02 arc seconds 20 degrees from the sun) is
// left out.
class HorizonFrame
{
public:
    HorizonFrame(const PlanetMoment &moment, const Observer &observer);

    // Julian years of terrestrial time since J2000.0.
    double Years() const { return YearsSinceJ2000; }

    // The direction on the sky of a (not necessarily unit) vector of the
    // ICRS that points at the star as seen from the solar system's
    // barycentre.
    SkyPoint Place(const double direction[3]) const;

private:
    double YearsSinceJ2000 = 0.0;
    double Velocity[3] = {};      // the earth's, in units of the speed of light, ICRS
    double Rotation[3][3] = {};   // ICRS to (north, east, up) of the horizon
};
