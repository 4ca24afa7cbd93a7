// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dish/GeostationaryRange.h"
#include "dish/Multifeed.h"
#include "dish/OffsetDish.h"
#include "dish/PolarMount.h"
#include "dish/SunInAzimuth.h"

#include "kosmolib.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <random>

namespace {

constexpr double Rad = std::numbers::pi / 180;
constexpr double AngleTolerance = 0.05; // degrees

using Vector = std::array<double, 3>;

// The place and a satellite as earth-centred vectors (x through Greenwich
// at the equator, z to the north), km; longitudes west positive.
Vector Place(double latitude, double longitude)
{
    const double r = PolarMount::EarthRadius;
    return {r * std::cos(latitude * Rad) * std::cos(-longitude * Rad),
            r * std::cos(latitude * Rad) * std::sin(-longitude * Rad), r * std::sin(latitude * Rad)};
}

Vector Satellite(double longitude)
{
    return {PolarMount::OrbitRadius * std::cos(-longitude * Rad), PolarMount::OrbitRadius * std::sin(-longitude * Rad), 0};
}

Vector Minus(const Vector &a, const Vector &b)
{
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

double Dot(const Vector &a, const Vector &b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

struct HorizonDirection
{
    double Azimuth; // from north through east, degrees
    double Elevation;
};

// Azimuth and elevation of the satellite from the place's east, north and
// up unit vectors.
HorizonDirection Seen(double latitude, double longitude, double satelliteLongitude)
{
    const double phi = latitude * Rad, lambda = -longitude * Rad;
    const Vector east{-std::sin(lambda), std::cos(lambda), 0};
    const Vector north{-std::sin(phi) * std::cos(lambda), -std::sin(phi) * std::sin(lambda), std::cos(phi)};
    const Vector up{std::cos(phi) * std::cos(lambda), std::cos(phi) * std::sin(lambda), std::sin(phi)};
    const Vector d = Minus(Satellite(satelliteLongitude), Place(latitude, longitude));
    const double length = std::sqrt(Dot(d, d));
    return {std::atan2(Dot(d, east), Dot(d, north)) / Rad, std::asin(Dot(d, up) / length) / Rad};
}

// The textbook turn from the horizon to the equator's frame: hour angle
// (west positive) and declination of a direction at the place.
std::pair<double, double> HourAngleAndDeclination(double latitude, const HorizonDirection &seen)
{
    const double phi = latitude * Rad, a = seen.Azimuth * Rad, h = seen.Elevation * Rad;
    const double declination = std::asin(std::sin(phi) * std::sin(h) + std::cos(phi) * std::cos(h) * std::cos(a));
    const double hourAngle = std::atan2(-std::sin(a) * std::cos(h), std::cos(phi) * std::sin(h) - std::sin(phi) * std::cos(h) * std::cos(a));
    return {hourAngle / Rad, declination / Rad};
}

}

TEST(PolarMount, MotorAngleAndErrorAgreeWithTheHorizonDirectionTurnedToTheEquator)
{
    std::mt19937 random(20270105);
    std::uniform_real_distribution<double> latitude(-70, 70), longitude(-180, 180), away(-70, 70);
    for (int i = 0; i < 30; ++i) {
        const double lat = latitude(random), lon = longitude(random), sat = lon + away(random);
        const PolarMount mount(lat, lon);
        const HorizonDirection seen = Seen(lat, lon, sat);
        if (seen.Elevation <= 0)
            continue;
        const auto [hourAngle, declination] = HourAngleAndDeclination(lat, seen);
        EXPECT_NEAR(mount.MotorAngle(sat), hourAngle, AngleTolerance) << lat << " " << lon << " " << sat;
        const auto meridian = HourAngleAndDeclination(lat, Seen(lat, lon, lon));
        EXPECT_NEAR(mount.DeclinationOffset(), std::fabs(meridian.second), AngleTolerance);
        EXPECT_NEAR(mount.PointingError(sat), std::fabs(declination - meridian.second), AngleTolerance);
        EXPECT_NEAR(mount.Elevation(sat), seen.Elevation, AngleTolerance);
        EXPECT_DOUBLE_EQ(mount.AxisElevation(), std::fabs(lat));
    }
}

// The closed forms installers' tables print for a site north of the
// equator and a satellite less than 90 degrees of longitude away: azimuth
// 180 + atan(tan(dl) / sin(lat)), elevation atan((cos dl cos lat - R/r) /
// sqrt(1 - cos^2 dl cos^2 lat)); the motor angle is their hour angle.
TEST(PolarMount, MotorAngleAgreesWithThePublishedClosedForms)
{
    std::mt19937 random(20270106);
    std::uniform_real_distribution<double> latitude(5, 70), longitude(-180, 180), away(-60, 60);
    for (int i = 0; i < 30; ++i) {
        const double lat = latitude(random), lon = longitude(random), sat = lon + away(random);
        const double dl = (sat - lon) * Rad, phi = lat * Rad; // west positive
        const double c = std::cos(dl) * std::cos(phi);
        const double elevation = std::atan((c - PolarMount::EarthRadius / PolarMount::OrbitRadius) / std::sqrt(1 - c * c));
        if (elevation <= 0)
            continue;
        const double azimuth = 180 + std::atan(std::tan(dl) / std::sin(phi)) / Rad;
        const auto [hourAngle, declination] = HourAngleAndDeclination(lat, {azimuth, elevation / Rad});
        const PolarMount mount(lat, lon);
        EXPECT_NEAR(mount.MotorAngle(sat), hourAngle, AngleTolerance) << lat << " " << lon << " " << sat;
        EXPECT_NEAR(mount.Elevation(sat), elevation / Rad, AngleTolerance);
    }
}

TEST(PolarMount, MeridianSignsLimitAndHorizon)
{
    const PolarMount wien(48.21, -16.37);
    EXPECT_NEAR(wien.MotorAngle(-16.37), 0, 1e-9);
    EXPECT_NEAR(wien.PointingError(-16.37), 0, 1e-9);
    // The usual table: about 7.3 degrees of declination offset at 50 north.
    EXPECT_NEAR(PolarMount(50, 0).DeclinationOffset(), 7.3, 0.05);
    EXPECT_LT(wien.MotorAngle(-19.2), 0);  // Astra 19.2 east: east of the meridian
    EXPECT_GT(wien.MotorAngle(30), 0);      // 30 west
    EXPECT_TRUE(wien.Reaches(-19.2));
    EXPECT_FALSE(wien.Reaches(-100));       // beyond 75 degrees and below the horizon
    EXPECT_FALSE(wien.Reaches(-60, 30));    // a motor limited to 30 degrees
    EXPECT_NEAR(PolarMount(10, 170).MotorAngle(-170), PolarMount(10, 170).MotorAngle(190), 1e-9);
}

TEST(Multifeed, AngleSideOffsetAndLossFromVectors)
{
    // Astra 19.2 east in the focus, Hotbird 13 east beside it, from Wien.
    MultifeedRequest request;
    request.Latitude = 48.21;
    request.Longitude = -16.37;
    request.MainLongitude = -19.2;
    request.SecondLongitude = -13.0;
    request.Dish = {80, 11.7};
    const Multifeed feed(request);
    const Vector place = Place(48.21, -16.37);
    const Vector a = Minus(Satellite(-19.2), place), b = Minus(Satellite(-13.0), place);
    const double angle = std::acos(Dot(a, b) / std::sqrt(Dot(a, a) * Dot(b, b))) / Rad;
    EXPECT_NEAR(feed.Angle(), angle, 1e-6);
    EXPECT_GT(feed.Angle(), 6.2); // wider than the orbital spacing as seen from nearer
    EXPECT_DOUBLE_EQ(feed.FocalLength(), 48);
    EXPECT_NEAR(feed.Offset(), 480 * std::tan(angle * Rad), 1e-9);
    // Hotbird stands right of Astra for a dish facing south: its feed goes left.
    EXPECT_GT(feed.AzimuthDifference(), 0);
    EXPECT_LT(feed.OffsetRight(), 0);
    EXPECT_NEAR(std::hypot(feed.OffsetRight(), feed.OffsetUp()), feed.Offset(), 1e-9);
    EXPECT_NEAR(feed.ElevationDifference(), Seen(48.21, -16.37, -13.0).Elevation - Seen(48.21, -16.37, -19.2).Elevation,
                1e-6);
    EXPECT_NEAR(feed.Loss(), 0.2 * std::pow(angle / request.Dish.Width(), 2), 1e-12);
}

TEST(OffsetDish, AngleOfTheCommonDishesAndTheInclinometer)
{
    EXPECT_NEAR(OffsetAngle(55, 60), 23.56, 0.01);
    EXPECT_NEAR(OffsetAngle(80, 75), 20.36, 0.01); // either order
    EXPECT_DOUBLE_EQ(OffsetAngle(60, 60), 0);
    EXPECT_LT(OffsetAngle(0, 60), 0);
    EXPECT_LT(OffsetAngle(std::nan(""), 60), 0);
    EXPECT_DOUBLE_EQ(InclinometerReading(33.5, 23.5), 10);
    EXPECT_LT(InclinometerReading(15, 23.5), 0); // faces down
}

TEST(GeostationaryRange, WgsEarthAndTheTrueOrbit)
{
    const GeostationaryRange below = GeostationaryRange::Compute(0, 10, 10);
    EXPECT_NEAR(below.Distance, 42164 - 6378.137, 1e-6);
    EXPECT_NEAR(below.Delay, (42164 - 6378.137) / 299792.458 * 1000, 1e-9);
    // From a pole the satellite is as far as the hypotenuse over the polar radius.
    EXPECT_NEAR(GeostationaryRange::Compute(90, 0, 0).Distance, std::hypot(42164.0, 6356.752314), 1e-3);
}

TEST(SunInAzimuth, TheSunInTheSatellitesDirection)
{
    // The sun stands in the south once a day in Wien.
    const std::vector<double> noon = SunInAzimuth(48.21, -16.37, 1, 21, 6, 2027, 180);
    ASSERT_EQ(noon.size(), 1u);
    SUN_SET_TIME(noon[0]);
    SUN_CALCULATE(0);
    EXPECT_NEAR(SUN_GET_AZ(), 180, 0.01);
    // Astra 19.2 east is a little east of south: earlier.
    const std::vector<double> astra = SunInAzimuth(48.21, -16.37, 1, 21, 6, 2027, Seen(48.21, -16.37, -19.2).Azimuth);
    ASSERT_EQ(astra.size(), 1u);
    EXPECT_LT(astra[0], noon[0]);
    // By day the winter sun never stands in the north there; at 70 north in
    // June it does, at midnight.
    EXPECT_TRUE(SunInAzimuth(48.21, -16.37, 1, 21, 12, 2027, 0).empty());
    EXPECT_EQ(SunInAzimuth(70, -20, 1, 21, 6, 2027, 0).size(), 1u);
}

// South of the tropics the sun's azimuth falls as it passes the north,
// where the satellites stand: Sydney and a satellite at 156 east.
TEST(SunInAzimuth, SouthOfTheTropicsTheSunTurnsTheOtherWay)
{
    for (const int month : {1, 6}) {
        const double azimuth = std::fmod(Seen(-33.87, -151.21, -156).Azimuth + 360, 360);
        const std::vector<double> times = SunInAzimuth(-33.87, -151.21, 10, 15, month, 2027, azimuth);
        ASSERT_EQ(times.size(), 1u) << month;
        SUN_SET_TIME(times[0]);
        SUN_CALCULATE(0);
        EXPECT_NEAR(std::remainder(SUN_GET_AZ() - azimuth, 360.0), 0, 0.01) << month;
        EXPECT_GT(SUN_GET_EL(), 0);
    }
}
