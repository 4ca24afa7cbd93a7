// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How far from its epoch an element set is propagated at all: 190 years.
constexpr double MaxMinutesFromEpoch = 1.0e8;

// Why SGP4/SDP4 gives no position, numbered as in the 2006 revision of
// Spacetrack Report No. 3.
enum class Sgp4Error {
    None = 0,
    MeanEccentricity = 1,       // mean eccentricity not in -0.001..1
    NegativeMeanMotion = 2,     // the mean motion fell to zero or below
    PerturbedEccentricity = 3,  // eccentricity with the lunisolar periodics not in 0..1
    NegativeSemiLatusRectum = 4,
    Decayed = 6,                // the orbit's radius is below the earth's
    InvalidInput = 7,           // an element or the time is no finite number, or the time is
                                // more than MaxMinutesFromEpoch away (not a code of the revision)
};
