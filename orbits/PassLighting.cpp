// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "orbits/PassLighting.h"

#include "orbits/FalsePosition.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double SecondsPerDay = 86400.0;
constexpr double EdgeTolerance = 0.05 / SecondsPerDay;
constexpr double Radian = std::numbers::pi / 180;

// Positive while the satellite is sunlit, negative in the shadow, and
// continuous across its edge: the distance from the shadow's cylinder.
double ShadowDepth(const Vector3 &satellite, const Vector3 &sun)
{
    const double along = Dot(satellite, sun);
    if (along >= 0)
        return Length(satellite) - ShadowRadius;
    const Vector3 across{satellite[0] - along * sun[0], satellite[1] - along * sun[1], satellite[2] - along * sun[2]};
    return Length(across) - ShadowRadius;
}

struct LightSample
{
    PassSky::Sample Sky;
    Vector3 SunFixed{}; // the sun's direction, earth-fixed
    double Depth = 0;
    double SunAltitude = 0;
};

LightSample Lit(PassSky &sky, double julianDate)
{
    LightSample light{sky.At(julianDate)};
    const Vector3 sun = sky.Sun(julianDate);
    light.Depth = ShadowDepth(light.Sky.Teme, sun);
    light.SunFixed = TurnedToEarth(sun, light.Sky.SiderealAngle);
    light.SunAltitude = std::asin(std::clamp(Dot(light.SunFixed, sky.Up()), -1.0, 1.0)) / Radian;
    return light;
}

// The moment of the shadow's edge between two samples on either side of it.
double Edge(PassSky &sky, const LightSample &a, const LightSample &b)
{
    const auto depth = [&sky](double t) { return ShadowDepth(sky.At(t).Teme, sky.Sun(t)); };
    return FalsePosition(depth, a.Sky.JulianDate, a.Depth, b.Sky.JulianDate, b.Depth, EdgeTolerance);
}

// The brightness from the satellite's line of sight and the sun.
double Magnitude(double standard, const LightSample &light)
{
    // The phase angle is the one at the satellite between the sun and the
    // observer; the observer looks along Line.
    const double phase = std::acos(std::clamp(-Dot(light.SunFixed, light.Sky.Line) / light.Sky.Range, -1.0, 1.0));
    return ApparentMagnitude(standard, light.Sky.Range, phase);
}

void Note(const LightSample &light, const std::optional<double> &standard, SatellitePass &pass)
{
    if (light.Depth <= 0)
        return;
    pass.Sunlit = true;
    if (light.SunAltitude < VisibleSunAltitude)
        pass.Visible = true;
    if (standard) {
        const double magnitude = Magnitude(*standard, light);
        pass.Magnitude = pass.Magnitude ? std::min(*pass.Magnitude, magnitude) : magnitude;
    }
}

}

double ApparentMagnitude(double standardMagnitude, double range, double phase)
{
    // A lit sphere's brightness (pi - phase) cos phase + sin phase, which is
    // 1 at half phase, where the standard magnitude is taken.
    const double lit = std::max((std::numbers::pi - phase) * std::cos(phase) + std::sin(phase), 1e-3);
    return standardMagnitude + 5 * std::log10(range / 1000) - 2.5 * std::log10(lit);
}

void LightPass(PassSky &sky, const std::optional<double> &standardMagnitude, SatellitePass &pass)
{
    const double start = pass.Start.JulianDate, end = pass.End.JulianDate;
    // The light changes slower than the altitude: twice the scan's step.
    const double step = 2 * sky.FineStep();
    LightSample before = Lit(sky, start);
    pass.SunlitAtStart = before.Depth > 0;
    Note(before, standardMagnitude, pass);
    for (double t = std::min(start + step, end); t <= end; t = t < end ? std::min(t + step, end) : end + 1) {
        const LightSample now = Lit(sky, t);
        Note(now, standardMagnitude, pass);
        if ((before.Depth > 0) != (now.Depth > 0)) {
            pass.ShadowChanges.push_back({Edge(sky, before, now), before.Depth > 0});
        }
        before = now;
    }
}
