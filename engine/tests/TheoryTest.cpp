// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The parts of the solar and lunar theories that the fast paths of the
// engine must reproduce exactly: the right ascension's half-angle quotient
// and the moon's phase scan over its full 17 samples.
#include "moon.h"
#include "observation.h"
#include "sun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace kosmo;

namespace {

// The phase scan as written: all 17 samples first, then the search for
// the first sign change.
MoonPhase FullPhaseScan(int16_t day, int16_t month, int16_t year)
{
    int m = month;
    int y = year;
    if (m < 3) {
        y -= 1;
        m += 12;
    }
    const int c = y / 100;
    const int32_t n =
        static_cast<int32_t>(IntPart(365.25 * y)) - c + c / 4 + static_cast<int32_t>(IntPart(30.6001 * (m + 1))) + day;
    double t = n - 730548.5416667;
    double v[17];
    for (double &sample : v) {
        const double e = 0.21276871 * t - 1.084547597 + 0.1098 * std::sin(0.228027135 * t + 2.354449161) -
                         0.02217 * std::sin(4.523893421 - 0.197510289 * t) +
                         0.01152 * std::sin(0.425537424 * t + 4.113741047) +
                         0.003665 * std::sin(0.456054271 * t + 4.710643651) -
                         0.003316 * std::sin(0.01720197 * t + 6.239552076) -
                         0.00192 * std::sin(0.461791446 * t + 3.256784384) -
                         0.03342 * std::sin(0.01720197 * t + 6.240040768) -
                         0.0003491 * std::sin(2 * (0.01720197 * t + 6.240040768));
        sample = std::sin(e);
        t += 1;
    }
    int k = 0;
    while (k < 16 && v[k] * v[k + 1] > 0)
        k += 1;
    return MoonPhase{static_cast<int16_t>(v[k] >= 0 ? 1 : 0), static_cast<int16_t>(k)};
}

}

TEST(EngineTheory, RightAscensionOfTheHalfAngleQuotient)
{
    const double quarterTurn = (48 / kTheoryTwoPi) * std::atan(std::numeric_limits<double>::infinity());
    struct {
        const char *name;
        double y, xPlusRho;
        double hours;
    } const cases[] = {
        {"gewoehnlich", 1, 1, (48 / kTheoryTwoPi) * std::atan(1.0)},
        {"negativ, plus 24", -1, 1, (48 / kTheoryTwoPi) * std::atan(-1.0) + 24},
        // At 12 h the denominator rounds to 0 while y keeps its sign: the
        // quotient is infinite and its arc tangent a quarter of the
        // theory's 2 pi, a little more than 12 hours.
        {"Nenner 0, y positiv", 1e-17, 0, quarterTurn},
        {"Nenner 0, y negativ", -1e-17, 0, 24 - quarterTurn},
        // 0 / 0 has no value: the limit, 12 hours.
        {"0 durch 0", 0, 0, 12},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RightAscensionHours(c.y, c.xPlusRho), c.hours);
    }
    EXPECT_GT(quarterTurn, 12.0);
}

TEST(EngineTheory, PhaseScanAgreesWithAllSeventeenSamples)
{
    for (double mjd = ModifiedJulianDate(1, 1, 1800, 0); mjd < ModifiedJulianDate(1, 1, 2200, 0); mjd += 1) {
        const CalendarDay date = CalendarDate(mjd);
        const MoonPhase expected = FullPhaseScan(date.day, date.month, date.year);
        const MoonPhase found = MoonPhaseScan(date.day, date.month, date.year);
        ASSERT_EQ(found.waxing, expected.waxing) << date.day << "." << date.month << "." << date.year;
        ASSERT_EQ(found.daysToEvent, expected.daysToEvent) << date.day << "." << date.month << "." << date.year;
    }
}
