// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "planets/PlanetMoment.h"

#include <gtest/gtest.h>

// The planets stand where the sun, moon and stars of the same chart stand
// only if both count the days alike: the Julian calendar up to 4 October
// 1582, the Gregorian from the next day, 15 October.
TEST(PlanetMoment, CountsTheDaysAsTheSkyChartsDo)
{
    struct Case
    {
        const char *Name;
        int Day, Month, Year;
        double JulianDate;
    };
    const Case cases[] = {
        {"model's first year", 1, 1, 1000, 2086307.5},
        {"Julian leap day", 29, 2, 1500, 2268991.5},
        {"last Julian day", 4, 10, 1582, 2299159.5},
        {"first Gregorian day", 15, 10, 1582, 2299160.5},
        {"J2000's day", 1, 1, 2000, 2451544.5},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(MomentFromLocal(c.Day, c.Month, c.Year, 0.0, 0.0).JulianUT, c.JulianDate) << c.Name;
    EXPECT_DOUBLE_EQ(MomentFromLocal(15, 10, 1582, 12.0, 1.0).JulianUT, 2299160.5 + 11.0 / 24.0) << "time and zone";
}
