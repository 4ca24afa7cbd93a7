// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "starcatalogue/HorizonFrame.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

namespace {

constexpr double LightDaysPerAU = ERFA_AULT / ERFA_DAYSEC;
constexpr double Degree = ERFA_DR2D;

// The rotation from the hour-angle frame (x to the meridian on the
// equator, y to the east point, z to the celestial pole) to (north, east,
// up) at the latitude `phi` in radians.
void HorizonOfLatitude(double phi, double r[3][3])
{
    const double s = std::sin(phi);
    const double c = std::cos(phi);
    eraIr(r);
    r[0][0] = -s;
    r[0][2] = c;
    r[2][0] = c;
    r[2][2] = s;
}

}

HorizonFrame::HorizonFrame(const PlanetMoment &moment, const Observer &observer)
    : YearsSinceJ2000((moment.JulianTT - ERFA_DJ00) / ERFA_DJY)
{
    double heliocentric[2][3];
    double barycentric[2][3];
    eraEpv00(moment.JulianTT, 0.0, heliocentric, barycentric);
    for (int i = 0; i < 3; ++i)
        Velocity[i] = barycentric[1][i] * LightDaysPerAU;

    double dpsi = 0.0, deps = 0.0, epsa = 0.0;
    double rb[3][3], rp[3][3], rbp[3][3], rn[3][3], rbpn[3][3];
    eraPn00b(moment.JulianTT, 0.0, &dpsi, &deps, &epsa, rb, rp, rbp, rn, rbpn);
    const double gast = eraGmst00(moment.JulianUT, 0.0, moment.JulianTT, 0.0) + eraEe00(moment.JulianTT, 0.0, epsa, dpsi);
    // Turned by the local sidereal time (longitude west positive), the true
    // equator's frame becomes the hour-angle frame with y to the east.
    eraRz(gast - observer.Longitude * ERFA_DD2R, rbpn);
    double horizon[3][3];
    HorizonOfLatitude(observer.Latitude * ERFA_DD2R, horizon);
    eraRxr(horizon, rbpn, Rotation);
}

SkyPoint HorizonFrame::Place(const double direction[3]) const
{
    // To first order in v/c the aberrated direction is that of the unit
    // vector plus the observer's velocity. A star's vector moved along its
    // proper motion is a little longer than 1 (by 0.1 % for the fastest star
    // after a thousand years), which changes its 20 arc seconds of
    // aberration by as little.
    const double p[3] = {direction[0] + Velocity[0], direction[1] + Velocity[1], direction[2] + Velocity[2]};
    const double north = Rotation[0][0] * p[0] + Rotation[0][1] * p[1] + Rotation[0][2] * p[2];
    const double east = Rotation[1][0] * p[0] + Rotation[1][1] * p[1] + Rotation[1][2] * p[2];
    const double up = Rotation[2][0] * p[0] + Rotation[2][1] * p[1] + Rotation[2][2] * p[2];
    double azimuth = std::atan2(east, north) * Degree;
    if (azimuth < 0.0)
        azimuth += 360.0;
    const double elevation = std::atan2(up, std::sqrt(north * north + east * east)) * Degree;
    return SkyPoint{static_cast<float>(azimuth), static_cast<float>(elevation)};
}
