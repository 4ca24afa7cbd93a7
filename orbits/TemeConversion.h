// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "orbits/TemeState.h"

// A satellite's place turned from the element set's frame (true equator,
// mean equinox) to the earth: the frame is turned by the 1982 Greenwich
// mean sidereal time about the pole, polar motion neglected and UT1 taken
// as UTC; places on the earth are on the WGS84 ellipsoid.

struct EarthFixedState
{
    Vector3 Position{}; // km
    Vector3 Velocity{}; // km/s, relative to the turning earth
};

// A place on or above the WGS84 ellipsoid.
struct GeodeticPosition
{
    double Latitude = 0;      // degrees, north positive
    double EastLongitude = 0; // degrees, east positive, -180..180
    double Height = 0;        // km above the ellipsoid
};

// Where an observer sees the satellite.
struct LookAngles
{
    double Azimuth = 0;   // degrees from north through east, 0..360
    double Elevation = 0; // degrees above the horizon
    double Range = 0;     // km
    double RangeRate = 0; // km/s, positive when the satellite moves away
};

EarthFixedState TemeToEarthFixed(const TemeState &state, double julianDate);

GeodeticPosition GeodeticFromEarthFixed(const Vector3 &position);

Vector3 EarthFixedFromGeodetic(const GeodeticPosition &place);

LookAngles LookAnglesFrom(const GeodeticPosition &observer, const EarthFixedState &satellite);
