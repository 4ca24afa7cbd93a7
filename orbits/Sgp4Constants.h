// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>
#include <numbers>

// The earth of SGP4 and SDP4: WGS72's radius and gravity field, in the
// method's own units (earth radii and minutes).
namespace Wgs72 {

constexpr double Mu = 398600.8;         // km^3/s^2
constexpr double EarthRadius = 6378.135; // km
constexpr double J2 = 0.001082616;
constexpr double J3 = -0.00000253881;
constexpr double J4 = -0.00000165597;
constexpr double J3OverJ2 = J3 / J2;
// sqrt(GM) in earth radii^1.5 per minute
inline const double Ke = 60.0 / std::sqrt(EarthRadius * EarthRadius * EarthRadius / Mu);
// earth radii per minute in km/s
inline const double VelocityUnit = EarthRadius * Ke / 60.0;

}

constexpr double TwoPi = 2.0 * std::numbers::pi;
constexpr double TwoThirds = 2.0 / 3.0;
constexpr double MinutesPerDay = 1440.0;
