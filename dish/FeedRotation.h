// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The angle in degrees, -90 < angle <= 90, by which a dish's feed (LNB) is
// turned out of the vertical so that it lies in the polarisation plane of
// a geostationary satellite. The satellite's vertical polarisation is
// parallel to the earth's axis; the feed's reference is the observer's
// local vertical. Both are seen along the line of sight, and the angle is
// the one between them in the plane across it: positive clockwise as seen
// by someone standing behind the dish, looking toward the satellite.
// 0 on the satellite's own meridian and in the zenith; +-90 for an
// observer on the equator away from the satellite's meridian.
//
// Longitudes in degrees west positive, latitude north positive; the earth
// and the orbit are the engine's (a sphere of 6371 km, 42226 km from the
// earth's centre to the satellite).
double FeedRotation(double latitude, double longitude, double satelliteLongitude);
