// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/EngineWords.h"

#include <gtest/gtest.h>

// The engine's dates carry a German weekday after the comma; English names
// the weekday and the month so that the day cannot be taken for the month.
TEST(EngineWords, DatesWithTheirWeekdays)
{
    struct Case
    {
        const char *Engine, *English;
    };
    const Case cases[] = {
        {"27.12.2026,SO", "Sun 27 Dec 2026"}, {"28.12.2026,MO", "Mon 28 Dec 2026"}, {"29.12.2026,DI", "Tue 29 Dec 2026"},
        {"30.12.2026,MI", "Wed 30 Dec 2026"}, {"31.12.2026,DO", "Thu 31 Dec 2026"}, {"01.01.2027,FR", "Fri 1 Jan 2027"},
        {"5.1.2027,DI", "Tue 5 Jan 2027"},    {"1.1.-500,DO", "Thu 1 Jan -500"},    {"no weekday", "no weekday"},
        {"1.1.2000,", "1.1.2000,"},           {"1.13.2000,SA", "1.13.2000,SA"},     {"1.1.2000,XX", "1.1.2000,XX"},
        {"x.1.2000,SA", "x.1.2000,SA"},        {"0.1.2000,SA", "0.1.2000,SA"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(DateWithWeekday(c.Engine, InterfaceLanguage::English), c.English) << c.Engine;
        EXPECT_EQ(DateWithWeekday(c.Engine, InterfaceLanguage::German), c.Engine) << c.Engine;
    }
}
