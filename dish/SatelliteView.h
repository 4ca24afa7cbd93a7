// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dish/SkySeparation.h"

// Where a geostationary satellite stands for an observer, as the engine's
// SAT family computes it, and whether it counts as visible (above 1 degree,
// as in the program's satellite list).
struct SatelliteView
{
    double Longitude = 0;        // orbital longitude, degrees, west positive
    double AzimuthFromSouth = 0; // as SAT_GET_AZ: degrees from south, positive toward west
    double Elevation = 0;        // degrees
    double Distance = 0;         // km
    bool Visible = false;
    // The same direction from north through east, 0..360. Exactly on the
    // equator the engine gives due west for every satellite (the list
    // shows that); here one east of the observer stands due east.
    SkyDirection Direction;

    // Runs SAT_SET_BREITE, SAT_SET_LAENGE, SAT_SET_SAT and SAT_CALCULATE.
    // Longitudes west positive, latitude north positive.
    static SatelliteView Compute(double latitude, double longitude, double satelliteLongitude);
};
