// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The resonance terms of SDP4 (Spacetrack Report No. 3, section 10): the
// geopotential's tesseral harmonics that a 24-hour orbit (J22, J31, J33) or
// an eccentric 12-hour orbit (J22..J54 with the eccentricity polynomials G)
// keeps in step with the earth.
#include "orbits/Sgp4Resonance.h"

#include "orbits/Sgp4Constants.h"

namespace {

// The Q values scale the 24-hour terms and the Root values the 12-hour ones. Q22 and Root22 are
// the same number and have to stay equal.
constexpr double Q22 = 1.7891679e-6, Q31 = 2.1460748e-6, Q33 = 2.2123015e-7;
constexpr double Root22 = 1.7891679e-6, Root32 = 3.7393792e-7, Root44 = 7.3636953e-9;
constexpr double Root52 = 1.1428639e-7, Root54 = 2.1765803e-9;

// The eccentricity functions G of the 12-hour terms, fitted in ranges of e.
struct HalfDayEccentricity
{
    double G201 = 0, G211 = 0, G310 = 0, G322 = 0, G410 = 0, G422 = 0, G520 = 0, G521 = 0, G532 = 0, G533 = 0;
};

// Kind admits a 12-hour orbit only from e = 0.5 upwards, so the lowest range is never used below
// that.
HalfDayEccentricity HalfDayPolynomials(double e)
{
    const double e2 = e * e, e3 = e * e2;
    HalfDayEccentricity g;
    g.G201 = -0.306 - (e - 0.64) * 0.440;
    // The fits meet only approximately: at e = 0.65 G211 is 1.888 by the first and 1.891 by the
    // second. The boundary itself belongs to the lower range.
    if (e <= 0.65) {
        g.G211 = 3.616 - 13.2470 * e + 16.2900 * e2;
        g.G310 = -19.302 + 117.3900 * e - 228.4190 * e2 + 156.5910 * e3;
        g.G322 = -18.9068 + 109.7927 * e - 214.6334 * e2 + 146.5816 * e3;
        g.G410 = -41.122 + 242.6940 * e - 471.0940 * e2 + 313.9530 * e3;
        g.G422 = -146.407 + 841.8800 * e - 1629.014 * e2 + 1083.4350 * e3;
        g.G520 = -532.114 + 3017.977 * e - 5740.032 * e2 + 3708.2760 * e3;
    } else {
        g.G211 = -72.099 + 331.819 * e - 508.738 * e2 + 266.724 * e3;
        g.G310 = -346.844 + 1582.851 * e - 2415.925 * e2 + 1246.113 * e3;
        g.G322 = -342.585 + 1554.908 * e - 2366.899 * e2 + 1215.972 * e3;
        g.G410 = -1052.797 + 4758.686 * e - 7193.992 * e2 + 3651.957 * e3;
        g.G422 = -3581.690 + 16178.110 * e - 24462.770 * e2 + 12422.520 * e3;
        // G520 has a third range: the quadratic holds above 0.65 up to and including 0.715, the
        // cubic beyond.
        g.G520 = e > 0.715 ? -5149.66 + 29936.92 * e - 54087.36 * e2 + 31324.56 * e3
                           : 1464.74 - 4664.75 * e + 3763.64 * e2;
    }
    // This split is independent of the one above. An orbit with e = 0.68 takes the upper fits
    // there and the lower fits here; exactly 0.7 takes the upper ones.
    if (e < 0.7) {
        g.G533 = -919.22770 + 4988.6100 * e - 9064.7700 * e2 + 5542.21 * e3;
        g.G521 = -822.71072 + 4568.6173 * e - 8491.4146 * e2 + 5337.524 * e3;
        g.G532 = -853.66600 + 4690.2500 * e - 8624.7700 * e2 + 5341.4 * e3;
    } else {
        g.G533 = -37995.780 + 161616.52 * e - 229838.20 * e2 + 109377.94 * e3;
        g.G521 = -51752.104 + 218913.95 * e - 309468.16 * e2 + 146349.42 * e3;
        g.G532 = -40023.880 + 170470.89 * e - 242699.48 * e2 + 115605.82 * e3;
    }
    return g;
}

// The inclination functions F of the 12-hour terms.
struct HalfDayInclination
{
    double F220 = 0, F221 = 0, F321 = 0, F322 = 0, F441 = 0, F442 = 0, F522 = 0, F523 = 0, F542 = 0, F543 = 0;
};

// With sin i zero, every function except F220 vanishes, so an equatorial 12-hour orbit keeps only
// the D2201 term.
HalfDayInclination HalfDayInclinationFunctions(double cosI, double sinI)
{
    const double c2 = cosI * cosI, s2 = sinI * sinI;
    HalfDayInclination f;
    f.F220 = 0.75 * (1.0 + 2.0 * cosI + c2);
    f.F221 = 1.5 * s2;
    f.F321 = 1.875 * sinI * (1.0 - 2.0 * cosI - 3.0 * c2);
    f.F322 = -1.875 * sinI * (1.0 + 2.0 * cosI - 3.0 * c2);
    // Reuses F220, which therefore has to be set before this line.
    f.F441 = 35.0 * s2 * f.F220;
    f.F442 = 39.3750 * s2 * s2;
    f.F522 = 9.84375 * sinI * (s2 * (1.0 - 2.0 * cosI - 5.0 * c2) + 0.33333333 * (-2.0 + 4.0 * cosI + 6.0 * c2));
    f.F523 = sinI * (4.92187512 * s2 * (-2.0 - 4.0 * cosI + 10.0 * c2) + 6.56250012 * (1.0 + 2.0 * cosI - 3.0 * c2));
    f.F542 = 29.53125 * sinI * (2.0 - 8.0 * cosI + c2 * (-12.0 + 8.0 * cosI + 10.0 * c2));
    f.F543 = 29.53125 * sinI * (-2.0 - 8.0 * cosI + c2 * (12.0 + 8.0 * cosI - 10.0 * c2));
    return f;
}

// aOverN is the reciprocal of the semi-major axis in earth radii. scale starts with its square for
// the second-degree terms and gains one more power before each higher degree, so the assignments
// cannot be moved across the multiplications.
void HalfDayTerms(const EpochOrbit &orbit, double aOverN, ResonanceTerms &r)
{
    const HalfDayEccentricity g = HalfDayPolynomials(orbit.Eccentricity);
    const HalfDayInclination f = HalfDayInclinationFunctions(orbit.CosI, orbit.SinI);
    const double n = orbit.MeanMotion;
    double scale = 3.0 * (n * n) * (aOverN * aOverN);
    r.D2201 = scale * Root22 * f.F220 * g.G201;
    r.D2211 = scale * Root22 * f.F221 * g.G211;
    scale *= aOverN;
    r.D3210 = scale * Root32 * f.F321 * g.G310;
    r.D3222 = scale * Root32 * f.F322 * g.G322;
    scale *= aOverN;
    // The factor 2 belongs to the four terms whose angle contains twice lambda in HalfDayRates:
    // D4410, D4422, D5421 and D5433.
    r.D4410 = 2.0 * scale * Root44 * f.F441 * g.G410;
    r.D4422 = 2.0 * scale * Root44 * f.F442 * g.G422;
    scale *= aOverN;
    r.D5220 = scale * Root52 * f.F522 * g.G520;
    r.D5232 = scale * Root52 * f.F523 * g.G532;
    r.D5421 = 2.0 * scale * Root54 * f.F542 * g.G521;
    r.D5433 = 2.0 * scale * Root54 * f.F543 * g.G533;
}

// The factors 2 and 3 in Del2 and Del3 match the multiples of lambda in SynchronousRates. For a
// circular equatorial orbit the g functions are 1 and f220, f311 and f330 come to 3, -1.5 and 15,
// so Del1 is negative there.
void SynchronousTerms(const EpochOrbit &orbit, double aOverN, ResonanceTerms &r)
{
    const double e2 = orbit.Eccentricity * orbit.Eccentricity;
    const double cosI = orbit.CosI, sinI = orbit.SinI;
    const double g200 = 1.0 + e2 * (-2.5 + 0.8125 * e2);
    const double g310 = 1.0 + 2.0 * e2;
    const double g300 = 1.0 + e2 * (-6.0 + 6.60937 * e2);
    const double f220 = 0.75 * (1.0 + cosI) * (1.0 + cosI);
    const double f311 = 0.9375 * sinI * sinI * (1.0 + 3.0 * cosI) - 0.75 * (1.0 + cosI);
    const double f330 = 1.875 * (1.0 + cosI) * (1.0 + cosI) * (1.0 + cosI);
    const double n = orbit.MeanMotion;
    const double base = 3.0 * n * n * aOverN * aOverN;
    r.Del2 = 2.0 * base * f220 * g200 * Q22;
    r.Del3 = 3.0 * base * f330 * g300 * Q33 * aOverN;
    r.Del1 = base * f311 * g310 * Q31 * aOverN;
}

// Decides from the recovered mean motion, not the one in the element set.
ResonanceKind Kind(const EpochOrbit &orbit)
{
    const double n = orbit.MeanMotion;
    // In periods this is between 1200 and 1800 minutes, both ends excluded, at any eccentricity.
    if (n > 0.0034906585 && n < 0.0052359877)
        return ResonanceKind::Synchronous;
    // Periods of about 680 to 761 minutes. A nearly circular 12-hour orbit fails the eccentricity
    // test and is carried without resonance terms.
    if (n >= 8.26e-3 && n <= 9.24e-3 && orbit.Eccentricity >= 0.5)
        return ResonanceKind::HalfDay;
    return ResonanceKind::None;
}

// The resonant terms' rate of change of the mean motion (n-dot) and its
// derivative (n-double-dot over lambda-dot) at the longitude lambda.
struct ResonanceRates
{
    double NDot = 0;
    double NDotDot = 0;
};

// The second value is the derivative of the first by lambda, so each cosine gains the multiple of
// lambda in its sine. The caller multiplies it by lambda's rate to get a derivative in time.
ResonanceRates SynchronousRates(const ResonanceTerms &r, double lambda)
{
    constexpr double Phase1 = 0.13130908, Phase2 = 2.8843198, Phase3 = 0.37448087;
    return {r.Del1 * std::sin(lambda - Phase1) + r.Del2 * std::sin(2.0 * (lambda - Phase2))
                + r.Del3 * std::sin(3.0 * (lambda - Phase3)),
            r.Del1 * std::cos(lambda - Phase1) + 2.0 * r.Del2 * std::cos(2.0 * (lambda - Phase2))
                + 3.0 * r.Del3 * std::cos(3.0 * (lambda - Phase3))};
}

ResonanceRates HalfDayRates(const ResonanceTerms &r, double lambda, double omega)
{
    // These are phase angles in radians, unrelated to the eccentricity functions with similar
    // names.
    constexpr double G22 = 5.7686396, G32 = 0.95240898, G44 = 1.8014998, G52 = 1.0508330, G54 = 4.4108898;
    const double o2 = 2.0 * omega, l2 = 2.0 * lambda;
    const double nDot = r.D2201 * std::sin(o2 + lambda - G22) + r.D2211 * std::sin(lambda - G22)
        + r.D3210 * std::sin(omega + lambda - G32) + r.D3222 * std::sin(-omega + lambda - G32)
        + r.D4410 * std::sin(o2 + l2 - G44) + r.D4422 * std::sin(l2 - G44)
        + r.D5220 * std::sin(omega + lambda - G52) + r.D5232 * std::sin(-omega + lambda - G52)
        + r.D5421 * std::sin(omega + l2 - G54) + r.D5433 * std::sin(-omega + l2 - G54);
    // Differentiates by lambda alone and treats omega as fixed; the terms in twice lambda are
    // gathered under the factor 2.
    const double nDotDot = r.D2201 * std::cos(o2 + lambda - G22) + r.D2211 * std::cos(lambda - G22)
        + r.D3210 * std::cos(omega + lambda - G32) + r.D3222 * std::cos(-omega + lambda - G32)
        + r.D5220 * std::cos(omega + lambda - G52) + r.D5232 * std::cos(-omega + lambda - G52)
        + 2.0 * (r.D4410 * std::cos(o2 + l2 - G44) + r.D4422 * std::cos(l2 - G44)
                 + r.D5421 * std::cos(omega + l2 - G54) + r.D5433 * std::cos(-omega + l2 - G54));
    return {nDot, nDotDot};
}

}

ResonanceTerms SetUpResonance(const EpochOrbit &orbit, const SecularTerms &secular, const LunisolarRates &rates)
{
    ResonanceTerms r;
    r.Kind = Kind(orbit);
    // Coefficients, longitude and rate all stay zero here, so Kind has to be consulted before the
    // other fields are used.
    if (r.Kind == ResonanceKind::None)
        return r;
    // Kepler's third law gives a = (Ke / n)^(2/3), so this is 1/a; for a 12-hour orbit a is about
    // 4.16 earth radii and the value about 0.24.
    const double aOverN = std::pow(orbit.MeanMotion / Wgs72::Ke, TwoThirds);
    const double theta = std::fmod(orbit.Gsto, TwoPi);
    if (r.Kind == ResonanceKind::HalfDay) {
        HalfDayTerms(orbit, aOverN, r);
        // The perigee is not part of this longitude, which is why HalfDayRates needs omega as a
        // separate argument.
        r.Lambda0 = std::fmod(orbit.MeanAnomaly + orbit.Node + orbit.Node - theta - theta, TwoPi);
        // The epoch mean motion is subtracted because IntegrateResonance adds the current one back
        // at each step; leaving it in would count it twice.
        r.LambdaRate = secular.MeanAnomalyRate + rates.MeanAnomaly
            + 2.0 * (secular.NodeRate + rates.Node - EarthRotationPerMinute) - orbit.MeanMotion;
    } else {
        SynchronousTerms(orbit, aOverN, r);
        // Here the perigee is included, so its secular and lunisolar rates enter LambdaRate as
        // well.
        r.Lambda0 = std::fmod(orbit.MeanAnomaly + orbit.Node + orbit.Perigee - theta, TwoPi);
        r.LambdaRate = secular.MeanAnomalyRate + (secular.PerigeeRate + secular.NodeRate) - EarthRotationPerMinute
            + rates.MeanAnomaly + rates.Perigee + rates.Node - orbit.MeanMotion;
    }
    return r;
}

// Starts again from epoch on each call and keeps nothing between calls, so the result does not
// depend on earlier times but the work grows with the distance from epoch. minutes has to be
// finite, or the loop never reaches its return; Sgp4Propagator::At rejects other values.
ResonantMotion IntegrateResonance(const Sgp4Model &model, double minutes)
{
    constexpr double Step = 720.0;
    // The square has the same sign in both directions of time, so only the first-order terms use
    // the signed step.
    constexpr double HalfStepSquared = Step * Step / 2.0;
    const ResonanceTerms &r = model.Deep.Resonance;
    const double step = minutes > 0.0 ? Step : -Step;
    double lambda = r.Lambda0, n = model.Epoch.MeanMotion, time = 0.0;
    for (;;) {
        // Any kind other than Synchronous is handled as a 12-hour orbit, so a model with kind None
        // should not be passed in.
        const ResonanceRates rates = r.Kind == ResonanceKind::Synchronous
            ? SynchronousRates(r, lambda)
            : HalfDayRates(r, lambda, model.Epoch.Perigee + model.Secular.PerigeeRate * time);
        const double lambdaDot = n + r.LambdaRate;
        const double nDotDot = rates.NDotDot * lambdaDot;
        // For 1500 minutes the loop takes two full steps to 1440 and finishes with a rest of 60.
        // At exactly 720 it takes one step and returns with a rest of zero; at 0 it returns the
        // epoch values.
        if (std::fabs(minutes - time) < Step) {
            const double rest = minutes - time;
            // The longitude is not reduced to one turn, so the caller receives the accumulated
            // angle.
            return {lambda + lambdaDot * rest + rates.NDot * rest * rest * 0.5,
                    n + rates.NDot * rest + nDotDot * rest * rest * 0.5};
        }
        // Both updates use rates found at the start of the step, a second-order Taylor step;
        // evaluating them again after lambda has moved would change the method.
        lambda += lambdaDot * step + rates.NDot * HalfStepSquared;
        n += rates.NDot * step + nDotDot * HalfStepSquared;
        time += step;
    }
}
