// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "orbits/GeostationaryOrbit.h"

#include <cmath>
#include <numbers>

namespace {

// The earth model of the element sets (WGS 72, as the SGP4 model uses it).
constexpr double EarthRadius = 6378.135;            // km
constexpr double MinutesPerRadianUnit = 0.0743669161; // sqrt(GM / R^3) in 1/min
constexpr double J2 = 0.001082616;
constexpr double J4 = -0.00000165597;
constexpr double MinutesPerDay = 1440.0;
constexpr double TwoPi = 2 * std::numbers::pi;
constexpr double Radian = std::numbers::pi / 180;
constexpr double J2000 = 2451545.0;
// The earth's rotation in the model, radians per minute.
constexpr double EarthRotation = 4.37526908801129966e-3;
// The tesseral harmonics that pull a synchronous orbit along the equator
// (the model's coefficients and phases of the 2,2, 3,1 and 3,3 terms).
constexpr double Q22 = 1.7891679e-6;
constexpr double Q31 = 2.1460748e-6;
constexpr double Q33 = 2.2123015e-7;
constexpr double Phase22 = 2.8843198;
constexpr double Phase31 = 0.13130908;
constexpr double Phase33 = 0.37448087;
constexpr double ResonanceStep = 720.0; // minutes

struct SecularRates
{
    double MeanAnomaly = 0; // radians per minute
    double Perigee = 0;
    double Node = 0;
};

// The mean motion without Kozai's J2 part, as SGP4 recovers it from the
// element set's value (radians per minute).
double BrouwerMeanMotion(double kozai, double eccentricity, double cosInclination)
{
    const double beta2 = 1 - eccentricity * eccentricity;
    const double d1 = 0.75 * J2 * (3 * cosInclination * cosInclination - 1) / (std::sqrt(beta2) * beta2);
    const double ak = std::pow(MinutesPerRadianUnit / kozai, 2.0 / 3.0);
    double del = d1 / (ak * ak);
    const double adel = ak * (1 - del * del - del * (1.0 / 3.0 + 134 * del * del / 81));
    del = d1 / (adel * adel);
    return kozai / (1 + del);
}

// The secular drifts of mean anomaly, perigee and node from J2 and J4.
SecularRates Rates(double motion, double eccentricity, double cosInclination)
{
    const double beta2 = 1 - eccentricity * eccentricity;
    const double beta = std::sqrt(beta2);
    const double axis = std::pow(MinutesPerRadianUnit / motion, 2.0 / 3.0);
    const double pinvsq = 1 / (axis * axis * beta2 * beta2);
    const double c2 = cosInclination * cosInclination;
    const double c4 = c2 * c2;
    const double temp1 = 1.5 * J2 * pinvsq * motion;
    const double temp2 = 0.5 * temp1 * J2 * pinvsq;
    const double temp3 = -0.46875 * J4 * pinvsq * pinvsq * motion;
    SecularRates rates;
    rates.MeanAnomaly =
        motion + 0.5 * temp1 * beta * (3 * c2 - 1) + 0.0625 * temp2 * beta * (13 - 78 * c2 + 137 * c4);
    rates.Perigee = -0.5 * temp1 * (1 - 5 * c2) + 0.0625 * temp2 * (7 - 114 * c2 + 395 * c4)
        + temp3 * (3 - 36 * c2 + 49 * c4);
    rates.Node = (-temp1 + 0.5 * temp2 * (4 - 19 * c2) + 2 * temp3 * (3 - 7 * c2)) * cosInclination;
    return rates;
}

// The pull of the tesseral harmonics on a synchronous orbit: the rate of
// change of the mean motion (radians per minute squared) at the mean
// longitude `longitude` over Greenwich, as the deep-space part of the SGP4
// model (SDP4) integrates it.
struct Resonance
{
    double Del1 = 0, Del2 = 0, Del3 = 0;

    Resonance(double motion, double eccentricity, double cosInclination)
    {
        const double e2 = eccentricity * eccentricity;
        const double sin2 = 1 - cosInclination * cosInclination;
        const double g200 = 1 + e2 * (-2.5 + 0.8125 * e2);
        const double g310 = 1 + 2 * e2;
        const double g300 = 1 + e2 * (-6 + 6.60937 * e2);
        const double f220 = 0.75 * (1 + cosInclination) * (1 + cosInclination);
        const double f311 = 0.9375 * sin2 * (1 + 3 * cosInclination) - 0.75 * (1 + cosInclination);
        const double f330 = 1.875 * std::pow(1 + cosInclination, 3);
        const double inverseAxis = std::pow(motion / MinutesPerRadianUnit, 2.0 / 3.0);
        const double base = 3 * motion * motion * inverseAxis * inverseAxis;
        Del1 = base * f311 * g310 * Q31 * inverseAxis;
        Del2 = 2 * base * f220 * g200 * Q22;
        Del3 = 3 * base * f330 * g300 * Q33 * inverseAxis;
    }

    double Acceleration(double longitude) const
    {
        return Del1 * std::sin(longitude - Phase31) + Del2 * std::sin(2 * (longitude - Phase22))
            + Del3 * std::sin(3 * (longitude - Phase33));
    }

    // Its rate of change along the orbit moving at `drift` over Greenwich.
    double Jerk(double longitude, double drift) const
    {
        return (Del1 * std::cos(longitude - Phase31) + 2 * Del2 * std::cos(2 * (longitude - Phase22))
                + 3 * Del3 * std::cos(3 * (longitude - Phase33)))
            * drift;
    }
};

// The mean longitude over Greenwich `minutes` after the epoch, from
// `longitude` and the mean motion `motion` at the epoch, with the secular
// drift `drift` beyond the mean motion: steps of 12 hours with the
// acceleration and its rate, as the model takes them.
double ResonantLongitude(const Resonance &resonance, double longitude, double motion, double drift, double minutes)
{
    const double direction = minutes < 0 ? -1 : 1;
    const double step = direction * ResonanceStep;
    double elapsed = 0;
    for (;;) {
        const double acceleration = resonance.Acceleration(longitude);
        const double rate = motion + drift;
        const double jerk = resonance.Jerk(longitude, rate);
        const double left = minutes - elapsed;
        if (std::abs(left) < ResonanceStep)
            return longitude + rate * left + acceleration * left * left / 2;
        longitude += rate * step + acceleration * step * step / 2;
        motion += acceleration * step + jerk * step * step / 2;
        elapsed += step;
    }
}

// Eccentric anomaly from mean anomaly (Kepler's equation, Newton's method;
// the eccentricities here are small, a few steps converge).
double EccentricAnomaly(double meanAnomaly, double eccentricity)
{
    double e = meanAnomaly;
    for (int step = 0; step < 10; ++step)
        e -= (e - eccentricity * std::sin(e) - meanAnomaly) / (1 - eccentricity * std::cos(e));
    return e;
}

// Greenwich mean sidereal time (IAU 1982), radians, from a Julian date.
double SiderealTime(double julianDate)
{
    const double t = (julianDate - J2000) / 36525;
    const double seconds = -6.2e-6 * t * t * t + 0.093104 * t * t + (876600.0 * 3600 + 8640184.812866) * t
        + 67310.54841;
    return std::fmod(seconds * TwoPi / 86400, TwoPi);
}

double Normalised(double degrees)
{
    degrees = std::fmod(degrees, 360.0);
    if (degrees <= -180)
        degrees += 360;
    if (degrees > 180)
        degrees -= 360;
    return degrees;
}

}

namespace GeostationaryOrbit
{

bool InService(const ElementSet &set)
{
    const double perSiderealDay = set.MeanMotion / SiderealDaysPerDay;
    return std::abs(perSiderealDay - 1) <= MeanMotionTolerance && set.Eccentricity < MaximumEccentricity
        && set.Inclination < MaximumInclination;
}

double Longitude(const ElementSet &set, double julianDate)
{
    const double inclination = set.Inclination * Radian;
    const double cosInclination = std::cos(inclination);
    const double eccentricity = set.Eccentricity;
    const double motion =
        BrouwerMeanMotion(set.MeanMotion * TwoPi / MinutesPerDay, eccentricity, cosInclination);
    const SecularRates rates = Rates(motion, eccentricity, cosInclination);
    const double minutes = (julianDate - set.EpochJulianDate) * MinutesPerDay;
    const double perigee = set.ArgumentOfPerigee * Radian + rates.Perigee * minutes;
    const double node = set.AscendingNode * Radian + rates.Node * minutes;
    // The mean anomaly follows from the mean longitude over Greenwich, which
    // the tesseral harmonics speed up or slow down.
    const double epochSiderealTime = SiderealTime(set.EpochJulianDate);
    const double epochLongitude = std::fmod(
        (set.MeanAnomaly + set.AscendingNode + set.ArgumentOfPerigee) * Radian - epochSiderealTime, TwoPi);
    const double drift = rates.MeanAnomaly + rates.Perigee + rates.Node - EarthRotation - motion;
    const double longitude = ResonantLongitude(Resonance(motion, eccentricity, cosInclination), epochLongitude,
                                               motion, drift, minutes);
    const double meanAnomaly = longitude - node - perigee + epochSiderealTime + EarthRotation * minutes;

    const double anomaly = EccentricAnomaly(std::fmod(meanAnomaly, TwoPi), eccentricity);
    const double trueAnomaly =
        std::atan2(std::sqrt(1 - eccentricity * eccentricity) * std::sin(anomaly), std::cos(anomaly) - eccentricity);
    const double argument = perigee + trueAnomaly; // from the node, in the orbit's plane
    // Direction in the equatorial frame of the element sets.
    const double x = std::cos(node) * std::cos(argument) - std::sin(node) * std::sin(argument) * cosInclination;
    const double y = std::sin(node) * std::cos(argument) + std::cos(node) * std::sin(argument) * cosInclination;
    const double east = std::atan2(y, x) - SiderealTime(julianDate);
    return Normalised(-east / Radian);
}

}
