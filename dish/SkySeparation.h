// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A direction in the sky: azimuth from north through east and elevation,
// both in degrees.
struct SkyDirection
{
    double Azimuth = 0;
    double Elevation = 0;
};

// The angle in degrees between two directions, 0..180 (the haversine form,
// which stays exact for the small angles a sun outage is about).
double SkySeparation(const SkyDirection &a, const SkyDirection &b);
