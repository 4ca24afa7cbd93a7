// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dish/DishBeam.h"

// A dish with a second feed (a multifeed or monoblock LNB) for a second
// geostationary satellite beside the one the dish points at. The second
// feed sits in the focal plane, displaced from the first opposite to the
// second satellite's direction (a dish mirrors the sky in its focus):
// a satellite to the right, seen from behind the dish, needs the feed on
// the left; a higher satellite, the feed lower.
//
// Longitudes in degrees west positive, latitude north positive; the
// geometry of PolarMount (a spherical earth of the equatorial radius,
// 42 164 km to the orbit).
struct MultifeedRequest
{
    // The focal length of a common offset dish, as a share of its diameter.
    static constexpr double CommonFocalRatio = 0.6;

    double Latitude = 0;
    double Longitude = 0;
    double MainLongitude = 0;   // the satellite the dish points at
    double SecondLongitude = 0; // the satellite of the second feed
    DishBeam Dish;              // diameter (cm) and frequency (GHz)
    double FocalLength = 0;     // cm; 0: CommonFocalRatio of the diameter
};

class Multifeed
{
public:
    explicit Multifeed(const MultifeedRequest &request);

    // Angle between the two satellites as seen from the place, degrees.
    double Angle() const { return SeparationAngle; }
    // The second satellite's direction less the first's, degrees: azimuth
    // (positive: to the right, seen from behind the dish) and elevation.
    double AzimuthDifference() const { return AzimuthStep; }
    double ElevationDifference() const { return ElevationStep; }
    double FocalLength() const; // cm
    // The second feed's distance from the first, millimetres, and its parts
    // across (positive: to the right, seen from behind) and up.
    double Offset() const;
    double OffsetRight() const;
    double OffsetUp() const;
    // The second satellite's distance from the dish's axis in beam widths.
    double BeamWidths() const;
    // The gain the second feed loses against one in the focus, dB: about
    // 0.2 dB times the square of the beam widths it is off the axis, the
    // rule for a paraboloid of focal ratio near 0.6 with a laterally
    // displaced feed; a rough figure.
    double Loss() const;

private:
    MultifeedRequest Asked;
    double SeparationAngle = 0;
    double AzimuthStep = 0;
    double ElevationStep = 0;
    double MainElevation = 0;
};
