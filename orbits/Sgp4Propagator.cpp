// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The propagation of SGP4/SDP4 (Spacetrack Report No. 3, sections 6 and 10;
// the 2006 revision's order of the error checks): secular gravity and drag,
// the deep-space secular and periodic terms, the long-period j3 terms,
// Kepler's equation in the equinoctial form, and the short-period terms.
#include "orbits/Sgp4Propagator.h"

#include "orbits/Sgp4Constants.h"
#include "orbits/Sgp4DeepSpace.h"
#include "orbits/Sgp4Initialisation.h"

namespace {

// The drag polynomial's factors of a, e and the mean longitude.
struct DragFactors
{
    double A = 1.0;
    double E = 0.0;
    double L = 0.0;
};

// The elements with the secular effects of gravity and drag at t minutes
// (report section 6: M_DF, omega_DF, Omega_DF, delta omega, delta M).
MeanState SecularElements(const Sgp4Model &model, double t, DragFactors &drag)
{
    const EpochOrbit &o = model.Epoch;
    const SecularTerms &s = model.Secular;
    const double mDf = o.MeanAnomaly + s.MeanAnomalyRate * t;
    const double perigeeDf = o.Perigee + s.PerigeeRate * t;
    const double t2 = t * t;
    MeanState state;
    state.Eccentricity = o.Eccentricity;
    state.Inclination = o.Inclination;
    state.Node = o.Node + s.NodeRate * t + s.NodeDrag * t2;
    state.Perigee = perigeeDf;
    state.MeanAnomaly = mDf;
    state.MeanMotion = o.MeanMotion;
    drag.A = 1.0 - s.C1 * t;
    drag.E = o.Bstar * s.C4 * t;
    drag.L = s.T2 * t2;
    if (s.Simple)
        return state;
    const double etaCosM = 1.0 + s.Eta * std::cos(mDf);
    const double shift = s.PerigeeDrag * t + s.AnomalyDrag * (etaCosM * etaCosM * etaCosM - s.EtaCosMCubed);
    state.MeanAnomaly = mDf + shift;
    state.Perigee = perigeeDf - shift;
    const double t3 = t2 * t, t4 = t3 * t;
    drag.A = drag.A - s.D2 * t2 - s.D3 * t3 - s.D4 * t4;
    drag.E = drag.E + o.Bstar * s.C5 * (std::sin(state.MeanAnomaly) - s.SinM0);
    drag.L = drag.L + s.T3 * t3 + t4 * (s.T4 + t * s.T5);
    return state;
}

// The osculating quantities in the orbital plane after the long-period and
// short-period terms: radius, its rates and the orientation angles.
struct PlaneState
{
    double Radius = 0, RadialRate = 0, TransverseRate = 0; // earth radii, earth radii/min
    double ArgumentOfLatitude = 0, Node = 0, Inclination = 0;
};

// Kepler's equation for E + omega in the equinoctial elements, by
// Newton's steps limited to 0.95 rad, at most ten.
double SolveKepler(double u, double axn, double ayn)
{
    double e = u;
    double step = 9999.9;
    for (int count = 1; std::fabs(step) >= 1.0e-12 && count <= 10; ++count) {
        const double sinE = std::sin(e), cosE = std::cos(e);
        step = (u - ayn * cosE + axn * sinE - e) / (1.0 - cosE * axn - sinE * ayn);
        if (std::fabs(step) >= 0.95)
            step = step > 0.0 ? 0.95 : -0.95;
        e += step;
    }
    return e;
}

// Long-period terms, Kepler and the short-period terms (report section 6,
// a_xN, a_yN, L_T, the E + omega iteration, r_k, u_k, Omega_k, i_k, r-dot_k,
// r f-dot_k); Error when the semi-latus rectum turns negative.
Sgp4Error Osculate(const MeanState &s, double a, const PeriodicTerms &p, PlaneState &out)
{
    const double axn = s.Eccentricity * std::cos(s.Perigee);
    double temp = 1.0 / (a * (1.0 - s.Eccentricity * s.Eccentricity));
    const double ayn = s.Eccentricity * std::sin(s.Perigee) + temp * p.AyJ3;
    const double longitude = s.MeanAnomaly + s.Perigee + s.Node + temp * p.LongitudeJ3 * axn;
    const double eo = SolveKepler(std::fmod(longitude - s.Node, TwoPi), axn, ayn);
    const double sinE = std::sin(eo), cosE = std::cos(eo);
    const double eCosE = axn * cosE + ayn * sinE, eSinE = axn * sinE - ayn * cosE;
    const double el2 = axn * axn + ayn * ayn;
    const double pl = a * (1.0 - el2);
    if (pl < 0.0)
        return Sgp4Error::NegativeSemiLatusRectum;
    const double rl = a * (1.0 - eCosE);
    const double rDotL = std::sqrt(a) * eSinE / rl;
    const double rfDotL = std::sqrt(pl) / rl;
    const double betaL = std::sqrt(1.0 - el2);
    temp = eSinE / (1.0 + betaL);
    const double sinU = a / rl * (sinE - ayn - axn * temp);
    const double cosU = a / rl * (cosE - axn + ayn * temp);
    const double u = std::atan2(sinU, cosU);
    const double sin2u = (cosU + cosU) * sinU, cos2u = 1.0 - 2.0 * sinU * sinU;
    temp = 1.0 / pl;
    const double temp1 = 0.5 * Wgs72::J2 * temp, temp2 = temp1 * temp;
    const double cosI = std::cos(s.Inclination), sinI = std::sin(s.Inclination);
    out.Radius = rl * (1.0 - 1.5 * temp2 * betaL * p.ThreeCos2Minus1) + 0.5 * temp1 * p.OneMinusCos2 * cos2u;
    out.ArgumentOfLatitude = u - 0.25 * temp2 * p.SevenCos2Minus1 * sin2u;
    out.Node = s.Node + 1.5 * temp2 * cosI * sin2u;
    out.Inclination = s.Inclination + 1.5 * temp2 * cosI * sinI * cos2u;
    out.RadialRate = rDotL - s.MeanMotion * temp1 * p.OneMinusCos2 * sin2u / Wgs72::Ke;
    out.TransverseRate = rfDotL + s.MeanMotion * temp1 * (p.OneMinusCos2 * cos2u + 1.5 * p.ThreeCos2Minus1) / Wgs72::Ke;
    return Sgp4Error::None;
}

// Position and velocity from the plane quantities through the unit vectors
// U and V (report section 6, the orientation vectors).
TemeState Orient(const PlaneState &plane)
{
    const double sinU = std::sin(plane.ArgumentOfLatitude), cosU = std::cos(plane.ArgumentOfLatitude);
    const double sinNode = std::sin(plane.Node), cosNode = std::cos(plane.Node);
    const double sinI = std::sin(plane.Inclination), cosI = std::cos(plane.Inclination);
    const double mx = -sinNode * cosI, my = cosNode * cosI;
    const Vector3 u{mx * sinU + cosNode * cosU, my * sinU + sinNode * cosU, sinI * sinU};
    const Vector3 v{mx * cosU - cosNode * sinU, my * cosU - sinNode * sinU, sinI * cosU};
    TemeState state;
    for (int k = 0; k < 3; ++k) {
        state.Position[k] = plane.Radius * u[k] * Wgs72::EarthRadius;
        state.Velocity[k] = (plane.RadialRate * u[k] + plane.TransverseRate * v[k]) * Wgs72::VelocityUnit;
    }
    return state;
}

TemeState Failure(Sgp4Error error)
{
    TemeState state;
    state.Error = error;
    return state;
}

}

Sgp4Propagator::Sgp4Propagator(const MeanElements &elements, Sgp4Mode mode)
    : EpochDate(elements.EpochJulianDate)
{
    Sgp4Start start = InitialiseSgp4(elements, mode);
    Model = start.Model;
    StartError = start.Error;
}

Sgp4Error Sgp4Propagator::InitialError() const
{
    return StartError != Sgp4Error::None ? StartError : At(0.0).Error;
}

TemeState Sgp4Propagator::AtJulianDate(double julianDate) const
{
    return At((julianDate - EpochDate) * MinutesPerDay);
}

TemeState Sgp4Propagator::At(double t) const
{
    if (StartError != Sgp4Error::None)
        return Failure(StartError);
    if (!(std::fabs(t) <= MaxMinutesFromEpoch))
        return Failure(Sgp4Error::InvalidInput);
    DragFactors drag;
    MeanState s = SecularElements(Model, t, drag);
    if (Model.DeepSpace)
        ApplyDeepSecular(Model, t, s);
    if (s.MeanMotion <= 0.0)
        return Failure(Sgp4Error::NegativeMeanMotion);
    const double a = std::pow(Wgs72::Ke / s.MeanMotion, TwoThirds) * drag.A * drag.A;
    s.MeanMotion = Wgs72::Ke / std::pow(a, 1.5);
    s.Eccentricity -= drag.E;
    if (s.Eccentricity >= 1.0 || s.Eccentricity < -0.001)
        return Failure(Sgp4Error::MeanEccentricity);
    s.Eccentricity = std::max(s.Eccentricity, 1.0e-6);
    s.MeanAnomaly += Model.Epoch.MeanMotion * drag.L;
    const double meanLongitude = std::fmod(s.MeanAnomaly + s.Perigee + s.Node, TwoPi);
    s.Node = std::fmod(s.Node, TwoPi);
    s.Perigee = std::fmod(s.Perigee, TwoPi);
    s.MeanAnomaly = std::fmod(meanLongitude - s.Perigee - s.Node, TwoPi);
    PeriodicTerms periodic = Model.Periodic;
    if (Model.DeepSpace) {
        ApplyLunisolarPeriodics(Model.Deep, Model.Mode, t, s);
        if (s.Inclination < 0.0) {
            s.Inclination = -s.Inclination;
            s.Node += std::numbers::pi;
            s.Perigee -= std::numbers::pi;
        }
        if (s.Eccentricity < 0.0 || s.Eccentricity > 1.0)
            return Failure(Sgp4Error::PerturbedEccentricity);
        periodic = InclinationTerms(std::cos(s.Inclination), std::sin(s.Inclination));
    }
    PlaneState plane;
    if (const Sgp4Error error = Osculate(s, a, periodic, plane); error != Sgp4Error::None)
        return Failure(error);
    if (plane.Radius < 1.0)
        return Failure(Sgp4Error::Decayed);
    return Orient(plane);
}
