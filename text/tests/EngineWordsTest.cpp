// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/EngineWords.h"

#include <gtest/gtest.h>

// The engine's dates carry a German weekday after the comma; English gives
// every one of the seven its own letters and keeps the text's width.
TEST(EngineWords, DatesWithTheirWeekdays)
{
    struct Case
    {
        const char *Engine, *English;
    };
    const Case cases[] = {
        {"27.12.2026,SO", "27.12.2026,SU"}, {"28.12.2026,MO", "28.12.2026,MO"}, {"29.12.2026,DI", "29.12.2026,TU"},
        {"30.12.2026,MI", "30.12.2026,WE"}, {"31.12.2026,DO", "31.12.2026,TH"}, {"01.01.2027,FR", "01.01.2027,FR"},
        {"02.01.2027,SA", "02.01.2027,SA"}, {"1.1.-500,DO", "1.1.-500,TH"},     {"no weekday", "no weekday"},
        {"1.1.2000,", "1.1.2000,"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(DateWithWeekday(c.Engine, InterfaceLanguage::English), c.English) << c.Engine;
        EXPECT_EQ(DateWithWeekday(c.Engine, InterfaceLanguage::German), c.Engine) << c.Engine;
    }
}
