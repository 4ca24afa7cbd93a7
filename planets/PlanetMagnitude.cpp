// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "planets/PlanetMagnitude.h"

#include <erfa.h>
#include <erfam.h>

#include <array>
#include <cmath>

namespace {

// H and the coefficients of i, i^2, i^3 (phase angle i in degrees).
struct PhaseLaw
{
    double H;
    double C1;
    double C2;
    double C3;
};

constexpr std::array<PhaseLaw, AllPlanets.size()> Laws = {{
    {-0.42, 0.0380, -0.000273, 0.000002},
    {-4.40, 0.0009, 0.000239, -0.00000065},
    {-1.52, 0.016, 0.0, 0.0},
    {-9.40, 0.005, 0.0, 0.0},
    {-8.88, 0.0, 0.0, 0.0},
    {-7.19, 0.0, 0.0, 0.0},
    {-6.87, 0.0, 0.0, 0.0},
}};

// Saturn's north pole, ICRF (IAU working group), degrees; its slow drift
// changes the ring tilt by less than 0.01 degrees a century.
constexpr double SaturnPoleRa = 40.589;
constexpr double SaturnPoleDec = 83.537;

void SaturnPole(double pole[3])
{
    eraS2c(SaturnPoleRa * ERFA_DD2R, SaturnPoleDec * ERFA_DD2R, pole);
}

// The part of `v` in the ring plane.
void InRingPlane(const double v[3], double out[3])
{
    double pole[3];
    SaturnPole(pole);
    double along[3];
    eraSxp(eraPdp(pole, const_cast<double *>(v)), pole, along);
    eraPmp(const_cast<double *>(v), along, out);
}

double SaturnRings(const MagnitudeGeometry &geometry)
{
    double toEarth[3], toSun[3];
    eraSxp(-1.0, const_cast<double *>(geometry.Geocentric), toEarth);
    eraSxp(-1.0, const_cast<double *>(geometry.Heliocentric), toSun);
    const double sinB = std::sin(std::fabs(SaturnRingTilt(toEarth)) * ERFA_DD2R);
    double earthInPlane[3], sunInPlane[3];
    InRingPlane(toEarth, earthInPlane);
    InRingPlane(toSun, sunInPlane);
    const double deltaU = eraSepp(earthInPlane, sunInPlane) * ERFA_DR2D;
    return 0.044 * deltaU - 2.60 * sinB + 1.25 * sinB * sinB;
}

}

double SaturnRingTilt(const double fromSaturn[3])
{
    double pole[3];
    SaturnPole(pole);
    double unit[3];
    double length = 0.0;
    eraPn(const_cast<double *>(fromSaturn), &length, unit);
    return std::asin(eraPdp(pole, unit)) * ERFA_DR2D;
}

double ApparentMagnitude(Planet planet, const MagnitudeGeometry &geometry)
{
    const PhaseLaw &law = Laws[static_cast<std::size_t>(planet)];
    const double i = geometry.PhaseAngle;
    double magnitude = law.H + 5.0 * std::log10(geometry.SunDistance * geometry.EarthDistance)
                       + ((law.C3 * i + law.C2) * i + law.C1) * i;
    if (planet == Planet::Saturn)
        magnitude += SaturnRings(geometry);
    return magnitude;
}
