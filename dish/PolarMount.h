// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A motorised dish on a polar mount, as USALS and DiSEqC 1.2 motors turn
// it: the motor's axis lies parallel to the earth's axis, so it stands at
// the latitude's height above the horizon pointing at the celestial pole;
// the dish is tilted on it toward the equator by the declination offset,
// so that at motor angle 0 it points at the geostationary arc on the
// place's meridian; the motor turns it about the axis by the motor angle.
//
// The geometry is the one motors compute with: a spherical earth of the
// equatorial radius and the geostationary radius of 42 164 km. Longitudes
// in degrees west positive, latitude north positive. A polar mount follows
// the arc only approximately: away from the meridian the arc lies slightly
// off the circle the dish sweeps; PointingError gives by how much.
class PolarMount
{
public:
    static constexpr double EarthRadius = 6378.137; // km
    static constexpr double OrbitRadius = 42164.0;  // km
    // The usual turning range of a motor either side of the meridian.
    static constexpr double DefaultLimit = 75; // degrees

    PolarMount(double latitude, double longitude);

    // Height of the motor's axis above the horizon, degrees: |latitude|.
    double AxisElevation() const;
    // Tilt of the dish toward the equator, degrees, >= 0.
    double DeclinationOffset() const;
    // The motor's turn from the meridian to the satellite, degrees, signed
    // like a direction from south: positive when the satellite stands west
    // of the meridian (the usual motor's "west"), -180 < angle <= 180.
    double MotorAngle(double satelliteLongitude) const;
    // Angle between where the mount points at that motor angle and the
    // satellite, degrees.
    double PointingError(double satelliteLongitude) const;
    // Elevation of the satellite above the horizon, degrees.
    double Elevation(double satelliteLongitude) const;
    // Within the motor's limit either side and above the horizon.
    bool Reaches(double satelliteLongitude, double limit = DefaultLimit) const;

private:
    // The satellite's topocentric declination, degrees (negative north of
    // the equator: the arc lies south of the celestial equator there).
    double Declination(double satelliteLongitude) const;
    double LongitudeDifference(double satelliteLongitude) const;

    double Latitude;
    double Longitude;
};
