// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "testsupport/QStringPrinter.h"
#include "sky/SkyDialogFields.h"

#include <QRegularExpression>
#include <QTime>

#include <gtest/gtest.h>

// Checks the two steps around the sky dialog without opening it: filling its text fields from a
// date, the clock and a time zone, and turning the texts back into the numbers of a request. The
// place does not pass through the texts but goes straight into the request.
TEST(SkyDialogFields, PresetIsTodayThePresentTimeAndTheZoneInWholeHours)
{
    // Halves round away from zero, 5.5 to 6, and -0.4 gives "0" without a minus sign.
    const struct { double zone; const char *text; } cases[] = {
        {1.0, "1"}, {2.0, "2"}, {5.5, "6"}, {-3.4, "-3"}, {-0.4, "0"}, {-11.6, "-12"},
    };
    for (const auto &c : cases) {
        SkyDialogFields fields;
        // The minute may change during the call, so the time before and the time after are both
        // accepted.
        const QTime before = QTime::currentTime();
        PresetSkyDialogFields(fields, QDate(2024, 3, 9), c.zone);
        const QTime after = QTime::currentTime();
        EXPECT_EQ(fields.YearField, "2024");
        EXPECT_EQ(fields.MonthField, "3");
        EXPECT_EQ(fields.DayField, "9");
        EXPECT_EQ(fields.ZoneField, c.text) << c.zone;
        ASSERT_TRUE(QRegularExpression("^\\d\\d:\\d\\d$").match(fields.TimeField).hasMatch()) << fields.TimeField.toStdString();
        const QStringList shown{before.toString("hh:mm"), after.toString("hh:mm")};
        EXPECT_TRUE(shown.contains(fields.TimeField)) << fields.TimeField.toStdString();
    }
}

TEST(SkyDialogFields, RequestTakesThePlaceAndConvertsTheTexts)
{
    const SkyDialogFields fields{"2024", "2", "31", "12:30", "-3"};
    const SkyRequest request = SkyRequestFromFields(fields, -16.0, 48.0, QStringLiteral("Wien"));
    EXPECT_EQ(request.Longitude, -16.0);
    EXPECT_EQ(request.Latitude, 48.0);
    EXPECT_EQ(request.PlaceName, "Wien");
    EXPECT_EQ(request.Zone, -3.0);
    EXPECT_DOUBLE_EQ(request.Time, 12.5);
    EXPECT_EQ(request.Day, 31);
    EXPECT_EQ(request.Month, 2);
    EXPECT_EQ(request.Year, 2024);

    // Unreadable or empty numbers become 0, blanks inside a number are dropped ("3 1" is 31), and
    // a comma serves as decimal point ("1,5" is 1.5).
    const SkyDialogFields broken{"20x4", "", "3 1", "07:45", "1,5"};
    const SkyRequest fallback = SkyRequestFromFields(broken, 0.0, 0.0, QString());
    EXPECT_EQ(fallback.Year, 0);
    EXPECT_EQ(fallback.Month, 0);
    EXPECT_EQ(fallback.Day, 31);
    EXPECT_EQ(fallback.Zone, 1.5);
    EXPECT_DOUBLE_EQ(fallback.Time, 7.75);
}
