// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The initialisation of SGP4 (Spacetrack Report No. 3, section 6) as the
// 2006 revision by Vallado, Crawford, Hujsak and Kelso has it: Brouwer's
// mean motion from Kozai's, the perigee-dependent density parameter s, the
// drag coefficients C1..C5 and D2..D4, the secular rates of M, omega and
// the node with the J4 terms; an orbit of 225 minutes or more goes on to the
// deep-space terms (section 10).
#include "orbits/Sgp4Initialisation.h"

#include "orbits/Sgp4Constants.h"
#include "orbits/Sgp4DeepSpace.h"

#include <erfa.h>

#include <initializer_list>

namespace {

constexpr double DegreesToRadians = std::numbers::pi / 180.0;
constexpr double JulianDate1950 = 2433281.5; // 1949 December 31, 0 h
constexpr double DeepSpacePeriod = 225.0;    // minutes

// The operational system's sidereal angle: a linear angle from 1970 January 1
// plus a small quadratic term (the revision's "AFSPC" sidereal time).
double AfspcSiderealAngle(double daysSince1950)
{
    const double wholeDays = std::floor(daysSince1950 + 1.0e-8);
    const double fraction = daysSince1950 - wholeDays;
    const double daysSince1970 = wholeDays - 7305.0;
    constexpr double RatePerDay = 1.72027916940703639e-2;
    constexpr double AngleAt1970 = 1.7321343856509374;
    constexpr double Quadratic = 5.07551419432269442e-15;
    double angle = std::fmod(AngleAt1970 + RatePerDay * daysSince1970 + (RatePerDay + TwoPi) * fraction
                                 + daysSince1970 * daysSince1970 * Quadratic,
                             TwoPi);
    return angle < 0 ? angle + TwoPi : angle;
}

double EpochSiderealAngle(double julianDate, Sgp4Mode mode)
{
    if (mode == Sgp4Mode::Afspc)
        return AfspcSiderealAngle(julianDate - JulianDate1950);
    return eraGmst82(julianDate, 0.0);
}

// The elements at epoch with Brouwer's mean motion and semi-major axis
// recovered from the set's Kozai mean motion (report section 6, a1, delta1,
// a0, delta0, n0'').
EpochOrbit RecoverEpochOrbit(const MeanElements &elements, Sgp4Mode mode)
{
    EpochOrbit orbit;
    orbit.DaysSince1950 = elements.EpochJulianDate - JulianDate1950;
    orbit.Gsto = EpochSiderealAngle(elements.EpochJulianDate, mode);
    orbit.Eccentricity = elements.Eccentricity;
    orbit.Inclination = elements.Inclination * DegreesToRadians;
    orbit.Node = elements.AscendingNode * DegreesToRadians;
    orbit.Perigee = elements.ArgumentOfPerigee * DegreesToRadians;
    orbit.MeanAnomaly = elements.MeanAnomaly * DegreesToRadians;
    orbit.Bstar = elements.Bstar;
    orbit.CosI = std::cos(orbit.Inclination);
    orbit.SinI = std::sin(orbit.Inclination);
    orbit.Beta0Squared = 1.0 - orbit.Eccentricity * orbit.Eccentricity;
    const double kozai = elements.MeanMotion * TwoPi / MinutesPerDay;
    const double cos2 = orbit.CosI * orbit.CosI;
    const double beta0 = std::sqrt(orbit.Beta0Squared);
    const double d1 = 0.75 * Wgs72::J2 * (3.0 * cos2 - 1.0) / (beta0 * orbit.Beta0Squared);
    const double a1 = std::pow(Wgs72::Ke / kozai, TwoThirds);
    const double delta1 = d1 / (a1 * a1);
    const double a0 = a1 * (1.0 - delta1 * delta1 - delta1 * (1.0 / 3.0 + 134.0 * delta1 * delta1 / 81.0));
    const double delta0 = d1 / (a0 * a0);
    orbit.MeanMotion = kozai / (1.0 + delta0);
    orbit.SemiMajorAxis = std::pow(Wgs72::Ke / orbit.MeanMotion, TwoThirds);
    return orbit;
}

// The atmosphere's parameters for this perigee (s and (q0 - s)^4 of the
// report, lowered for perigees below 156 km) and the quantities of the drag
// coefficients that follow from them.
struct DragBasis
{
    double S = 0;
    double Xi = 0;     // 1 / (a0 - s)
    double Coef = 0;   // (q0 - s)^4 xi^4
    double Coef1 = 0;  // coef / |1 - eta^2|^3.5
    double Eta = 0;
};

DragBasis DensityBasis(const EpochOrbit &orbit)
{
    const double perigeeKm = (orbit.SemiMajorAxis * (1.0 - orbit.Eccentricity) - 1.0) * Wgs72::EarthRadius;
    double sKm = 78.0;
    if (perigeeKm < 156.0)
        sKm = perigeeKm < 98.0 ? 20.0 : perigeeKm - 78.0;
    DragBasis basis;
    basis.S = sKm / Wgs72::EarthRadius + 1.0;
    const double q0MinusS4 = std::pow((120.0 - sKm) / Wgs72::EarthRadius, 4);
    basis.Xi = 1.0 / (orbit.SemiMajorAxis - basis.S);
    basis.Eta = orbit.SemiMajorAxis * orbit.Eccentricity * basis.Xi;
    const double psi2 = std::fabs(1.0 - basis.Eta * basis.Eta);
    basis.Coef = q0MinusS4 * std::pow(basis.Xi, 4);
    basis.Coef1 = basis.Coef / std::pow(psi2, 3.5);
    return basis;
}

// C1, C4 and C5 with the terms of omega and M they drive (report section 6).
void DragCoefficients(const EpochOrbit &orbit, const DragBasis &basis, SecularTerms &terms)
{
    const double a0 = orbit.SemiMajorAxis, e0 = orbit.Eccentricity, n0 = orbit.MeanMotion;
    const double eta = basis.Eta, eta2 = eta * eta, eeta = e0 * eta;
    const double psi2 = std::fabs(1.0 - eta2);
    const double cos2 = orbit.CosI * orbit.CosI;
    const double con41 = 3.0 * cos2 - 1.0;
    const double c2 = basis.Coef1 * n0
        * (a0 * (1.0 + 1.5 * eta2 + eeta * (4.0 + eta2))
           + 0.375 * Wgs72::J2 * basis.Xi / psi2 * con41 * (8.0 + 3.0 * eta2 * (8.0 + eta2)));
    terms.C1 = orbit.Bstar * c2;
    const double c3 = e0 > 1.0e-4 ? -2.0 * basis.Coef * basis.Xi * Wgs72::J3OverJ2 * n0 * orbit.SinI / e0 : 0.0;
    terms.C4 = 2.0 * n0 * basis.Coef1 * a0 * orbit.Beta0Squared
        * (eta * (2.0 + 0.5 * eta2) + e0 * (0.5 + 2.0 * eta2)
           - Wgs72::J2 * basis.Xi / (a0 * psi2)
               * (-3.0 * con41 * (1.0 - 2.0 * eeta + eta2 * (1.5 - 0.5 * eeta))
                  + 0.75 * (1.0 - cos2) * (2.0 * eta2 - eeta * (1.0 + eta2)) * std::cos(2.0 * orbit.Perigee)));
    terms.C5 = 2.0 * basis.Coef1 * a0 * orbit.Beta0Squared * (1.0 + 2.75 * (eta2 + eeta) + eeta * eta2);
    terms.Eta = eta;
    terms.PerigeeDrag = orbit.Bstar * c3 * std::cos(orbit.Perigee);
    terms.AnomalyDrag = e0 > 1.0e-4 ? -TwoThirds * basis.Coef * orbit.Bstar / eeta : 0.0;
    terms.T2 = 1.5 * terms.C1;
    terms.EtaCosMCubed = std::pow(1.0 + eta * std::cos(orbit.MeanAnomaly), 3);
    terms.SinM0 = std::sin(orbit.MeanAnomaly);
}

// The secular rates of M, omega and the node from J2 and J4 (report
// section 6, M-dot, omega-dot, Omega-dot) and the node's drag term.
void GravityRates(const EpochOrbit &orbit, SecularTerms &terms)
{
    const double cos2 = orbit.CosI * orbit.CosI, cos4 = cos2 * cos2;
    const double beta0 = std::sqrt(orbit.Beta0Squared);
    const double p0 = orbit.SemiMajorAxis * orbit.Beta0Squared;
    const double pInv2 = 1.0 / (p0 * p0);
    const double n0 = orbit.MeanMotion;
    const double temp1 = 1.5 * Wgs72::J2 * pInv2 * n0;
    const double temp2 = 0.5 * temp1 * Wgs72::J2 * pInv2;
    const double temp3 = -0.46875 * Wgs72::J4 * pInv2 * pInv2 * n0;
    terms.MeanAnomalyRate = n0 + 0.5 * temp1 * beta0 * (3.0 * cos2 - 1.0)
        + 0.0625 * temp2 * beta0 * (13.0 - 78.0 * cos2 + 137.0 * cos4);
    terms.PerigeeRate = -0.5 * temp1 * (1.0 - 5.0 * cos2) + 0.0625 * temp2 * (7.0 - 114.0 * cos2 + 395.0 * cos4)
        + temp3 * (3.0 - 36.0 * cos2 + 49.0 * cos4);
    const double nodeJ2 = -temp1 * orbit.CosI;
    terms.NodeRate = nodeJ2 + (0.5 * temp2 * (4.0 - 19.0 * cos2) + 2.0 * temp3 * (3.0 - 7.0 * cos2)) * orbit.CosI;
    terms.NodeDrag = 3.5 * orbit.Beta0Squared * nodeJ2 * terms.C1;
}

// D2, D3, D4 and the mean longitude's t^3..t^5 coefficients, left out for a
// perigee below 220 km and for deep space.
void HigherDragTerms(const EpochOrbit &orbit, const DragBasis &basis, SecularTerms &terms)
{
    const double a0 = orbit.SemiMajorAxis, c1 = terms.C1, c1sq = c1 * c1;
    terms.D2 = 4.0 * a0 * basis.Xi * c1sq;
    const double temp = terms.D2 * basis.Xi * c1 / 3.0;
    terms.D3 = (17.0 * a0 + basis.S) * temp;
    terms.D4 = 0.5 * temp * a0 * basis.Xi * (221.0 * a0 + 31.0 * basis.S) * c1;
    terms.T3 = terms.D2 + 2.0 * c1sq;
    terms.T4 = 0.25 * (3.0 * terms.D3 + c1 * (12.0 * terms.D2 + 10.0 * c1sq));
    terms.T5 = 0.2 * (3.0 * terms.D4 + 12.0 * c1 * terms.D3 + 6.0 * terms.D2 * terms.D2
                      + 15.0 * c1sq * (2.0 * terms.D2 + c1sq));
}

bool AllFinite(const MeanElements &e)
{
    for (double value : {e.EpochJulianDate, e.Bstar, e.MeanMotion, e.Eccentricity, e.Inclination, e.AscendingNode,
                         e.ArgumentOfPerigee, e.MeanAnomaly})
        if (!std::isfinite(value))
            return false;
    return true;
}

}

PeriodicTerms InclinationTerms(double cosI, double sinI)
{
    PeriodicTerms terms;
    // 1 + cos i near zero (retrograde, i near 180 degrees): the j3 term's
    // divisor is held at a small number instead.
    constexpr double SmallDivisor = 1.5e-12;
    const double onePlusCos = std::fabs(1.0 + cosI) > SmallDivisor ? 1.0 + cosI : SmallDivisor;
    terms.LongitudeJ3 = -0.25 * Wgs72::J3OverJ2 * sinI * (3.0 + 5.0 * cosI) / onePlusCos;
    terms.AyJ3 = -0.5 * Wgs72::J3OverJ2 * sinI;
    const double cos2 = cosI * cosI;
    terms.ThreeCos2Minus1 = 3.0 * cos2 - 1.0;
    terms.OneMinusCos2 = 1.0 - cos2;
    terms.SevenCos2Minus1 = 7.0 * cos2 - 1.0;
    return terms;
}

Sgp4Start InitialiseSgp4(const MeanElements &elements, Sgp4Mode mode)
{
    Sgp4Start start;
    if (!AllFinite(elements)) {
        start.Error = Sgp4Error::InvalidInput;
        return start;
    }
    if (!(elements.Eccentricity >= 0.0 && elements.Eccentricity < 1.0)) {
        start.Error = Sgp4Error::MeanEccentricity;
        return start;
    }
    if (!(elements.MeanMotion > 0.0)) {
        start.Error = Sgp4Error::NegativeMeanMotion;
        return start;
    }
    Sgp4Model &model = start.Model;
    model.Mode = mode;
    model.Epoch = RecoverEpochOrbit(elements, mode);
    const DragBasis basis = DensityBasis(model.Epoch);
    DragCoefficients(model.Epoch, basis, model.Secular);
    GravityRates(model.Epoch, model.Secular);
    model.Periodic = InclinationTerms(model.Epoch.CosI, model.Epoch.SinI);
    const double perigee = model.Epoch.SemiMajorAxis * (1.0 - model.Epoch.Eccentricity);
    model.Secular.Simple = perigee < 220.0 / Wgs72::EarthRadius + 1.0;
    model.DeepSpace = TwoPi / model.Epoch.MeanMotion >= DeepSpacePeriod;
    if (model.DeepSpace) {
        model.Secular.Simple = true;
        model.Deep = InitialiseDeepSpace(model.Epoch, model.Secular);
    } else if (!model.Secular.Simple) {
        HigherDragTerms(model.Epoch, basis, model.Secular);
    }
    return start;
}
