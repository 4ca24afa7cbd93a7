// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The frame turn and the observer's view in the cases where the answer is
// known without a second implementation (the random sets of the oracle
// test cover the rest).
#include "orbits/TemeConversion.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double Kilometre = 1e-9; // km: what double arithmetic keeps at earth scale
constexpr double EarthRotation = 7.29211514670698e-5; // rad/s
const GeodeticPosition Wien{48.2, 16.37, 0.2};

}

// A point that turns with the earth has no velocity in the earth-fixed frame,
// and its place is the same at every hour.
TEST(TemeConversion, PointTurningWithTheEarthStandsStill)
{
    const Vector3 fixed = EarthFixedFromGeodetic(Wien);
    for (double hours : {0.0, 5.0, 13.7}) {
        const double jd = 2461000.5 + hours / 24.0;
        // The sidereal angle as the conversion turns the x axis; the earth-fixed
        // place turned back by it is where the point is in the equinox frame.
        TemeState state;
        const EarthFixedState probe = TemeToEarthFixed(TemeState{{1.0, 0.0, 0.0}, {}, Sgp4Error::None}, jd);
        const double c = probe.Position[0], s = -probe.Position[1]; // cos and sin of the sidereal angle
        state.Position = {c * fixed[0] - s * fixed[1], s * fixed[0] + c * fixed[1], fixed[2]};
        state.Velocity = {-EarthRotation * state.Position[1], EarthRotation * state.Position[0], 0.0};
        const EarthFixedState result = TemeToEarthFixed(state, jd);
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(result.Position[k], fixed[k], Kilometre) << hours;
            EXPECT_NEAR(result.Velocity[k], 0.0, Kilometre) << hours;
        }
    }
}

TEST(TemeConversion, GeodeticPlacesRoundTrip)
{
    for (const GeodeticPosition place : {Wien, GeodeticPosition{-89.99, -170.0, 35786.0},
                                         GeodeticPosition{0.0, 180.0, -0.4}, GeodeticPosition{90.0, 0.0, 400.0}}) {
        const GeodeticPosition back = GeodeticFromEarthFixed(EarthFixedFromGeodetic(place));
        EXPECT_NEAR(back.Latitude, place.Latitude, 1e-9);
        EXPECT_NEAR(back.Height, place.Height, 1e-6);
        if (std::fabs(place.Latitude) < 90.0) {
            EXPECT_NEAR(std::remainder(back.EastLongitude - place.EastLongitude, 360.0), 0.0, 1e-9);
        }
    }
}

// Straight up, and due north, east, south and west at the same height.
TEST(TemeConversion, LookAnglesOfKnownDirections)
{
    EarthFixedState overhead;
    overhead.Position = EarthFixedFromGeodetic({Wien.Latitude, Wien.EastLongitude, Wien.Height + 500.0});
    overhead.Velocity = {1.0, 2.0, 3.0};
    const LookAngles up = LookAnglesFrom(Wien, overhead);
    EXPECT_NEAR(up.Elevation, 90.0, 1e-9);
    EXPECT_NEAR(up.Range, 500.0, 1e-9);
    const Vector3 upward = EarthFixedFromGeodetic({Wien.Latitude, Wien.EastLongitude, Wien.Height + 1.0});
    const Vector3 site = EarthFixedFromGeodetic(Wien);
    double outward = 0;
    for (int k = 0; k < 3; ++k)
        outward += (upward[k] - site[k]) * overhead.Velocity[k];
    EXPECT_NEAR(up.RangeRate, outward, 1e-9);
    const struct { double DLatitude, DLongitude, Azimuth; } rows[] = {
        {1.0, 0.0, 0.0}, {0.0, 1.0, 90.0}, {-1.0, 0.0, 180.0}, {0.0, -1.0, 270.0}};
    for (const auto &row : rows) {
        EarthFixedState satellite;
        satellite.Position = EarthFixedFromGeodetic({Wien.Latitude + row.DLatitude, Wien.EastLongitude + row.DLongitude, 800.0});
        const LookAngles look = LookAnglesFrom(Wien, satellite);
        EXPECT_NEAR(std::remainder(look.Azimuth - row.Azimuth, 360.0), 0.0, 1.0) << row.Azimuth;
        EXPECT_GT(look.Elevation, 60.0);
        EXPECT_GE(look.Azimuth, 0.0);
        EXPECT_LT(look.Azimuth, 360.0);
    }
}
