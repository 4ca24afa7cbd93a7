// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A second implementation as the judge: 1000 random element sets of today's
// kinds of orbit (sgp4_oracle.py, python3-sgp4 in the "improved" mode, with
// its own sidereal time, WGS84 and look angles), each at its epoch, a day
// before and up to two weeks after.
#include "orbits/Sgp4Propagator.h"
#include "orbits/TemeConversion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Runs an external Python program once, turns each 26-number output line into an OracleLine and
// holds the propagator and the frame conversions to those numbers. RunOracle feeds Numbers and
// Parse; the test then computes the state, from it the earth-fixed place, and from that the look
// angles and the sub-point. Where the oracle reports an error, only the error code is compared.
// The tolerances are absolute limits, and the worst deviations are printed as a summary without
// being judged again.
constexpr double PositionTolerance = 0.001;   // km
constexpr double VelocityTolerance = 1e-6;    // km/s
constexpr double AngleTolerance = 1e-6;       // degrees
constexpr double RangeRateTolerance = 1e-6;   // km/s
constexpr double HeightTolerance = 0.001;     // km
constexpr double NearZenith = 89.0;           // degrees: the azimuth turns fast above it

// One line of the oracle's output.
struct OracleLine
{
    MeanElements Elements;
    double Minutes = 0;
    int Error = 0;
    Vector3 Position{}, Velocity{};
    GeodeticPosition Observer;
    LookAngles Look;
    GeodeticPosition SubPoint;
};

std::vector<double> Numbers(const std::string &line)
{
    std::vector<double> numbers;
    std::istringstream fields(line);
    std::string field;
    while (fields >> field)
        numbers.push_back(std::strtod(field.c_str(), nullptr)); // strtod reads python's "nan" too
    return numbers;
}

OracleLine Parse(const std::vector<double> &x)
{
    OracleLine l;
    // The columns are bound by position: 0 to 7 fill MeanElements in its declaration order, so
    // reordering that struct or the script's output changes what is compared without a compile
    // error. x must hold 26 numbers, which RunOracle checks first.
    l.Elements = {x[0], x[1], x[2], x[3], x[4], x[5], x[6], x[7]};
    l.Minutes = x[8];
    l.Error = static_cast<int>(x[9]);
    l.Position = {x[10], x[11], x[12]};
    l.Velocity = {x[13], x[14], x[15]};
    l.Observer = {x[16], x[17], x[18]};
    l.Look = {x[19], x[20], x[21], x[22]};
    l.SubPoint = {x[23], x[24], x[25]};
    return l;
}

std::vector<OracleLine> RunOracle()
{
    const std::string command = std::string(ORTOLAN_SGP4_PYTHON) + " " + ORTOLAN_SGP4_ORACLE + " 1000";
    std::unique_ptr<FILE, int (*)(FILE *)> pipe(popen(command.c_str(), "r"), pclose);
    std::vector<OracleLine> lines;
    if (!pipe)
        return lines;
    // A line longer than 4095 characters arrives from fgets in pieces, so the output is joined
    // before it is split into lines.
    std::string text;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe.get()))
        text += buffer;
    std::istringstream input(text);
    std::string line;
    while (std::getline(input, line)) {
        const std::vector<double> numbers = Numbers(line);
        // A line with another field count is dropped, so a failed or partial run shows up as fewer
        // than 3000 lines in the test.
        if (numbers.size() == 26)
            lines.push_back(Parse(numbers));
    }
    return lines;
}

double Largest(const Vector3 &a, const Vector3 &b)
{
    return std::max({std::fabs(a[0] - b[0]), std::fabs(a[1] - b[1]), std::fabs(a[2] - b[2])});
}

double AngleDifference(double a, double b)
{
    // remainder folds the difference into -180 to 180, so 359.9999998 against 0 gives 2e-7 and not
    // almost 360.
    return std::fabs(std::remainder(a - b, 360.0));
}

}

TEST(Sgp4Oracle, RandomSetsAgreeWithTheSecondImplementation)
{
    const std::vector<OracleLine> lines = RunOracle();
    ASSERT_EQ(lines.size(), 3000u) << "python3-sgp4 (Debian) must be installed";
    double worstPosition = 0, worstVelocity = 0, worstAngle = 0, worstRange = 0;
    int errors = 0;
    for (const OracleLine &l : lines) {
        const Sgp4Propagator propagator(l.Elements);
        const TemeState state = propagator.At(l.Minutes);
        // The oracle writes its error as a number, so the values of Sgp4Error must match its
        // codes; a mismatch ends the test before the summary.
        ASSERT_EQ(static_cast<int>(state.Error), l.Error) << l.Elements.MeanMotion << " " << l.Minutes;
        if (l.Error != 0) {
            ++errors;
            continue;
        }
        // A double near 2.46 million days resolves about 4.7e-10 day, or 1.7e-7 degrees of earth
        // rotation, still below AngleTolerance.
        const double jd = l.Elements.EpochJulianDate + l.Minutes / 1440.0;
        const EarthFixedState fixed = TemeToEarthFixed(state, jd);
        const LookAngles look = LookAnglesFrom(l.Observer, fixed);
        const GeodeticPosition sub = GeodeticFromEarthFixed(fixed.Position);
        const double position = Largest(state.Position, l.Position), velocity = Largest(state.Velocity, l.Velocity);
        EXPECT_LE(position, PositionTolerance) << l.Elements.MeanMotion << " at " << l.Minutes;
        EXPECT_LE(velocity, VelocityTolerance) << l.Elements.MeanMotion << " at " << l.Minutes;
        // An azimuth error grows as 1 / cos(elevation), about 57-fold at 89 degrees, so from there
        // up the elevation alone judges the direction.
        const double azimuth = l.Look.Elevation < NearZenith ? AngleDifference(look.Azimuth, l.Look.Azimuth) : 0.0;
        const double angle = std::max({azimuth, std::fabs(look.Elevation - l.Look.Elevation),
                                       std::fabs(sub.Latitude - l.SubPoint.Latitude),
                                       AngleDifference(sub.EastLongitude, l.SubPoint.EastLongitude)});
        EXPECT_LE(angle, AngleTolerance) << l.Elements.MeanMotion << " at " << l.Minutes;
        EXPECT_NEAR(look.Range, l.Look.Range, PositionTolerance);
        EXPECT_NEAR(look.RangeRate, l.Look.RangeRate, RangeRateTolerance);
        EXPECT_NEAR(sub.Height, l.SubPoint.Height, HeightTolerance);
        worstPosition = std::max(worstPosition, position);
        worstVelocity = std::max(worstVelocity, velocity);
        worstAngle = std::max(worstAngle, angle);
        worstRange = std::max(worstRange, std::fabs(look.Range - l.Look.Range));
    }
    std::printf("%zu states (%d errors as the oracle's): max %.2e km, %.2e km/s, %.2e deg, range %.2e km\n",
                lines.size(), errors, worstPosition, worstVelocity, worstAngle, worstRange);
}
