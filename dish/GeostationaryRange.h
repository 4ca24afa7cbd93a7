// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The distance from a place on the WGS84 earth (at sea level) to a
// geostationary satellite on the true geostationary radius of 42 164 km,
// and the time the signal takes for it: a finer figure than the satellite
// list's, whose sphere and orbit are the engine's. Longitudes in degrees
// west positive, latitude north positive.
struct GeostationaryRange
{
    static constexpr double OrbitRadius = 42164.0;         // km
    static constexpr double LightSpeed = 299792.458;       // km/s

    double Distance = 0; // km
    double Delay = 0;    // ms, one way

    static GeostationaryRange Compute(double latitude, double longitude, double satelliteLongitude);
};
