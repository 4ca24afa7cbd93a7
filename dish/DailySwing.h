// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "orbits/ElementSet.h"

#include <optional>

// How far a geostationary satellite in an inclined orbit wanders in a day
// as a fixed dish sees it: the satellite draws a figure eight about its
// mean place once a sidereal day, up and down by about the inclination and
// sideways by a little. Half the range of its elevation and of its azimuth
// over one day from `julianDate` (UTC), sampled every ten minutes along the
// SGP4/SDP4 propagation of its element set and seen from the place on the
// WGS84 ellipsoid. Longitudes in degrees west positive, latitude north
// positive, the swings in degrees.
struct DailySwing
{
    // Below this inclination (degrees) a satellite counts as kept on its
    // station: a dish does not notice the swing.
    static constexpr double InclinedAbove = 0.1;

    double Elevation = 0; // +- degrees
    double Azimuth = 0;   // +- degrees

    // None for a satellite kept on its station, or when the propagation
    // fails within the day.
    static std::optional<DailySwing> Compute(const ElementSet &set, double latitude, double longitude, double julianDate);
};
