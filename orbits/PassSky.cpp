// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "orbits/PassSky.h"

#include "orbits/SunDirection.h"
#include "orbits/TemeConversion.h"

#include <erfa.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Turns a propagated orbit into what one observer sees, and tells the scan how far it may stride.
// The constructor works out the observer's place, axes and step limits once; At then turns each
// propagated position to the earth and projects it on those axes. SafeStep and StepUp divide the
// angle At left in the sample by the fastest turn. Sun keeps the directions at both ends of the
// current day, so calls within one day reuse them.
constexpr double Radian = std::numbers::pi / 180;
constexpr double SecondsPerDay = 86400.0;
constexpr double EarthTurnPerDay = 7.29211514670698e-5 * SecondsPerDay; // radians
// The angle at the earth's centre is compared on a sphere; the ellipsoid's
// up direction and radius differ from it by less than this.
constexpr double SphereMargin = 1.0 * Radian;
constexpr double SamplesPerRevolution = 200;
constexpr double ShortestStep = 5 / SecondsPerDay;
constexpr double LongestFineStep = 600 / SecondsPerDay;

}

double Dot(const Vector3 &a, const Vector3 &b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

double Length(const Vector3 &v)
{
    return std::sqrt(Dot(v, v));
}

Vector3 TurnedToEarth(const Vector3 &v, double angle)
{
    const double c = std::cos(angle), s = std::sin(angle);
    return {c * v[0] + s * v[1], -s * v[0] + c * v[1], v[2]};
}

PassSky::PassSky(const MeanElements &elements, const PassSearch &search)
    : Propagator(elements), FirstError(Propagator.InitialError()), MinimumAltitude(search.MinimumAltitude * Radian)
{
    const GeodeticPosition place{search.Latitude, -search.WestLongitude, 0.0};
    Site = EarthFixedFromGeodetic(place);
    // The latitude is geodetic, so Zenith is the ellipsoid's normal and not quite the direction of
    // Site; the three axes are unit vectors at right angles.
    const double phi = place.Latitude * Radian, lambda = place.EastLongitude * Radian;
    East = {-std::sin(lambda), std::cos(lambda), 0.0};
    North = {-std::sin(phi) * std::cos(lambda), -std::sin(phi) * std::sin(lambda), std::cos(phi)};
    Zenith = {std::cos(phi) * std::cos(lambda), std::cos(phi) * std::sin(lambda), std::sin(phi)};
    const double motion = elements.MeanMotion * 2 * std::numbers::pi; // radians per day
    // The upper bound keeps 1 - e * e above zero in the division below.
    const double e = std::clamp(elements.Eccentricity, 0.0, 0.999);
    // The angular rate at perigee is the fastest of the orbit.
    FastestTurn = motion * (1 + e) * (1 + e) / std::pow(1 - e * e, 1.5) + EarthTurnPerDay;
    // A 200th of a revolution within 5 to 600 seconds: 15 revolutions a day give 5760 s / 200 =
    // 28.8 s. Without a positive mean motion there is no period to divide.
    Fine = elements.MeanMotion > 0 ? std::clamp(1 / elements.MeanMotion / SamplesPerRevolution, ShortestStep,
                                                LongestFineStep)
                                   : LongestFineStep;
}

PassSky::Sample PassSky::At(double julianDate)
{
    Sample sample;
    sample.JulianDate = julianDate;
    const TemeState state = Propagator.AtJulianDate(julianDate);
    if (state.Error != Sgp4Error::None) {
        // Later failures do not replace the first one; the returned sample keeps altitude -90,
        // which reads as below the horizon.
        if (FirstError == Sgp4Error::None)
            FirstError = state.Error;
        return sample;
    }
    sample.Teme = state.Position;
    sample.SiderealAngle = eraGmst82(julianDate, 0.0);
    const Vector3 fixed = TurnedToEarth(state.Position, sample.SiderealAngle);
    sample.Line = {fixed[0] - Site[0], fixed[1] - Site[1], fixed[2] - Site[2]};
    sample.Range = Length(sample.Line);
    const double up = Dot(sample.Line, Zenith) / sample.Range;
    sample.Altitude = std::asin(std::clamp(up, -1.0, 1.0)) / Radian;
    // East over north gives 0 in the north and 90 in the east; western directions come out
    // negative and are moved to 180 to 360.
    const double azimuth = std::atan2(Dot(sample.Line, East), Dot(sample.Line, North)) / Radian;
    sample.Azimuth = azimuth < 0 ? azimuth + 360 : azimuth;
    const double site = Length(Site), radius = Length(fixed);
    const double angle = std::acos(std::clamp(Dot(fixed, Site) / (site * radius), -1.0, 1.0));
    // The angle at the earth's centre between observer and satellite when it stands at the minimum
    // altitude. With site 6378 km, radius 6778 km and 10 degrees: acos(0.941 * 0.985) is about
    // 22.1, less 10 leaves 12.1 degrees.
    const double reach = std::acos(std::clamp(site / radius * std::cos(MinimumAltitude), -1.0, 1.0)) - MinimumAltitude;
    sample.AngleBeyond = angle - reach - SphereMargin;
    return sample;
}

double PassSky::SafeStep(const Sample &sample) const
{
    return std::max(Fine, sample.AngleBeyond / FastestTurn);
}

double PassSky::StepUp(const Sample &sample) const
{
    // AngleBeyond holds the margin once; the sphere's error may go either way.
    return std::max(Fine, (-sample.AngleBeyond - 2 * SphereMargin) / FastestTurn);
}

Vector3 PassSky::Sun(double julianDate)
{
    if (SunDay == 0)
        SunOrigin = std::floor(julianDate);
    // The end of the day holding the moment: 2460000.25 gives 2460001, and f below becomes 0.25.
    const double day = std::floor(julianDate - SunOrigin) + SunOrigin + 1;
    if (day != SunDay) {
        SunDay = day;
        SunFrom = SunDirection(day - 1);
        SunTo = SunDirection(day);
    }
    const double f = julianDate - (day - 1);
    const Vector3 v{SunFrom[0] + f * (SunTo[0] - SunFrom[0]), SunFrom[1] + f * (SunTo[1] - SunFrom[1]),
                    SunFrom[2] + f * (SunTo[2] - SunFrom[2])};
    // The straight line between two unit vectors runs inside the sphere, so the result is brought
    // back to length 1.
    const double length = Length(v);
    return {v[0] / length, v[1] / length, v[2] / length};
}
