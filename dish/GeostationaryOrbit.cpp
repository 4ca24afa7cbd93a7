#include "dish/GeostationaryOrbit.h"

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
    const double meanAnomaly = set.MeanAnomaly * Radian + rates.MeanAnomaly * minutes;
    const double perigee = set.ArgumentOfPerigee * Radian + rates.Perigee * minutes;
    const double node = set.AscendingNode * Radian + rates.Node * minutes;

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
