// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "orbits/TemeConversion.h"

#include <erfa.h>
#include <erfam.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Turns a satellite state from the frame of its element set into the frame of the rotating earth,
// and from there into a geodetic place or an observer's look angles. TemeToEarthFixed comes first:
// LookAnglesFrom takes its whole result, GeodeticFromEarthFixed its position. Callers deal in km
// and degrees while ERFA takes metres and radians, so the units change right beside the library
// calls. Nothing is kept between calls.
constexpr double DegreesPerRadian = 180.0 / std::numbers::pi;
constexpr double EarthRotation = 7.29211514670698e-5; // rad/s
constexpr double MetresPerKm = 1000.0;

double Dot(const Vector3 &a, const Vector3 &b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

}

EarthFixedState TemeToEarthFixed(const TemeState &state, double julianDate)
{
    const double gmst = eraGmst82(julianDate, 0.0);
    const double c = std::cos(gmst), s = std::sin(gmst);
    const auto turn = [c, s](const Vector3 &v) { return Vector3{c * v[0] + s * v[1], -s * v[0] + c * v[1], v[2]}; };
    EarthFixedState fixed;
    // The position must be turned before the velocity is corrected, because the correction uses
    // the turned position. A satellite 42164 km out on the x axis loses 7.292e-5 * 42164 = 3.075
    // km/s of y velocity, which brings a geostationary one to rest.
    fixed.Position = turn(state.Position);
    const Vector3 velocity = turn(state.Velocity);
    // The earth's rotation carries the frame: v_fixed = R v - omega x r_fixed.
    fixed.Velocity = {velocity[0] + EarthRotation * fixed.Position[1], velocity[1] - EarthRotation * fixed.Position[0],
                      velocity[2]};
    return fixed;
}

GeodeticPosition GeodeticFromEarthFixed(const Vector3 &position)
{
    double metres[3] = {position[0] * MetresPerKm, position[1] * MetresPerKm, position[2] * MetresPerKm};
    double longitude = 0, latitude = 0, height = 0;
    GeodeticPosition place;
    if (eraGc2gd(ERFA_WGS84, metres, &longitude, &latitude, &height) != 0)
        return place; // only the centre of the earth itself has no geodetic place
    place.Latitude = latitude * DegreesPerRadian;
    place.EastLongitude = longitude * DegreesPerRadian;
    place.Height = height / MetresPerKm;
    return place;
}

Vector3 EarthFixedFromGeodetic(const GeodeticPosition &place)
{
    double metres[3] = {0, 0, 0};
    eraGd2gc(ERFA_WGS84, place.EastLongitude / DegreesPerRadian, place.Latitude / DegreesPerRadian,
             place.Height * MetresPerKm, metres);
    return {metres[0] / MetresPerKm, metres[1] / MetresPerKm, metres[2] / MetresPerKm};
}

LookAngles LookAnglesFrom(const GeodeticPosition &observer, const EarthFixedState &satellite)
{
    const Vector3 site = EarthFixedFromGeodetic(observer);
    const Vector3 rho{satellite.Position[0] - site[0], satellite.Position[1] - site[1],
                      satellite.Position[2] - site[2]};
    const double phi = observer.Latitude / DegreesPerRadian, lambda = observer.EastLongitude / DegreesPerRadian;
    const double sinPhi = std::sin(phi), cosPhi = std::cos(phi), sinLambda = std::sin(lambda), cosLambda = std::cos(lambda);
    // The observer's axes as unit vectors in the earth-fixed frame; at latitude 0, longitude 0
    // they are y, z and x.
    const Vector3 east{-sinLambda, cosLambda, 0.0};
    const Vector3 north{-sinPhi * cosLambda, -sinPhi * sinLambda, cosPhi};
    const Vector3 up{cosPhi * cosLambda, cosPhi * sinLambda, sinPhi};
    LookAngles look;
    look.Range = std::sqrt(Dot(rho, rho));
    // Without a distance there is no direction, and the divisions below would give NaN; the angles
    // stay 0.
    if (look.Range == 0.0)
        return look;
    // atan2 gives -180..180, so due west comes out as -90 and becomes 270.
    double azimuth = std::atan2(Dot(rho, east), Dot(rho, north)) * DegreesPerRadian;
    look.Azimuth = azimuth < 0.0 ? azimuth + 360.0 : azimuth;
    // Rounding can push the ratio just past 1 for a satellite at the zenith, where asin would give
    // NaN.
    look.Elevation = std::asin(std::clamp(Dot(rho, up) / look.Range, -1.0, 1.0)) * DegreesPerRadian;
    // The site rests in this frame, so the satellite's velocity is already the relative one.
    look.RangeRate = Dot(rho, satellite.Velocity) / look.Range;
    return look;
}
