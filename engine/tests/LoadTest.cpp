// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The state of every family right after the library is loaded. This test
// runs in a process of its own, before any other export is called.
#include "kosmolib.h"

#include <gtest/gtest.h>

TEST(EngineLoad, EverythingStartsAtZero)
{
    EXPECT_EQ(CAL_GET_DAY(), 17);
    EXPECT_EQ(CAL_GET_MONTH(), 11);
    EXPECT_EQ(CAL_GET_YEAR(), 1858);
    EXPECT_EQ(CAL_GET_WEEKDAY(), 3);
    EXPECT_STREQ(CAL_GET_WEEKDAY_STR(), "MI");
    EXPECT_EQ(CAL_GET_TIME(), 0);
    EXPECT_EQ(CAL_GET_JD(), 2400000.5);
    EXPECT_STREQ(CAL_GET_DATE_STR(), "17.11.1858,MI");

    EXPECT_STREQ(SUN_GET_AUFGANG_STR(), " --- ");
    EXPECT_STREQ(MOON_GET_UNTERGANG_STR(), " --- ");
    EXPECT_EQ(SUN_GET_AUFGANG(), 0);
    EXPECT_EQ(SUN_GET_DAYLEN(), 0);
    EXPECT_EQ(SUN_GET_NIGHTLENL(), 0);
    EXPECT_EQ(SUN_GET_EL(), 0);
    EXPECT_EQ(MOON_GET_RE(), 0);
    EXPECT_EQ(MOON_ZUNEHMEND(), 0);
    EXPECT_EQ(MOON_DAYS_TO_FULL(), 0);
    EXPECT_EQ(STAR_GET_DE(), 0);
    EXPECT_EQ(SAT_GET_HOEHE(), 0);
    int16_t code = -1;
    EXPECT_EQ(MOON_GET_TIME_TO_UNTER(&code), 0);
    EXPECT_EQ(code, 0);
    EXPECT_STREQ(RISE_GET_LINE(), "");
    EXPECT_EQ(WEP(0), 1);

    // The star index starts at 0: Polaris.
    STAR_CALCULATE();
    EXPECT_EQ(STAR_GET_DE(), 89.3);
}
