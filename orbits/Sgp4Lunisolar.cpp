// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The lunisolar terms of SDP4 (Spacetrack Report No. 3, section 10, the
// deep-space common terms and the long-period periodics; the 2006 revision's
// Lyddane choice by the perturbed inclination).
#include "orbits/Sgp4Lunisolar.h"

#include "orbits/Sgp4Constants.h"
#include "orbits/Sgp4DeepSpace.h"

namespace {

// The sun's mean orbit against the equator: the constants of the report.
constexpr double SunCosG = 0.1945905, SunSinG = -0.98088458;
// These two are the cosine and sine of about 23.44 degrees, the tilt of the ecliptic to the
// equator. Moon uses the same two values as literals, so the places have to stay in step.
constexpr double SunCosI = 0.91744867, SunSinI = 0.39785416;
constexpr double SunStrength = 2.9864797e-6, MoonStrength = 4.7968065e-7;
constexpr double SunEccentricity = 0.01675, MoonEccentricity = 0.05490;
// As a check, 2 pi over these rates is about 365.26 days for the sun and 27.55 days for the moon,
// from one perigee passage to the next.
constexpr double SunMeanMotion = 1.19459e-5, MoonMeanMotion = 1.5835218e-4; // rad/min
// About 11.5 degrees, compared with the inclination after its own periodics are added.
constexpr double LowInclination = 0.2; // rad: below it the periodics go in Lyddane's form

// One body's orbit as seen from the equator (g, i and h of the report, as
// cosines and sines) and its strength C.
struct BodyDirection
{
    double CosG = 0, SinG = 0, CosI = 0, SinI = 0, CosH = 0, SinH = 0, Strength = 0;
};

// The body's direction cosines in the satellite's orbital frame (a1..a10,
// x1..x8 of the report).
struct DirectionCosines
{
    double A1 = 0, A2 = 0, A3 = 0, A4 = 0, A5 = 0, A6 = 0;
    double X1 = 0, X2 = 0, X3 = 0, X4 = 0, X5 = 0, X6 = 0, X7 = 0, X8 = 0;
};

// Takes two unit vectors in the body's orbital plane, one to its perigee and one a quarter turn
// ahead, and resolves them along the satellite's node, along the in-plane direction 90 degrees
// past it, and along the orbit normal. A1, A2, A5 are the first vector's components and A3, A4, A6
// the second's. H has to be the satellite's node counted from the body's node.
DirectionCosines Cosines(const EpochOrbit &orbit, const BodyDirection &body)
{
    const double a1 = body.CosG * body.CosH + body.SinG * body.CosI * body.SinH;
    const double a3 = -body.SinG * body.CosH + body.CosG * body.CosI * body.SinH;
    const double a7 = -body.CosG * body.SinH + body.SinG * body.CosI * body.CosH;
    const double a8 = body.SinG * body.SinI;
    const double a9 = body.SinG * body.SinH + body.CosG * body.CosI * body.CosH;
    const double a10 = body.CosG * body.SinI;
    const double sinOmega = std::sin(orbit.Perigee), cosOmega = std::cos(orbit.Perigee);
    DirectionCosines c;
    c.A1 = a1;
    c.A3 = a3;
    c.A2 = orbit.CosI * a7 + orbit.SinI * a8;
    c.A4 = orbit.CosI * a9 + orbit.SinI * a10;
    c.A5 = -orbit.SinI * a7 + orbit.CosI * a8;
    c.A6 = -orbit.SinI * a9 + orbit.CosI * a10;
    // X1 to X4 turn the in-plane components from the node to the satellite's perigee: X1 and X2
    // lie along the perigee, X3 and X4 a quarter turn ahead. X5 to X8 are the normal components
    // times the sine or cosine of the perigee argument.
    c.X1 = c.A1 * cosOmega + c.A2 * sinOmega;
    c.X2 = c.A3 * cosOmega + c.A4 * sinOmega;
    c.X3 = -c.A1 * sinOmega + c.A2 * cosOmega;
    c.X4 = -c.A3 * sinOmega + c.A4 * cosOmega;
    c.X5 = c.A5 * sinOmega;
    c.X6 = c.A6 * sinOmega;
    c.X7 = c.A5 * cosOmega;
    c.X8 = c.A6 * cosOmega;
    return c;
}

// In each group the last digit 1 means products of the first vector with itself, 3 the second with
// itself, and 2 the mixed products. Z31 to Z33 come first because z1 to z3 build on them.
void ZTerms(const DirectionCosines &c, double e2, double beta2, BodyGeometry &g)
{
    g.Z31 = 12.0 * c.X1 * c.X1 - 3.0 * c.X3 * c.X3;
    g.Z32 = 24.0 * c.X1 * c.X2 - 6.0 * c.X3 * c.X4;
    g.Z33 = 12.0 * c.X2 * c.X2 - 3.0 * c.X4 * c.X4;
    const double z1 = 3.0 * (c.A1 * c.A1 + c.A2 * c.A2) + g.Z31 * e2;
    const double z2 = 6.0 * (c.A1 * c.A3 + c.A2 * c.A4) + g.Z32 * e2;
    const double z3 = 3.0 * (c.A3 * c.A3 + c.A4 * c.A4) + g.Z33 * e2;
    g.Z11 = -6.0 * c.A1 * c.A5 + e2 * (-24.0 * c.X1 * c.X7 - 6.0 * c.X3 * c.X5);
    g.Z12 = -6.0 * (c.A1 * c.A6 + c.A3 * c.A5)
        + e2 * (-24.0 * (c.X2 * c.X7 + c.X1 * c.X8) - 6.0 * (c.X3 * c.X6 + c.X4 * c.X5));
    g.Z13 = -6.0 * c.A3 * c.A6 + e2 * (-24.0 * c.X2 * c.X8 - 6.0 * c.X4 * c.X6);
    g.Z21 = 6.0 * c.A2 * c.A5 + e2 * (24.0 * c.X1 * c.X5 - 6.0 * c.X3 * c.X7);
    g.Z22 = 6.0 * (c.A4 * c.A5 + c.A2 * c.A6)
        + e2 * (24.0 * (c.X2 * c.X5 + c.X1 * c.X6) - 6.0 * (c.X4 * c.X7 + c.X3 * c.X8));
    g.Z23 = 6.0 * c.A4 * c.A6 + e2 * (24.0 * c.X2 * c.X6 - 6.0 * c.X4 * c.X8);
    // The local z1 to z3 are only partial sums; Periodics and LunisolarSecularRates need these
    // completed values.
    g.Z1 = z1 + z1 + beta2 * g.Z31;
    g.Z2 = z2 + z2 + beta2 * g.Z32;
    g.Z3 = z3 + z3 + beta2 * g.Z33;
}

// Needs a positive mean motion and an eccentricity below 1, since it divides by the mean motion
// and by the root of 1 - e^2.
BodyGeometry Geometry(const EpochOrbit &orbit, const BodyDirection &body)
{
    const DirectionCosines c = Cosines(orbit, body);
    const double e = orbit.Eccentricity, e2 = e * e, beta2 = orbit.Beta0Squared, beta = std::sqrt(beta2);
    BodyGeometry g;
    ZTerms(c, e2, beta2, g);
    // S2 and S4 are scaled from S3, and S1 from S4, so the order of these four lines matters.
    g.S3 = body.Strength / orbit.MeanMotion;
    g.S2 = -0.5 * g.S3 / beta;
    g.S4 = g.S3 * beta;
    // For a circular orbit S1 is zero, and with it the body's whole effect on the eccentricity,
    // both periodic and secular.
    g.S1 = -15.0 * e * g.S4;
    g.S5 = c.X1 * c.X3 + c.X2 * c.X4;
    g.S6 = c.X2 * c.X3 + c.X1 * c.X4;
    g.S7 = c.X2 * c.X4 - c.X1 * c.X3;
    return g;
}

// The final digit names the factor that Share applies: 2 goes with f2, 3 with f3, and 4 with the
// sine of the true anomaly. H is the node's term still multiplied by sin i, and Gh is the
// perigee's term with cos i times the node's term still in it; ApplyLunisolarPeriodics undoes
// both.
BodyPeriodics Periodics(const BodyGeometry &g, double e2, double bodyEccentricity)
{
    BodyPeriodics p;
    p.E2 = 2.0 * g.S1 * g.S6;
    p.E3 = 2.0 * g.S1 * g.S7;
    p.I2 = 2.0 * g.S2 * g.Z12;
    p.I3 = 2.0 * g.S2 * (g.Z13 - g.Z11);
    p.L2 = -2.0 * g.S3 * g.Z2;
    p.L3 = -2.0 * g.S3 * (g.Z3 - g.Z1);
    p.L4 = -2.0 * g.S3 * (-21.0 - 9.0 * e2) * bodyEccentricity;
    p.Gh2 = 2.0 * g.S4 * g.Z32;
    p.Gh3 = 2.0 * g.S4 * (g.Z33 - g.Z31);
    p.Gh4 = -18.0 * g.S4 * bodyEccentricity;
    p.H2 = -2.0 * g.S2 * g.Z22;
    p.H3 = -2.0 * g.S2 * (g.Z23 - g.Z21);
    p.Eccentricity = bodyEccentricity;
    return p;
}

// The moon's orbit at the epoch, from its node's regression since 1900
// January 0.5 (the report's day count, 18261.5 days after the 1950 origin).
struct MoonAtEpoch
{
    BodyDirection Direction;
    double MeanAnomaly = 0;
    double SunMeanAnomaly = 0;
};

MoonAtEpoch Moon(const EpochOrbit &orbit)
{
    const double day = orbit.DaysSince1950 + 18261.5;
    const double node = std::fmod(4.5236020 - 9.2422029e-4 * day, TwoPi);
    const double sinNode = std::sin(node), cosNode = std::cos(node);
    MoonAtEpoch moon;
    BodyDirection &d = moon.Direction;
    // The cosine runs from about 0.878 to 0.949, so the moon's inclination to the equator stays
    // between about 18.3 and 28.6 degrees, and the divisions by SinI below never meet zero.
    d.CosI = 0.91375164 - 0.03568096 * cosNode;
    d.SinI = std::sqrt(1.0 - d.CosI * d.CosI);
    const double sinH = 0.089683511 * sinNode / d.SinI;
    // The positive root is the right one: sinH stays below 0.29 in size, so this angle never
    // leaves the range where the cosine is positive.
    const double cosH = std::sqrt(1.0 - sinH * sinH);
    const double gamma = 5.8351514 + 0.0019443680 * day;
    // The two-argument form keeps the quadrant, which a plain arctangent of the quotient would
    // lose.
    const double x = std::atan2(0.39785416 * sinNode / d.SinI, cosH * cosNode + 0.91744867 * sinH * sinNode);
    const double g = gamma + x - node;
    d.CosG = std::cos(g);
    d.SinG = std::sin(g);
    const double sinSatNode = std::sin(orbit.Node), cosSatNode = std::cos(orbit.Node);
    // The angle-difference formulas for the satellite's node minus the moon's node on the equator,
    // which is what Cosines expects as H.
    d.CosH = cosH * cosSatNode + sinH * sinSatNode;
    d.SinH = sinSatNode * cosH - cosSatNode * sinH;
    d.Strength = MoonStrength;
    // The rate left here is 0.22997150 - 0.0019443680 = 0.22802713 rad a day; over 1440 minutes
    // that is MoonMeanMotion, so Share carries the anomaly on at the same pace.
    moon.MeanAnomaly = std::fmod(4.7199672 + 0.22997150 * day - gamma, TwoPi);
    moon.SunMeanAnomaly = std::fmod(6.2565837 + 0.017201977 * day, TwoPi);
    return moon;
}

// One body's share of the periodics at a time: f2, f3 of its true anomaly
// (approximated to first order in its eccentricity).
struct BodyShare
{
    double E = 0, I = 0, L = 0, Gh = 0, H = 0;
};

// The share is not taken relative to epoch, so at minutes 0 it is in general not zero.
BodyShare Share(const BodyPeriodics &p, double minutes)
{
    const double m = p.MeanAnomaly0 + p.MeanMotion * minutes;
    const double f = m + 2.0 * p.Eccentricity * std::sin(m);
    const double sinF = std::sin(f);
    // f2 equals -cos(2f)/4 and f3 equals -sin(2f)/4, so these terms repeat twice in each
    // revolution of the body, about every 14 days for the moon and every half year for the sun.
    const double f2 = 0.5 * sinF * sinF - 0.25;
    const double f3 = -0.5 * sinF * std::cos(f);
    BodyShare s;
    s.E = p.E2 * f2 + p.E3 * f3;
    s.I = p.I2 * f2 + p.I3 * f3;
    s.L = p.L2 * f2 + p.L3 * f3 + p.L4 * sinF;
    s.Gh = p.Gh2 * f2 + p.Gh3 * f3 + p.Gh4 * sinF;
    s.H = p.H2 * f2 + p.H3 * f3;
    return s;
}

// Lyddane's form for low inclinations: node and perigee through the
// components sin i sin h, sin i cos h, so that a small sin i does not divide.
void LyddanePeriodics(const BodyShare &p, Sgp4Mode mode, double sinI, double cosI, MeanState &s)
{
    const double sinNode = std::sin(s.Node), cosNode = std::cos(s.Node);
    // To first order, alpha and beta are sin i sin h and sin i cos h after the change; p.H already
    // holds sin i times the node's change, so no division is needed. sinI and cosI belong to the
    // perturbed inclination.
    const double alpha = sinI * sinNode + p.H * cosNode + p.I * cosI * sinNode;
    const double beta = sinI * cosNode - p.H * sinNode + p.I * cosI * cosNode;
    double node = std::fmod(s.Node, TwoPi);
    // A whole turn added to both the old and the new node cancels in the cos i terms but not in
    // p.I * node * sinI, so the mode can alter the resulting perigee slightly.
    if (node < 0.0 && mode == Sgp4Mode::Afspc)
        node += TwoPi;
    const double longitude = s.MeanAnomaly + s.Perigee + cosI * node + p.L + p.Gh - p.I * node * sinI;
    const double oldNode = node;
    node = std::atan2(alpha, beta);
    if (node < 0.0 && mode == Sgp4Mode::Afspc)
        node += TwoPi;
    // Brings the new node to the same turn as the old one, since cosI * node below would otherwise
    // jump. With 6.2 before and 0.05 from atan2, the gap of 6.15 exceeds pi, and the node becomes
    // 6.333.
    if (std::fabs(oldNode - node) > std::numbers::pi)
        node += node < oldNode ? TwoPi : -TwoPi;
    // The anomaly has to be updated before the perigee, which receives whatever is left of the
    // longitude.
    s.MeanAnomaly += p.L;
    s.Node = node;
    s.Perigee = longitude - s.MeanAnomaly - cosI * node;
}

}

LunisolarSetup SetUpLunisolar(const EpochOrbit &orbit)
{
    const MoonAtEpoch moon = Moon(orbit);
    // The sun's node on the equator is the origin of right ascension, so the satellite's node
    // serves as H without a subtraction.
    const BodyDirection sun{SunCosG, SunSinG, SunCosI, SunSinI, std::cos(orbit.Node), std::sin(orbit.Node),
                            SunStrength};
    const double e2 = orbit.Eccentricity * orbit.Eccentricity;
    LunisolarSetup setup;
    setup.Sun = Geometry(orbit, sun);
    setup.Moon = Geometry(orbit, moon.Direction);
    setup.SunPeriodics = Periodics(setup.Sun, e2, SunEccentricity);
    // Periodics leaves the body's anomaly and motion at zero; without these assignments Share
    // would hold the body fixed at its perigee.
    setup.SunPeriodics.MeanAnomaly0 = moon.SunMeanAnomaly;
    setup.SunPeriodics.MeanMotion = SunMeanMotion;
    setup.MoonPeriodics = Periodics(setup.Moon, e2, MoonEccentricity);
    setup.MoonPeriodics.MeanAnomaly0 = moon.MeanAnomaly;
    setup.MoonPeriodics.MeanMotion = MoonMeanMotion;
    return setup;
}

LunisolarRates LunisolarSecularRates(const EpochOrbit &orbit, const LunisolarSetup &setup)
{
    // Below 3 degrees from the equator (or from its reverse) the node's
    // rate is left out: it would divide by sin i.
    constexpr double NearEquator = 5.2359877e-2;
    const bool equatorial = orbit.Inclination < NearEquator || orbit.Inclination > std::numbers::pi - NearEquator;
    const double e2 = orbit.Eccentricity * orbit.Eccentricity;
    const BodyGeometry &s = setup.Sun, &m = setup.Moon;
    const double ns = SunMeanMotion, nm = MoonMeanMotion;
    // sunNode is divided by sin i just below, moonNode only at the end, which is why the perigee
    // formula treats the two differently. When sin i is zero both are already zero through the
    // equatorial test.
    double sunNode = equatorial ? 0.0 : -ns * s.S2 * (s.Z21 + s.Z23);
    const double moonNode = equatorial ? 0.0 : -nm * m.S2 * (m.Z21 + m.Z23);
    if (orbit.SinI != 0.0)
        sunNode /= orbit.SinI;
    LunisolarRates r;
    r.Eccentricity = s.S1 * ns * s.S5 + m.S1 * nm * m.S5;
    r.Inclination = s.S2 * ns * (s.Z11 + s.Z13) + m.S2 * nm * (m.Z11 + m.Z13);
    r.MeanAnomaly = -ns * s.S3 * (s.Z1 + s.Z3 - 14.0 - 6.0 * e2) - nm * m.S3 * (m.Z1 + m.Z3 - 14.0 - 6.0 * e2);
    r.Perigee = s.S4 * ns * (s.Z31 + s.Z33 - 6.0) - orbit.CosI * sunNode + m.S4 * nm * (m.Z31 + m.Z33 - 6.0);
    r.Node = sunNode;
    if (orbit.SinI != 0.0) {
        r.Perigee -= orbit.CosI / orbit.SinI * moonNode;
        r.Node += moonNode / orbit.SinI;
    }
    return r;
}

void ApplyLunisolarPeriodics(const DeepSpaceTerms &terms, Sgp4Mode mode, double minutes, MeanState &state)
{
    const BodyShare sun = Share(terms.Sun, minutes), moon = Share(terms.Moon, minutes);
    const BodyShare p{sun.E + moon.E, sun.I + moon.I, sun.L + moon.L, sun.Gh + moon.Gh, sun.H + moon.H};
    // Inclination and eccentricity change first because the angles below need the sine and cosine
    // of the perturbed inclination. A result below zero is left as it is and takes Lyddane's
    // branch; Sgp4Propagator::At folds it back and checks the eccentricity afterwards.
    state.Inclination += p.I;
    state.Eccentricity += p.E;
    const double sinI = std::sin(state.Inclination), cosI = std::cos(state.Inclination);
    if (state.Inclination >= LowInclination) {
        // At the limit of 0.2 rad sin i is 0.1987, so the node moves by about five times p.H; the
        // factor would grow without bound towards the equator.
        const double h = p.H / sinI;
        state.Perigee += p.Gh - cosI * h;
        state.Node += h;
        state.MeanAnomaly += p.L;
    } else {
        LyddanePeriodics(p, mode, sinI, cosI, state);
    }
}
