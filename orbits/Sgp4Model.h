// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "orbits/Sgp4Elements.h"
#include "orbits/Sgp4Error.h"

// The quantities SGP4 and SDP4 derive once from an element set: the
// elements recovered at epoch, the secular rates, the drag coefficients,
// and for a deep-space orbit the lunisolar and resonance terms (Spacetrack
// Report No. 3, sections 6 to 10, with the 2006 revision's corrections).

// The orbit at epoch: angles in radians, the Brouwer mean motion recovered
// from Kozai's (report eq. for a0'', n0'').
struct EpochOrbit
{
    double DaysSince1950 = 0;  // epoch in days from 1949 December 31, 0 h
    double Gsto = 0;           // Greenwich sidereal angle at epoch, radians
    double MeanMotion = 0;     // rad/min
    double SemiMajorAxis = 0;  // earth radii
    double Eccentricity = 0;
    double Inclination = 0;
    double Node = 0;
    double Perigee = 0;
    double MeanAnomaly = 0;
    double Bstar = 0;
    double CosI = 0;
    double SinI = 0;
    double Beta0Squared = 0;   // 1 - e^2
};

// Secular rates of the gravity field and the drag polynomial.
struct SecularTerms
{
    double MeanAnomalyRate = 0; // rad/min
    double PerigeeRate = 0;
    double NodeRate = 0;
    double NodeDrag = 0;        // coefficient of t^2 in the node
    double Eta = 0;
    double C1 = 0, C4 = 0, C5 = 0;
    double D2 = 0, D3 = 0, D4 = 0;
    double T2 = 0, T3 = 0, T4 = 0, T5 = 0; // coefficients of the mean longitude
    double PerigeeDrag = 0;     // omega coefficient of the perigee term
    double AnomalyDrag = 0;     // M coefficient
    double EtaCosMCubed = 0;    // (1 + eta cos M0)^3
    double SinM0 = 0;
    bool Simple = false;        // perigee below 220 km or deep space: the short drag polynomial
};

// Long-period (j3) and short-period coefficients that depend on the inclination.
struct PeriodicTerms
{
    double LongitudeJ3 = 0; // xlcof
    double AyJ3 = 0;        // aycof
    double ThreeCos2Minus1 = 0; // 3 cos^2 i - 1
    double OneMinusCos2 = 0;    // 1 - cos^2 i
    double SevenCos2Minus1 = 0; // 7 cos^2 i - 1
};

// One perturbing body's long-period periodic coefficients (sun or moon).
struct BodyPeriodics
{
    double E2 = 0, E3 = 0, I2 = 0, I3 = 0, L2 = 0, L3 = 0, L4 = 0;
    double Gh2 = 0, Gh3 = 0, Gh4 = 0, H2 = 0, H3 = 0;
    double MeanAnomaly0 = 0;  // the body's mean anomaly at epoch, rad
    double MeanMotion = 0;    // rad/min
    double Eccentricity = 0;
};

// Lunisolar secular rates of the elements, rad/min.
struct LunisolarRates
{
    double Eccentricity = 0, Inclination = 0, MeanAnomaly = 0, Perigee = 0, Node = 0;
};

enum class ResonanceKind { None, Synchronous, HalfDay };

// The resonance of a 24-hour or a 12-hour orbit with the earth's tesseral
// harmonics, integrated in steps of half a day from epoch.
struct ResonanceTerms
{
    ResonanceKind Kind = ResonanceKind::None;
    double Del1 = 0, Del2 = 0, Del3 = 0;           // 24 hours
    double D2201 = 0, D2211 = 0, D3210 = 0, D3222 = 0, D4410 = 0;
    double D4422 = 0, D5220 = 0, D5232 = 0, D5421 = 0, D5433 = 0; // 12 hours
    double Lambda0 = 0;   // resonant longitude at epoch
    double LambdaRate = 0; // xfact
};

struct DeepSpaceTerms
{
    BodyPeriodics Sun;
    BodyPeriodics Moon;
    LunisolarRates Rates;
    ResonanceTerms Resonance;
};

struct Sgp4Model
{
    Sgp4Mode Mode = Sgp4Mode::Improved;
    EpochOrbit Epoch;
    SecularTerms Secular;
    PeriodicTerms Periodic;
    bool DeepSpace = false;
    DeepSpaceTerms Deep;
};

// The elements at a time as the propagation carries them from the secular
// terms through the periodics: radians, rad/min.
struct MeanState
{
    double Eccentricity = 0;
    double Inclination = 0;
    double Node = 0;
    double Perigee = 0;
    double MeanAnomaly = 0;
    double MeanMotion = 0;
};
