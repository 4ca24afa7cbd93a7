// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The mean elements of one two-line element set as SGP4 and SDP4 take them
// (the fields of the set, in its own units).
struct MeanElements
{
    double EpochJulianDate = 0;   // UTC
    double Bstar = 0;             // drag term, 1/earth radii
    double MeanMotion = 0;        // revolutions per day (Kozai's mean motion, as the sets give it)
    double Eccentricity = 0;
    double Inclination = 0;       // degrees
    double AscendingNode = 0;     // right ascension of the ascending node, degrees
    double ArgumentOfPerigee = 0; // degrees
    double MeanAnomaly = 0;       // degrees
};

// How the sidereal angle at epoch and the node of a low-inclination deep-space
// orbit are taken. Improved: the 1982 Greenwich mean sidereal time and no
// wrapping of the node; Afspc: the operational system's angle from days since
// 1970 and the node kept in 0..2 pi before the Lyddane step, as the 2006
// revision's "AFSPC" choice.
enum class Sgp4Mode { Improved, Afspc };
