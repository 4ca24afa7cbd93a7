// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dish/SkySeparation.h"

// Where a geostationary satellite stands for an observer, as the engine's
// SAT family computes it, and whether it counts as visible. Every window,
// list and command that points at a satellite takes its values from here.
struct SatelliteView
{
    // A satellite counts as visible only above this elevation (degrees).
    static constexpr double VisibleElevation = 1.0;

    // The orbital longitude computed with, degrees west positive, -180..180:
    // the one given, or the same meridian when it was given beyond that range.
    double Longitude = 0;
    double AzimuthFromSouth = 0; // as SAT_GET_AZ: degrees from south, positive toward west
    double Elevation = 0;        // degrees
    double Distance = 0;         // km
    bool Visible = false;
    // The same direction from north through east, 0 <= azimuth < 360.
    SkyDirection Direction;

    // Runs SAT_SET_BREITE, SAT_SET_LAENGE, SAT_SET_SAT and SAT_CALCULATE.
    // Longitudes west positive, latitude north positive.
    static SatelliteView Compute(double latitude, double longitude, double satelliteLongitude);

    static bool CountsAsVisible(double elevation) { return elevation > VisibleElevation; }
};
