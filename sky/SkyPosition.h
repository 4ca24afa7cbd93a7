// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where a body stands in the sky of the chart's place and moment, on the
// chart's conventions: equatorial coordinates of date, and the horizontal
// direction from north through east with the elevation above the horizon.
struct SkyPosition
{
    double RightAscension = 0.0; // hours 0 .. 24
    double Declination = 0.0;    // degrees, north positive
    double Azimuth = 0.0;        // degrees from north through east
    double Elevation = 0.0;      // degrees above the horizon
};
