// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

// Aiming a dish by the sun's shadow: the local hours of a date at which the
// sun, above the horizon, stands in the given azimuth (degrees from true
// north through east). A vertical rod's shadow then points exactly away
// from that direction, so the shadow's line gives the dish's direction
// without a compass. Usually one time; none when the sun does not pass that
// azimuth by day; in the tropics there can be two.
//
// Longitudes in degrees west positive, latitude north positive, zone in
// hours east positive; times in local hours of the zone to the second. The
// sun comes from the engine's SUN family (threshold kind 0); the search
// sets its place, zone, date and time.
std::vector<double> SunInAzimuth(double latitude, double longitude, double zone, int day, int month, int year,
                                 double azimuth);
