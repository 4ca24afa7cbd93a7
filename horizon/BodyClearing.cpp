// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "horizon/BodyClearing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double DegreesPerRadian = 180 / std::numbers::pi;
// The engine's thresholds of rising and setting, degrees.
constexpr double SunThreshold = -0.8333333333333334;
constexpr double MoonThreshold = 0.13333333333333333;
constexpr double MoonParallax = 57.0 / 60;
constexpr double HorizonRefraction = 34.0 / 60;
// Bennett's formula below this apparent altitude runs towards its pole
// at -4.4 degrees.
constexpr double LowestApparent = -1;

// Bennett's refraction in arc minutes.
double Bennett(double apparent)
{
    return 1 / std::tan((apparent + 7.31 / (apparent + 4.4)) / DegreesPerRadian);
}

}

double Refraction(double apparent)
{
    const double a = std::clamp(apparent, LowestApparent, 90.0);
    return std::max(0.0, HorizonRefraction * Bennett(a) / Bennett(0));
}

double ClearingAltitude(HorizonBody body, double profileAltitude)
{
    const double a = profileAltitude;
    const double raised = a - (Refraction(a) - Refraction(0));
    if (body == HorizonBody::Sun)
        return SunThreshold + raised;
    return MoonThreshold + raised - MoonParallax * (1 - std::cos(a / DegreesPerRadian));
}
