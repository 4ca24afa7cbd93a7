// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dish/StrictNumber.h"

#include <gtest/gtest.h>

// Runs a table of texts through StrictNumber: sign, digits, dot and exponent pass, while spaces, a
// decimal comma, hexadecimal, inf, nan and incomplete numbers are refused.
TEST(StrictNumber, AcceptsOnlyThePlainDecimalNotation)
{
    // 1e999 is well formed but beyond the range of a double, about 1.8e308, so it is refused too.
    const struct {
        const char *text;
        bool number;
        double value;
    } cases[] = {
        {"-19.2", true, -19.2},     {"19", true, 19.0},      {"+7.5", true, 7.5},     {".5", true, 0.5},
        {"5.", true, 5.0},          {"-1.5e1", true, -15.0}, {"2E-1", true, 0.2},     {"19,2", false, 0},
        {"19.2 ", false, 0},        {" 5.0", false, 0},      {"", false, 0},          {"-", false, 0},
        {".", false, 0},            {"1e", false, 0},        {"1e+", false, 0},       {"+-1", false, 0},
        {"0x10", false, 0},         {"inf", false, 0},       {"nan", false, 0},       {"1e999", false, 0},
        {"19.2\r", false, 0},       {"1 2", false, 0},       {"\t5", false, 0},
    };
    for (const auto &c : cases) {
        const std::optional<double> value = StrictNumber(c.text);
        // The assertion ends the test on a mismatch, so the dereference below always has a value.
        ASSERT_EQ(value.has_value(), c.number) << c.text;
        if (c.number) {
            EXPECT_DOUBLE_EQ(*value, c.value) << c.text;
        }
    }
}
