// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dish/FeedRotation.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

using Vector = std::array<double, 3>;

constexpr double Pi = 3.141592653589793;
constexpr double AngleTolerance = 1e-9; // degrees

double Dot(const Vector &a, const Vector &b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

Vector Cross(const Vector &a, const Vector &b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

Vector Unit(const Vector &v)
{
    const double length = std::sqrt(Dot(v, v));
    return {v[0] / length, v[1] / length, v[2] / length};
}

// v with its part along the unit vector `axis` removed.
Vector Across(const Vector &v, const Vector &axis)
{
    const double along = Dot(v, axis);
    return Unit({v[0] - along * axis[0], v[1] - along * axis[1], v[2] - along * axis[2]});
}

// The picture a person behind the dish sees, looking at the satellite:
// "up" is the local vertical across the line of sight, "right" follows
// from looking forward with that up. The satellite's vertical
// polarisation (the earth's axis) is drawn into that picture and its angle
// measured from up, clockwise toward right, as a line (modulo 180).
double ReferenceRotation(double latitude, double eastLongitude, double satelliteEastLongitude)
{
    const double b = latitude * Pi / 180;
    const double l = eastLongitude * Pi / 180;
    const double s = satelliteEastLongitude * Pi / 180;
    const Vector observer{6371 * std::cos(b) * std::cos(l), 6371 * std::cos(b) * std::sin(l), 6371 * std::sin(b)};
    const Vector satellite{42226 * std::cos(s), 42226 * std::sin(s), 0};
    const Vector forward = Unit({satellite[0] - observer[0], satellite[1] - observer[1], satellite[2] - observer[2]});
    const Vector up = Across(Unit(observer), forward);
    const Vector right = Cross(forward, up);
    const Vector axis = Across({0, 0, 1}, forward);
    double angle = std::atan2(Dot(axis, right), Dot(axis, up)) * 180 / Pi;
    if (angle > 90)
        angle -= 180;
    else if (angle <= -90)
        angle += 180;
    return angle;
}

// Difference of two line directions, folded into -90..90.
double LineDifference(double a, double b)
{
    return std::remainder(a - b, 180.0);
}

struct Case
{
    const char *Name;
    double Latitude;
    double EastLongitude;
    double SatelliteEastLongitude;
    int Sign; // -1 counter-clockwise, 0 none, +1 clockwise
};

const Case Cases[] = {
    {"Wien, Satellit knapp östlich", 48.2, 16.37, 19.2, -1},
    {"Wien, Satellit weit westlich", 48.2, 16.37, -30, +1},
    {"Wien, Satellit weit östlich", 48.2, 16.37, 60, -1},
    {"Tromsø, tief im Westen", 69.65, 18.96, -5, +1},
    {"eigener Meridian im Norden", 50, 10, 10, 0},
    {"eigener Meridian im Süden", -33.9, 18.4, 18.4, 0},
    {"Kapstadt, Satellit östlich", -33.9, 18.4, 36, +1},
    {"Kapstadt, Satellit westlich", -33.9, 18.4, -5, -1},
    {"Buenos Aires, Satellit westlich", -34.6, -58.4, -61, -1},
    {"Quito, knapp südlich des Äquators", -0.2, -78.5, -61, +1},
};

}

TEST(FeedRotation, MatchesThePolarisationDrawnIntoTheView)
{
    for (const Case &c : Cases) {
        SCOPED_TRACE(c.Name);
        // The program's longitudes are west positive.
        const double angle = FeedRotation(c.Latitude, -c.EastLongitude, -c.SatelliteEastLongitude);
        EXPECT_GT(angle, -90);
        EXPECT_LE(angle, 90);
        EXPECT_NEAR(LineDifference(angle, ReferenceRotation(c.Latitude, c.EastLongitude, c.SatelliteEastLongitude)),
                    0, AngleTolerance);
        if (c.Sign == 0)
            EXPECT_EQ(angle, 0.0);
        else
            EXPECT_EQ(angle > 0 ? 1 : -1, c.Sign);
    }
}

// In the zenith there is no picture to draw into: no rotation.
TEST(FeedRotation, OnTheEquatorTheFeedLiesAcrossExceptInTheZenith)
{
    EXPECT_EQ(FeedRotation(0, -30, -30), 0.0);
    EXPECT_DOUBLE_EQ(FeedRotation(0, -30, -50), 90);
    EXPECT_DOUBLE_EQ(FeedRotation(0, -30, -10), 90);
}

TEST(FeedRotation, EastAndWestMirror)
{
    EXPECT_DOUBLE_EQ(FeedRotation(52, 0, 25), -FeedRotation(52, 0, -25));
    EXPECT_DOUBLE_EQ(FeedRotation(-52, 0, 25), -FeedRotation(-52, 0, -25));
}
