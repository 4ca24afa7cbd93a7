// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "clock/ZoneTable.h"

#include <QDateTime>
#include <QTimeZone>

#include <optional>
#include <vector>

// Finds the time-zone region of a place: of the regions of the tables whose
// standard offset (without summer time) equals the place's zone, the one
// whose site is nearest to the place along the great circle.
class RegionFinder
{
public:
    // The standard offsets are those in force at `moment` (UTC).
    RegionFinder(QList<ZoneSite> sites, const QDateTime &moment);

    // The region for a place at `latitude` (positive north) and `laenge`
    // (positive WEST, as the program keeps longitudes) with the standard
    // zone `zoneHours` (positive east); empty when no region has that
    // standard offset.
    QString Find(double latitude, double laenge, double zoneHours);

    const QList<ZoneSite> &Sites() const { return All; }

private:
    // Asked of the database once per region and kept: a place whose zone
    // no region has asks about every one.
    std::optional<int> StandardOffset(int index);

    QList<ZoneSite> All;
    QDateTime Moment;
    std::vector<std::optional<std::optional<int>>> Offsets; // outer: asked yet; inner: a valid region
};

// The angle between two places on the sphere, in degrees (0 to 180);
// longitudes in one sense, either.
double CentralAngleDegrees(double latitude1, double longitude1, double latitude2, double longitude2);
