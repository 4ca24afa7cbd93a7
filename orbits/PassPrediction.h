// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "orbits/Sgp4Elements.h"
#include "orbits/Sgp4Error.h"

#include <optional>
#include <vector>

// The passes of a satellite over a place: where it rises through a minimum
// altitude, culminates and sinks below it again, whether the sun lights it
// (the earth's shadow taken as a cylinder of the earth's equatorial radius
// along the sun's direction, without penumbra and atmosphere) and how
// bright it then looks.

struct PassSearch
{
    double Latitude = 0;         // degrees north, the observer at height 0 on WGS84
    double WestLongitude = 0;    // degrees, west positive as everywhere in the program
    double StartJulianDate = 0;  // UTC
    double Days = 10;
    double MinimumAltitude = 10; // degrees
    std::optional<double> StandardMagnitude; // at 1000 km, half lit; none: brightness unknown
};

// A moment of a pass and where the satellite stands then.
struct PassMoment
{
    double JulianDate = 0; // UTC
    double Azimuth = 0;    // degrees from north through east
    double Altitude = 0;   // degrees
    double Range = 0;      // km
};

struct ShadowChange
{
    double JulianDate = 0;
    bool Entering = false; // true: into the earth's shadow; false: out of it
};

struct SatellitePass
{
    PassMoment Start, Culmination, End;
    bool SunlitAtStart = false;
    std::vector<ShadowChange> ShadowChanges; // during the pass, in time order
    bool Sunlit = false;  // sunlit at some moment of the pass
    bool Visible = false; // sunlit at some moment while the observer's sun is below VisibleSunAltitude
    std::optional<double> Magnitude; // the brightest while sunlit; none without a standard magnitude or sunlight
};

struct PassPrediction
{
    std::vector<SatellitePass> Passes;
    // Why the search stopped early (the set's own error or one the orbit met
    // on its way, such as its decay); the passes before it are kept.
    Sgp4Error Error = Sgp4Error::None;
};

constexpr double VisibleSunAltitude = -6.0; // degrees
constexpr double ShadowRadius = 6378.137;   // km

// The passes that rise within the search's days (from StartJulianDate),
// times to a tenth of a second. A pass already up at the start begins
// there, one still up at the end ends there. A pass counts when its
// culmination is at or above the minimum altitude.
PassPrediction PredictPasses(const MeanElements &elements, const PassSearch &search);

// The satellite's brightness at `range` km with the phase angle
// `phase` (radians, 0: fully lit) from its standard magnitude, as for a
// diffusely reflecting sphere.
double ApparentMagnitude(double standardMagnitude, double range, double phase);
