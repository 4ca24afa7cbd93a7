// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "horizon/HorizonProfile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

// Checks how a profile interpolates, which points it refuses and how obstacles raise it. Fixed
// points are compared with values worked by hand, and random profiles with a maximum computed
// separately at each sampled azimuth.
TEST(HorizonProfile, StraightBetweenPointsAndAcrossNorth)
{
    EXPECT_EQ(HorizonProfile().AltitudeAt(123), 0);
    const HorizonProfile profile({{10, 2}, {90, 10}, {90, 20}, {300, 4}});
    // Halfway from 10 to 90 the altitude is halfway from 2 to 10, so 6 at azimuth 50. The stretch
    // from 300 across north to 10 is 70 degrees long, and 330 (or -30) lies 30 into it.
    const struct { double Azimuth, Altitude; } cases[] = {
        {10, 2}, {50, 6}, {90, 20} /* the higher end of the edge */, {195, 12}, {300, 4},
        {330, 4 + (2 - 4) * 30.0 / 70}, {0, 4 + (2 - 4) * 60.0 / 70}, {360, 4 + (2 - 4) * 60.0 / 70},
        {-30, 4 + (2 - 4) * 30.0 / 70}, {5, 4 + (2 - 4) * 65.0 / 70}};
    for (const auto &c : cases)
        EXPECT_NEAR(profile.AltitudeAt(c.Azimuth), c.Altitude, 1e-12) << c.Azimuth;
    EXPECT_EQ(profile.Highest(), 20);
    EXPECT_EQ(HorizonProfile({{45, 7}}).AltitudeAt(200), 7);
}

TEST(HorizonProfile, InvalidPointsGiveTheFlatHorizon)
{
    // In order: falling azimuths, three points on one azimuth, 360 itself, a negative azimuth, an
    // altitude above 90 and one that is not a number.
    const std::vector<std::vector<HorizonPoint>> bad = {
        {{10, 1}, {5, 1}}, {{10, 1}, {10, 2}, {10, 3}}, {{360, 1}}, {{-1, 1}}, {{10, 91}}, {{10, std::nan("")}}};
    for (const auto &points : bad) {
        EXPECT_FALSE(HorizonProfile::ValidPoints(points));
        EXPECT_TRUE(HorizonProfile(points).Flat());
    }
}

// The profile after an obstacle is the higher of the old profile and the
// obstacle's edge everywhere, including ranges across north and obstacles
// partly below the profile.
TEST(HorizonProfile, AnObstacleRaisesTheProfileToItsEdgeWithinItsRange)
{
    std::mt19937 random(33);
    std::uniform_real_distribution<double> azimuth(0, 360), altitude(-2, 30), height(1, 40), distance(5, 100);
    for (int round = 0; round < 50; ++round) {
        std::vector<HorizonPoint> points;
        for (int i = 0; i < 6; ++i)
            points.push_back({azimuth(random), altitude(random)});
        // Unsorted points would make `before` the flat horizon, and the rounds would no longer
        // test a varied profile.
        std::sort(points.begin(), points.end(), [](auto &a, auto &b) { return a.Azimuth < b.Azimuth; });
        const HorizonProfile before(points);
        HorizonProfile after = before;
        const double h = height(random), d = distance(random), from = azimuth(random), to = azimuth(random);
        ASSERT_TRUE(after.AddObstacle(h, d, from, to));
        const double top = std::atan(h / d) * 180 / M_PI;
        // std::fmod keeps the sign, so 360 is added first: from 350 to 20 gives -330 + 360 = 30
        // degrees.
        const double width = std::fmod(to - from + 360, 360);
        for (double a = 0.05; a < 360; a += 0.5) {
            const double into = std::fmod(a - from + 360, 360);
            const bool inside = into > 1e-6 && into < width - 1e-6;
            // The altitude can jump at both ends of the obstacle, where rounding could decide the
            // side, so samples that close are left out.
            const bool nearEdge = std::fabs(into) < 1e-3 || std::fabs(into - width) < 1e-3;
            if (nearEdge)
                continue;
            const double expected = inside ? std::max(before.AltitudeAt(a), top) : before.AltitudeAt(a);
            ASSERT_NEAR(after.AltitudeAt(a), expected, 1e-9) << round << " at " << a;
        }
    }
}

TEST(HorizonProfile, ObstacleOnAFlatHorizonAndRefusedObstacles)
{
    HorizonProfile wall;
    ASSERT_TRUE(wall.AddObstacle(10, 10, 60, 150));
    // Height equal to distance gives 45 degrees. Each end of the wall is a pair of points on one
    // azimuth, the lower one outside.
    EXPECT_EQ(wall.Points(), (std::vector<HorizonPoint>{{60, 0}, {60, 45}, {150, 45}, {150, 0}}));
    EXPECT_NEAR(wall.AltitudeAt(100), 45, 1e-12);
    EXPECT_EQ(wall.AltitudeAt(200), 0);
    HorizonProfile kept = wall;
    // A zero distance and a height that is not a number are refused, and the points must stay as
    // they were.
    EXPECT_FALSE(kept.AddObstacle(10, 0, 0, 10));
    EXPECT_FALSE(kept.AddObstacle(std::nan(""), 10, 0, 10));
    EXPECT_EQ(kept.Points(), wall.Points());
}
