// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "orbits/PassLighting.h"

#include "orbits/SunDirection.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double SecondsPerDay = 86400.0;
constexpr double LightStep = 10 / SecondsPerDay;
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
    double Depth = 0;
    double SunAltitude = 0;
};

LightSample Lit(PassSky &sky, const Vector3 &sun, double julianDate)
{
    LightSample light{sky.At(julianDate)};
    light.Depth = ShadowDepth(light.Sky.Teme, sun);
    const Vector3 sunFixed = TurnedToEarth(sun, light.Sky.SiderealAngle);
    light.SunAltitude = std::asin(std::clamp(Dot(sunFixed, sky.Up()), -1.0, 1.0)) / Radian;
    return light;
}

// The moment of the shadow's edge between two samples on either side of it.
double Edge(PassSky &sky, const Vector3 &sun, double lit, double dark)
{
    while (std::abs(lit - dark) > EdgeTolerance) {
        const double middle = (lit + dark) / 2;
        (ShadowDepth(sky.At(middle).Teme, sun) > 0 ? lit : dark) = middle;
    }
    return (lit + dark) / 2;
}

// The brightness from the satellite's line of sight and the sun.
double Magnitude(double standard, const LightSample &light, const Vector3 &sun)
{
    const Vector3 sunFixed = TurnedToEarth(sun, light.Sky.SiderealAngle);
    // The phase angle is the one at the satellite between the sun and the
    // observer; the observer looks along Line.
    const double phase = std::acos(std::clamp(-Dot(sunFixed, light.Sky.Line) / light.Sky.Range, -1.0, 1.0));
    return ApparentMagnitude(standard, light.Sky.Range, phase);
}

void Note(const LightSample &light, const std::optional<double> &standard, const Vector3 &sun, SatellitePass &pass)
{
    if (light.Depth <= 0)
        return;
    pass.Sunlit = true;
    if (light.SunAltitude < VisibleSunAltitude)
        pass.Visible = true;
    if (standard) {
        const double magnitude = Magnitude(*standard, light, sun);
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
    // The sun moves 0.01 degree in a pass; its direction is taken once.
    const Vector3 sun = SunDirection(pass.Culmination.JulianDate);
    const double start = pass.Start.JulianDate, end = pass.End.JulianDate;
    LightSample before = Lit(sky, sun, start);
    pass.SunlitAtStart = before.Depth > 0;
    Note(before, standardMagnitude, sun, pass);
    for (double t = std::min(start + LightStep, end); t <= end; t = t < end ? std::min(t + LightStep, end) : end + 1) {
        const LightSample now = Lit(sky, sun, t);
        Note(now, standardMagnitude, sun, pass);
        if ((before.Depth > 0) != (now.Depth > 0)) {
            const bool entering = before.Depth > 0;
            const double edge = entering ? Edge(sky, sun, before.Sky.JulianDate, t) : Edge(sky, sun, t, before.Sky.JulianDate);
            pass.ShadowChanges.push_back({edge, entering});
        }
        before = now;
    }
}
