// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

// One point of a horizon profile: azimuth from true north through east,
// 0 <= azimuth < 360, and the altitude of the obstacles' upper edge there,
// degrees (-90..90; slightly negative for a horizon below the level, at sea
// or on a mountain).
struct HorizonPoint
{
    double Azimuth = 0;
    double Altitude = 0;

    bool operator==(const HorizonPoint &) const = default;
};

// The horizon of a place as the obstacles around it draw it: points sorted
// by azimuth, straight between neighbours and across north from the last
// point to the first. No points is the flat horizon (altitude 0 all
// round). Two points of the same azimuth make a vertical edge, the lower
// one first in the direction of increasing azimuth when it rises.
class HorizonProfile
{
public:
    // The most points a profile holds: one every tenth of a degree.
    static constexpr std::size_t MaximumPoints = 3600;

    HorizonProfile() = default;
    // The points must be sorted by azimuth (at most two of one azimuth),
    // within range and finite: ValidPoints says whether they are.
    explicit HorizonProfile(std::vector<HorizonPoint> points);

    static bool ValidPoints(const std::vector<HorizonPoint> &points);

    bool Flat() const { return Edge.empty(); }
    const std::vector<HorizonPoint> &Points() const { return Edge; }
    // The altitude of the horizon in a direction (any azimuth, taken modulo
    // 360); on a vertical edge the higher of its two points.
    double AltitudeAt(double azimuth) const;
    // The highest altitude all round.
    double Highest() const;

    // An obstacle that rises `height` metres above the antenna (or the eye)
    // at `distance` metres, from azimuth `from` to `to` (clockwise, across
    // north when `to` is smaller): its upper edge stands at atan(h / d), and
    // the profile there becomes the higher of the two, with vertical edges
    // at its sides. False, and the profile unchanged, when the obstacle is
    // not a real one (distance not positive, a value not finite) or the
    // profile would grow beyond MaximumPoints.
    bool AddObstacle(double height, double distance, double from, double to);

private:
    std::vector<HorizonPoint> Edge;
};
