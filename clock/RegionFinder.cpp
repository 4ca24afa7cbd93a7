// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock/RegionFinder.h"

#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{
// Finds a region by sorting the sites by distance from the place and taking the nearest whose
// standard offset fits. Offsets are looked up only as the search reaches a site and are then kept
// for later calls, so Find changes the object.
constexpr double DegreesToRadians = M_PI / 180.0;
}

double CentralAngleDegrees(double latitude1, double longitude1, double latitude2, double longitude2)
{
    // The haversine form: exact also for places close together.
    const double halfLatitude = std::sin((latitude2 - latitude1) * DegreesToRadians / 2);
    const double halfLongitude = std::sin((longitude2 - longitude1) * DegreesToRadians / 2);
    const double h = halfLatitude * halfLatitude
        + std::cos(latitude1 * DegreesToRadians) * std::cos(latitude2 * DegreesToRadians) * halfLongitude * halfLongitude;
    // Rounding can push h just past 1 for opposite points, where asin would give NaN.
    return 2 * std::asin(std::sqrt(std::clamp(h, 0.0, 1.0))) / DegreesToRadians;
}

RegionFinder::RegionFinder(QList<ZoneSite> sites, const QDateTime &moment)
    : All(std::move(sites)), Moment(moment.toUTC()), Offsets(All.size())
{
}

std::optional<int> RegionFinder::StandardOffset(int index)
{
    std::optional<std::optional<int>> &known = Offsets[index];
    // An invalid zone is remembered too, as an inner nullopt, and is not asked for again.
    if (!known) {
        const QTimeZone zone(All[index].Name.toUtf8());
        known = zone.isValid() ? std::optional<int>(zone.standardTimeOffset(Moment)) : std::nullopt;
    }
    return *known;
}

QString RegionFinder::Find(double latitude, double laenge, double zoneHours)
{
    const int zoneSeconds = static_cast<int>(std::lround(zoneHours * 3600));
    // A place 16 degrees east arrives as -16 and becomes 16, the sense the sites use.
    const double longitudeEast = -laenge;
    std::vector<std::pair<double, int>> byDistance;
    byDistance.reserve(All.size());
    for (int index = 0; index < All.size(); ++index) {
        const ZoneSite &site = All[index];
        byDistance.emplace_back(CentralAngleDegrees(latitude, longitudeEast, site.Latitude, site.LongitudeEast), index);
    }
    // At equal distance the lower index, the earlier site, comes first.
    std::sort(byDistance.begin(), byDistance.end());
    for (const auto &[distance, index] : byDistance) {
        // An invalid region's empty optional equals no number, so it is passed over.
        if (StandardOffset(index) == zoneSeconds)
            return All[index].Name;
    }
    return QString();
}
