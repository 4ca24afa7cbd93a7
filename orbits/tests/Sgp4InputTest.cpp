// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Element sets the method cannot take give an error, never a number that
// is none: sets out of the method's range, numbers that are none, and a
// sweep over extreme but finite elements and times.
#include "orbits/Sgp4Propagator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace {

const MeanElements LowOrbit{2460750.5, 2.5e-4, 15.50, 0.0006, 51.64, 120.0, 80.0, 280.0};
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Infinity = std::numeric_limits<double>::infinity();

bool Finite(const TemeState &state)
{
    for (int k = 0; k < 3; ++k)
        if (!std::isfinite(state.Position[k]) || !std::isfinite(state.Velocity[k]))
            return false;
    return true;
}

}

TEST(Sgp4Input, SetsOutsideTheMethodGiveTheirError)
{
    struct Row
    {
        const char *What;
        MeanElements Elements;
        Sgp4Error Error;
    };
    MeanElements hyperbolic = LowOrbit, parabolic = LowOrbit, still = LowOrbit, noNumber = LowOrbit,
                 endless = LowOrbit, buried = LowOrbit;
    hyperbolic.Eccentricity = 1.2;
    parabolic.Eccentricity = 1.0;
    still.MeanMotion = 0.0;
    noNumber.Inclination = NaN;
    endless.Bstar = Infinity;
    buried.MeanMotion = 17.5; // the semi-major axis below the earth's radius
    const Row rows[] = {
        {"hyperbolic", hyperbolic, Sgp4Error::MeanEccentricity},
        {"parabolic", parabolic, Sgp4Error::MeanEccentricity},
        {"no motion", still, Sgp4Error::NegativeMeanMotion},
        {"inclination no number", noNumber, Sgp4Error::InvalidInput},
        {"infinite drag", endless, Sgp4Error::InvalidInput},
        {"inside the earth", buried, Sgp4Error::Decayed},
    };
    for (const Row &row : rows) {
        const Sgp4Propagator propagator(row.Elements);
        EXPECT_EQ(propagator.InitialError(), row.Error) << row.What;
        const TemeState state = propagator.At(10.0);
        EXPECT_EQ(state.Error, row.Error) << row.What;
        EXPECT_EQ(state.Position, Vector3{}) << row.What;
    }
}

TEST(Sgp4Input, TimesThatAreNoNumberOrTooFarGiveAnError)
{
    const Sgp4Propagator propagator(LowOrbit);
    for (double minutes : {NaN, Infinity, -Infinity, 1.0e300, -2.0 * MaxMinutesFromEpoch})
        EXPECT_EQ(propagator.At(minutes).Error, Sgp4Error::InvalidInput) << minutes;
    EXPECT_EQ(propagator.At(0.0).Error, Sgp4Error::None);
}

// Mean motions from 1e-6 to 100 revolutions a day, any eccentricity below
// one, drag terms up to 10, up to 50 million minutes from epoch.
TEST(Sgp4Input, ExtremeElementsGiveNumbersOrAnError)
{
    std::mt19937_64 random(20260315);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    int states = 0, errors = 0;
    for (int i = 0; i < 3000; ++i) {
        const MeanElements e{2451545.0 + unit(random) * 1e4, (unit(random) - 0.5) * std::pow(10.0, -8.0 + 9.0 * unit(random)),
                             std::pow(10.0, -6.0 + 8.0 * unit(random)), unit(random), 180.0 * unit(random),
                             360.0 * unit(random), 360.0 * unit(random), 360.0 * unit(random)};
        const Sgp4Propagator propagator(e);
        for (double span : {0.0, 1.0e-3, 1.0e3, -1.0e6, 5.0e7}) {
            const TemeState state = propagator.At(span * unit(random));
            ++states;
            if (state.Error != Sgp4Error::None) {
                ++errors;
                continue;
            }
            EXPECT_TRUE(Finite(state)) << e.MeanMotion << " " << e.Eccentricity << " " << e.Bstar;
        }
    }
    EXPECT_GT(errors, 0);
    EXPECT_LT(errors, states);
}
