// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "planets/PlanetSky.h"

#include "planets/PlanetMagnitude.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

namespace {

// The planets' motion during the light time, taken from the geometric
// distance, changes the light time itself by less than a millisecond.
constexpr int LightTimeSteps = 2;
// eraPlan94's planet 3 is the earth-moon barycentre.
constexpr int EarthMoonBarycentre = 3;
// The earth's mass in moon masses (IAU 2009).
constexpr double EarthMoonMassRatio = 81.30056;
// The obliquity of the ecliptic of J2000, 84381.406 arc seconds (IAU 2006).
constexpr double ObliquityJ2000 = 84381.406 * ERFA_DAS2R;
// Deflection is not worked out closer to the sun's centre than this
// (eraLd's limiter); the planet is then lost in the sun's glare anyway.
constexpr double DeflectionLimit = 1e-6;
constexpr double LightDaysPerAU = ERFA_AULT / ERFA_DAYSEC;

int PlanetNumber(Planet planet)
{
    // eraPlan94 counts the earth-moon barycentre as planet 3.
    const int index = static_cast<int>(planet);
    return index < 2 ? index + 1 : index + 2;
}

void Difference(const double a[3], const double b[3], double out[3])
{
    for (int i = 0; i < 3; ++i)
        out[i] = a[i] - b[i];
}

// The longitude on the ecliptic of J2000 of a J2000 equatorial vector: east
// or west of the sun is told along the ecliptic, not in right ascension.
double EclipticLongitude(const double v[3])
{
    const double y = v[1] * std::cos(ObliquityJ2000) + v[2] * std::sin(ObliquityJ2000);
    return std::atan2(y, v[0]);
}

double AngleDegrees(const double a[3], const double b[3])
{
    return eraSepp(const_cast<double *>(a), const_cast<double *>(b)) * ERFA_DR2D;
}

}

PlanetSky::PlanetSky(const PlanetMoment &moment, const Observer &observer)
    : Moment(moment), Latitude(observer.Latitude * ERFA_DD2R)
{
    // The earth is the earth-moon barycentre less the moon's share: the
    // full earth theory (eraEpv00) would take twice as long as all the
    // rest together, and moves no planet by more than 10 arc seconds. The
    // velocity stands for the barycentric one in the aberration, which the
    // sun's motion about the barycentre (13 m/s) changes by 0.01 arc seconds.
    double barycentre[2][3];
    double moon[2][3];
    eraPlan94(moment.JulianTT, 0.0, EarthMoonBarycentre, barycentre);
    eraMoon98(moment.JulianTT, 0.0, moon);
    for (int i = 0; i < 3; ++i) {
        EarthHeliocentric[0][i] = barycentre[0][i] - moon[0][i] / (1.0 + EarthMoonMassRatio);
        EarthHeliocentric[1][i] = barycentre[1][i] - moon[1][i] / (1.0 + EarthMoonMassRatio);
        EarthVelocity[i] = EarthHeliocentric[1][i] * LightDaysPerAU;
    }
    EarthSunDistance = eraPm(EarthHeliocentric[0]);
    Velocity1 = std::sqrt(1.0 - eraPdp(EarthVelocity, EarthVelocity));

    double dpsi = 0.0, deps = 0.0, epsa = 0.0;
    double rb[3][3], rp[3][3], rbp[3][3], rn[3][3];
    eraPn00b(moment.JulianTT, 0.0, &dpsi, &deps, &epsa, rb, rp, rbp, rn, Rotation);
    const double gast = eraGmst00(moment.JulianUT, 0.0, moment.JulianTT, 0.0) + eraEe00(moment.JulianTT, 0.0, epsa, dpsi);
    LocalSiderealTime = eraAnp(gast - observer.Longitude * ERFA_DD2R);

    double site[3];
    eraGd2gc(ERFA_WGS84, 0.0, Latitude, 0.0, site);
    for (int i = 0; i < 3; ++i)
        ObserverOffset[i] = site[i] / ERFA_DAU;

    double towardSun[3];
    eraSxp(-1.0, const_cast<double *>(EarthHeliocentric[0]), towardSun);
    SunDirection = Apparent(towardSun);
}

PlanetPlace PlanetSky::Place(Planet planet) const
{
    double heliocentric[2][3];
    double geocentric[3];
    double lightTime = 0.0;
    for (int i = 0; i < LightTimeSteps; ++i) {
        eraPlan94(Moment.JulianTT - lightTime, 0.0, PlanetNumber(planet), heliocentric);
        Difference(heliocentric[0], EarthHeliocentric[0], geocentric);
        lightTime = eraPm(geocentric) * LightDaysPerAU;
    }

    double direction[3], fromSun[3], earthFromSun[3], deflected[3];
    double distance = 0.0;
    eraPn(geocentric, &distance, direction);
    double sunDistance = 0.0;
    eraPn(heliocentric[0], &sunDistance, fromSun);
    double earthSun = 0.0;
    eraPn(const_cast<double *>(EarthHeliocentric[0]), &earthSun, earthFromSun);
    eraLd(1.0, direction, fromSun, earthFromSun, EarthSunDistance, DeflectionLimit, deflected);

    PlanetPlace place;
    place.Body = planet;
    place.Distance = distance;
    place.SunDistance = sunDistance;
    double scaled[3];
    eraSxp(distance, deflected, scaled);
    place.Sky = Apparent(scaled);

    double towardSun[3];
    eraSxp(-1.0, const_cast<double *>(EarthHeliocentric[0]), towardSun);
    place.Elongation = AngleDegrees(geocentric, towardSun);
    if (eraAnpm(EclipticLongitude(geocentric) - EclipticLongitude(towardSun)) < 0)
        place.Elongation = -place.Elongation;

    double toSun[3], toEarth[3];
    eraSxp(-1.0, heliocentric[0], toSun);
    eraSxp(-1.0, geocentric, toEarth);
    place.PhaseAngle = AngleDegrees(toSun, toEarth);
    place.Illuminated = 0.5 * (1.0 + std::cos(place.PhaseAngle * ERFA_DD2R));
    place.Magnitude = ApparentMagnitude(planet, {sunDistance, distance, place.PhaseAngle, heliocentric[0], geocentric});
    return place;
}

Direction PlanetSky::Apparent(const double geocentric[3]) const
{
    double distance = 0.0;
    double natural[3], aberrated[3], ofDate[3];
    eraPn(const_cast<double *>(geocentric), &distance, natural);
    eraAb(natural, const_cast<double *>(EarthVelocity), EarthSunDistance, Velocity1, aberrated);
    eraRxp(const_cast<double(*)[3]>(Rotation), aberrated, ofDate);

    Direction result;
    double ra = 0.0, dec = 0.0;
    eraC2s(ofDate, &ra, &dec);
    ra = eraAnp(ra);
    result.RightAscension = ra * ERFA_DR2D / 15.0;
    result.Declination = dec * ERFA_DR2D;

    // The observer sits on the meridian of the hour-angle frame.
    double local[3];
    eraS2p(LocalSiderealTime - ra, dec, distance, local);
    double topocentric[3];
    Difference(local, ObserverOffset, topocentric);
    double hourAngle = 0.0, topoDec = 0.0;
    eraC2s(topocentric, &hourAngle, &topoDec);
    double azimuth = 0.0, elevation = 0.0;
    eraHd2ae(hourAngle, topoDec, Latitude, &azimuth, &elevation);
    result.Azimuth = azimuth * ERFA_DR2D;
    result.Elevation = elevation * ERFA_DR2D;
    return result;
}
