// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "testsupport/QStringPrinter.h"
#include "calendar/CalendarRequest.h"
#include "calendar/RiseListRequest.h"

#include <gtest/gtest.h>

// Pins the texts and button states that two dialog requests start with, and how the rise list's
// choices are read back. Fresh requests are built from a fixed date, so nothing here depends on
// the day of the run. The table-driven cases stream their inputs, so that a failure names its row.
TEST(RiseListRequest, FreshDefaultsWriteTodayWithoutLeadingZerosAndTenDaysCivil)
{
    const RiseListRequest request = FreshRiseListRequest(QDate(2026, 3, 5), 1.0);
    EXPECT_EQ(request.Year, "2026");
    EXPECT_EQ(request.Month, "3");
    EXPECT_EQ(request.Day, "5");
    EXPECT_EQ(request.Count, "10");
    EXPECT_EQ(request.Zone, "1");
    EXPECT_EQ(request.Civil, 1);
    EXPECT_EQ(request.Nautical, 0);
    EXPECT_EQ(request.Astronomical, 0);
}

TEST(RiseListRequest, ZoneIsRoundedToTheNearestWholeHour)
{
    // Halves go away from zero, so 5.5 gives "6" and -3.5 gives "-4"; -0.4 must not come out as
    // "-0".
    const struct { double Zeitzone; const char *Text; } cases[] = {
        {2.0, "2"}, {-3.4, "-3"}, {5.5, "6"}, {-3.5, "-4"}, {-0.4, "0"}, {12.75, "13"}, {0.0, "0"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FreshRiseListRequest(QDate(2026, 1, 1), c.Zeitzone).Zone, c.Text) << c.Zeitzone;
}

TEST(RiseListRequest, TwilightKindIsTheLastButtonThatIsOn)
{
    // With Civil and Nautical both on, the later one wins and gives kind 1; with none on, the kind
    // falls back to 0.
    const struct { quint16 Civil, Nautical, Astronomical; int Kind; const char *Word; } cases[] = {
        {1, 0, 0, 0, "bürgerliche"}, {0, 1, 0, 1, "nautische"}, {0, 0, 1, 2, "astronomische"},
        {1, 1, 0, 1, "nautische"},   {1, 0, 1, 2, "astronomische"}, {0, 0, 0, 0, "bürgerliche"},
    };
    for (const auto &c : cases) {
        RiseListRequest request;
        request.Civil = c.Civil;
        request.Nautical = c.Nautical;
        request.Astronomical = c.Astronomical;
        EXPECT_EQ(request.TwilightKind(), c.Kind) << c.Civil << c.Nautical << c.Astronomical;
        EXPECT_EQ(TwilightWord(request.TwilightKind()), QString::fromUtf8(c.Word));
    }
}

TEST(CalendarRequest, FreshDefaultsAreMonthAndYearOfToday)
{
    // A year below 1000 stays at three digits, without padding.
    const CalendarRequest request = FreshCalendarRequest(QDate(987, 7, 31));
    EXPECT_EQ(request.Month, "7");
    EXPECT_EQ(request.Year, "987");
}
