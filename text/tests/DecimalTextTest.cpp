// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/DecimalText.h"

#include <gtest/gtest.h>

// Checks DecimalText row by row against fixed strings: a point as separator, no digit grouping,
// exactly the requested decimals.
TEST(DecimalText, PointAndRoundingWithoutNegativeZero)
{
    // 0.5 is an exact binary tie and must give "0", not "1"; -0.004 rounds to zero at two decimals
    // and must lose its sign.
    const struct
    {
        double Value;
        int Decimals;
        const char *Text;
    } cases[] = {
        {19.2, 1, "19.2"},     {3.785, 2, "3.79"},  {-2.5473, 2, "-2.55"}, {-0.004, 2, "0.00"},
        {-0.0, 1, "0.0"},      {38281.05, 2, "38281.05"}, {0.5, 0, "0"},     {1e6, 2, "1000000.00"},
    };
    for (const auto &c : cases) {
        // Names the failing row by its expected text.
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(DecimalText(c.Value, c.Decimals), c.Text);
    }
}
