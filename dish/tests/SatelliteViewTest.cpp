// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dish/SatelliteView.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(SatelliteView, OnlyAnElevationAboveOneDegreeCountsAsVisible)
{
    const struct { double elevation; bool visible; } cases[] = {
        {1.0, false}, {std::nextafter(1.0, 2.0), true}, {0.999, false}, {-40.0, false}, {34.6, true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SatelliteView::CountsAsVisible(c.elevation), c.visible) << c.elevation;
}

// A longitude beyond -180..180 names the same meridian as one within; the
// view computes with that one and reports it, so what is shown is what was
// computed.
TEST(SatelliteView, LongitudeBeyond180IsTheMeridianComputedWith)
{
    const struct {
        const char *row;
        double given;
        double used;
    } cases[] = {
        {"within the range, unchanged", -19.2, -19.2},
        {"the date line east", -180, -180},
        {"the date line west", 180, 180},
        {"353.1 west is 6.9 east", 353.1, -6.9},
        {"-355 is 5 west", -355, 5},
        {"two turns", 725, 5},
    };
    for (const auto &c : cases) {
        const SatelliteView view = SatelliteView::Compute(-33.9, 10, c.given);
        const SatelliteView same = SatelliteView::Compute(-33.9, 10, c.used);
        EXPECT_NEAR(view.Longitude, c.used, 1e-9) << c.row;
        EXPECT_NEAR(view.AzimuthFromSouth, same.AzimuthFromSouth, 1e-9) << c.row;
        EXPECT_NEAR(view.Elevation, same.Elevation, 1e-9) << c.row;
        EXPECT_NEAR(view.Distance, same.Distance, 1e-6) << c.row;
    }
    EXPECT_EQ(SatelliteView::Compute(48.2, -16.37, -19.2).Longitude, -19.2);
}
