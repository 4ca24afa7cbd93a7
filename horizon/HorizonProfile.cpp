// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "horizon/HorizonProfile.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

double Normalised(double azimuth)
{
    const double turned = std::fmod(azimuth, 360.0);
    return turned < 0 ? turned + 360 : turned;
}

bool InRange(const HorizonPoint &point)
{
    return std::isfinite(point.Azimuth) && std::isfinite(point.Altitude) && point.Azimuth >= 0 && point.Azimuth < 360
           && point.Altitude >= -90 && point.Altitude <= 90;
}

// Straight between a and b (b's azimuth may lie beyond 360 across north).
double Between(const HorizonPoint &a, const HorizonPoint &b, double bAzimuth, double azimuth)
{
    const double span = bAzimuth - a.Azimuth;
    if (span <= 0)
        return std::max(a.Altitude, b.Altitude);
    return a.Altitude + (b.Altitude - a.Altitude) * (azimuth - a.Azimuth) / span;
}

}

HorizonProfile::HorizonProfile(std::vector<HorizonPoint> points)
    : Edge(ValidPoints(points) ? std::move(points) : std::vector<HorizonPoint>{})
{
}

bool HorizonProfile::ValidPoints(const std::vector<HorizonPoint> &points)
{
    if (points.size() > MaximumPoints || !std::all_of(points.begin(), points.end(), InRange))
        return false;
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (points[i].Azimuth < points[i - 1].Azimuth)
            return false;
        if (i >= 2 && points[i].Azimuth == points[i - 2].Azimuth)
            return false;
    }
    return true;
}

double HorizonProfile::AltitudeAt(double azimuth) const
{
    if (Edge.empty())
        return 0;
    const double wanted = Normalised(azimuth);
    const auto after = std::upper_bound(Edge.begin(), Edge.end(), wanted,
                                        [](double a, const HorizonPoint &p) { return a < p.Azimuth; });
    // On a point (or a vertical edge) the higher value counts.
    double onPoint = -91;
    for (auto p = after; p != Edge.begin() && std::prev(p)->Azimuth == wanted; --p)
        onPoint = std::max(onPoint, std::prev(p)->Altitude);
    if (onPoint > -91)
        return onPoint;
    if (after == Edge.begin())
        return Between(Edge.back(), Edge.front(), Edge.front().Azimuth + 360, wanted + 360);
    if (after == Edge.end())
        return Between(Edge.back(), Edge.front(), Edge.front().Azimuth + 360, wanted);
    return Between(*std::prev(after), *after, after->Azimuth, wanted);
}

double HorizonProfile::Highest() const
{
    double highest = Edge.empty() ? 0 : -90;
    for (const HorizonPoint &point : Edge)
        highest = std::max(highest, point.Altitude);
    return highest;
}

namespace {

// The profile turned so that `start` is north, and back.
std::vector<HorizonPoint> Turned(const std::vector<HorizonPoint> &points, double start)
{
    std::vector<HorizonPoint> turned;
    for (const HorizonPoint &point : points)
        turned.push_back({Normalised(point.Azimuth - start), point.Altitude});
    std::stable_sort(turned.begin(), turned.end(),
                     [](const HorizonPoint &a, const HorizonPoint &b) { return a.Azimuth < b.Azimuth; });
    return turned;
}

// Drops a point equal to the one before, and the middle ones of three or
// more of one azimuth, so that an edge keeps its two ends.
std::vector<HorizonPoint> Tidied(const std::vector<HorizonPoint> &points)
{
    std::vector<HorizonPoint> tidy;
    for (const HorizonPoint &point : points) {
        if (!tidy.empty() && tidy.back() == point)
            continue;
        if (tidy.size() >= 2 && tidy[tidy.size() - 2].Azimuth == point.Azimuth)
            tidy.pop_back();
        tidy.push_back(point);
    }
    return tidy;
}

}

// Works on the profile turned so that the obstacle starts at north and
// ends at `width`: the points before and after it stay, the obstacle's
// sides become vertical edges, and inside every point of the profile and
// every crossing with the obstacle's edge keeps the higher altitude.
bool HorizonProfile::AddObstacle(double height, double distance, double from, double to)
{
    if (!std::isfinite(height) || !std::isfinite(distance) || !std::isfinite(from) || !std::isfinite(to)
        || !(distance > 0))
        return false;
    const double top = std::atan(height / distance) * 180 / std::numbers::pi;
    const double start = Normalised(from);
    const double width = Normalised(to - start) == 0 ? 360 : Normalised(to - start);
    const HorizonProfile turned(Turned(Edge, start));
    std::vector<HorizonPoint> result{{0, turned.AltitudeAt(0)}, {0, std::max(turned.AltitudeAt(0), top)}};
    double before = turned.AltitudeAt(0);
    double beforeAzimuth = 0;
    for (const HorizonPoint &point : turned.Points()) {
        if (point.Azimuth <= 0 || point.Azimuth >= width)
            continue;
        if ((before - top) * (point.Altitude - top) < 0)
            result.push_back({beforeAzimuth + (point.Azimuth - beforeAzimuth) * (top - before) / (point.Altitude - before), top});
        result.push_back({point.Azimuth, std::max(point.Altitude, top)});
        before = point.Altitude;
        beforeAzimuth = point.Azimuth;
    }
    const double end = width < 360 ? turned.AltitudeAt(width) : turned.AltitudeAt(0);
    if ((before - top) * (end - top) < 0)
        result.push_back({beforeAzimuth + (width - beforeAzimuth) * (top - before) / (end - before), top});
    std::vector<HorizonPoint> rest;
    for (const HorizonPoint &point : turned.Points())
        if (point.Azimuth > width)
            rest.push_back(point);
    std::vector<HorizonPoint> points = Tidied(result);
    if (width < 360) {
        points.push_back({width, std::max(end, top)});
        points.push_back({width, end});
    }
    points.insert(points.end(), rest.begin(), rest.end());
    std::vector<HorizonPoint> back = Tidied(Turned(Tidied(points), -start));
    if (back.size() > MaximumPoints || !ValidPoints(back))
        return false;
    Edge = std::move(back);
    return true;
}
