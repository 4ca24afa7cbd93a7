// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>

// Map coordinates of the world maps: tenths of a degree, x from 0 (180°
// west) to 3600 (180° east), y from 0 (90° north) to 1800 (90° south).
// Degrees are whole numbers, longitude positive west, latitude positive north.
constexpr int MapWidth = 3600;
constexpr int MapHeight = 1800;

struct MapDegrees
{
    int Longitude = 0;
    int Latitude = 0;
};

// Both divisions truncate toward zero, as 16-bit integer divisions do.
inline MapDegrees MapToDegrees(QPoint map)
{
    return { (1800 - map.x()) / 10, (900 - map.y()) / 10 };
}

inline QPoint DegreesToMap(int longitude, int latitude)
{
    return QPoint(10 * (180 - longitude), 10 * (90 - latitude));
}
