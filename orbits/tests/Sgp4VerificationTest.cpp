// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The verification set of the 2006 revision of Spacetrack Report No. 3
// (data/SGP4-VER.TLE, the published states in data/tcppver.out): every
// published position and velocity is reproduced, and the sets whose
// output stops early stop with their error at the next step.
#include "orbits/Sgp4Propagator.h"
#include "orbits/tests/VerificationCases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace {

// The published numbers have 8 decimals (km) and 9 (km/s); the methods agree
// to this in every printed figure.
constexpr double PositionTolerance = 2e-7; // km
constexpr double VelocityTolerance = 2e-7; // km/s

const std::string Data = ORTOLAN_ORBITS_DATA;

// 33334 fails at its epoch already: its published line at 0 minutes repeats
// the last state of the set before it (the publishing program printed the
// state it still held), so there is no state of its own to compare.
constexpr int FailsAtEpoch = 33334;

struct Deviation
{
    double Position = 0;
    double Velocity = 0;
};

Deviation Compare(const TemeState &state, const PublishedState &published)
{
    Deviation d;
    for (int k = 0; k < 3; ++k) {
        d.Position = std::max(d.Position, std::fabs(state.Position[k] - published.Position[k]));
        d.Velocity = std::max(d.Velocity, std::fabs(state.Velocity[k] - published.Velocity[k]));
    }
    return d;
}

std::map<int, VerificationCase> CasesByNumber()
{
    std::map<int, VerificationCase> cases;
    // 20413 appears twice, with two time spans; the elements are the same.
    for (const VerificationCase &c : ReadVerificationCases(Data + "/SGP4-VER.TLE"))
        cases.emplace(c.CatalogNumber, c);
    return cases;
}

}

TEST(Sgp4Verification, EveryPublishedStateIsReproduced)
{
    const std::map<int, VerificationCase> cases = CasesByNumber();
    const std::vector<PublishedCase> published = ReadPublishedStates(Data + "/tcppver.out");
    ASSERT_EQ(cases.size(), 32u);
    ASSERT_EQ(published.size(), 33u);
    Deviation worst;
    int lines = 0;
    for (const PublishedCase &p : published) {
        if (p.CatalogNumber == FailsAtEpoch)
            continue;
        const Sgp4Propagator propagator(cases.at(p.CatalogNumber).Elements);
        Deviation caseWorst;
        for (const PublishedState &s : p.States) {
            const TemeState state = propagator.At(s.Minutes);
            ASSERT_EQ(state.Error, Sgp4Error::None) << p.CatalogNumber << " at " << s.Minutes;
            const Deviation d = Compare(state, s);
            EXPECT_LE(d.Position, PositionTolerance) << p.CatalogNumber << " at " << s.Minutes << " min";
            EXPECT_LE(d.Velocity, VelocityTolerance) << p.CatalogNumber << " at " << s.Minutes << " min";
            caseWorst.Position = std::max(caseWorst.Position, d.Position);
            caseWorst.Velocity = std::max(caseWorst.Velocity, d.Velocity);
            ++lines;
        }
        std::printf("%5d: %3zu states, max %.2e km, %.2e km/s\n", p.CatalogNumber, p.States.size(),
                    caseWorst.Position, caseWorst.Velocity);
        worst.Position = std::max(worst.Position, caseWorst.Position);
        worst.Velocity = std::max(worst.Velocity, caseWorst.Velocity);
    }
    std::printf("%d states: max %.2e km, %.2e km/s\n", lines, worst.Position, worst.Velocity);
}

// The sets whose published output stops early, with the error the method
// gives at the first step that is missing (the revision's comments name
// them: decayed, "check error code 4", and a mean motion so small that the
// lunisolar periodics drive the eccentricity out of range at epoch).
TEST(Sgp4Verification, PublishedOutputStopsWithTheMethodsError)
{
    struct Row
    {
        int CatalogNumber;
        double LastPublished; // minutes
        double FirstMissing;  // minutes
        Sgp4Error Error;
    };
    const Row rows[] = {
        {28872, 50.0, 55.0, Sgp4Error::Decayed},
        {29141, 420.0, 440.0, Sgp4Error::Decayed},
        {33333, 20.0, 25.0, Sgp4Error::NegativeSemiLatusRectum},
    };
    const std::map<int, VerificationCase> cases = CasesByNumber();
    for (const Row &row : rows) {
        const Sgp4Propagator propagator(cases.at(row.CatalogNumber).Elements);
        EXPECT_EQ(propagator.InitialError(), Sgp4Error::None) << row.CatalogNumber;
        EXPECT_EQ(propagator.At(row.LastPublished).Error, Sgp4Error::None) << row.CatalogNumber;
        const TemeState missing = propagator.At(row.FirstMissing);
        EXPECT_EQ(missing.Error, row.Error) << row.CatalogNumber;
        EXPECT_EQ(missing.Position, Vector3{}) << row.CatalogNumber;
    }
    const Sgp4Propagator atEpoch(cases.at(FailsAtEpoch).Elements);
    EXPECT_EQ(atEpoch.InitialError(), Sgp4Error::PerturbedEccentricity);
    EXPECT_EQ(atEpoch.At(60.0).Error, Sgp4Error::PerturbedEccentricity);
}

// The operational choice (Afspc) differs from the improved one only in the
// sidereal angle at epoch, by far less than the published figures show, and
// in keeping the node in 0..2 pi before Lyddane's step: that puts 23599
// (inclination 6.9 degrees) into the wrong quadrant after 280 minutes, the
// case the revision's set was made to show. Everything else agrees.
TEST(Sgp4Verification, OperationalModeDiffersOnlyInTheLyddaneQuadrant)
{
    const std::map<int, VerificationCase> cases = CasesByNumber();
    for (const PublishedCase &p : ReadPublishedStates(Data + "/tcppver.out")) {
        if (p.CatalogNumber == FailsAtEpoch)
            continue;
        const Sgp4Propagator propagator(cases.at(p.CatalogNumber).Elements, Sgp4Mode::Afspc);
        double worst = 0;
        for (const PublishedState &s : p.States)
            worst = std::max(worst, Compare(propagator.At(s.Minutes), s).Position);
        if (p.CatalogNumber == 23599)
            EXPECT_GT(worst, 0.5) << "km";
        else
            EXPECT_LE(worst, PositionTolerance) << p.CatalogNumber;
    }
}
