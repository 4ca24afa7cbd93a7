// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "testsupport/QStringPrinter.h"
#include "sky/SkyDialogFields.h"

#include <QRegularExpression>
#include <QTime>
#include <QTimeZone>

#include <gtest/gtest.h>

// Checks how the sky dialog's text fields are filled and read back. PresetSkyDialogFields writes a
// date, a time and a whole-hour zone as texts, either from a plain offset or from a region's clock
// at a given moment. SkyRequestFromFields turns such texts into numbers and adds the place.
// FollowClock then runs on the finished request, because it needs the entered date to choose
// between summer and winter time.
TEST(SkyDialogFields, PresetIsTodayThePresentTimeAndTheZoneInWholeHours)
{
    // Halves round away from zero, so 5.5 becomes 6, and -0.4 must give "0" without a minus sign.
    const struct { double zone; const char *text; } cases[] = {
        {1.0, "1"}, {2.0, "2"}, {5.5, "6"}, {-3.4, "-3"}, {-0.4, "0"}, {-11.6, "-12"},
    };
    for (const auto &c : cases) {
        SkyDialogFields fields;
        // The clock is read before and after the call, so a minute that ends in between does not
        // fail the test.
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
    // 31 February passes through unchanged: the conversion does not check the date against the
    // calendar.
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

    // A year with a letter in it and an empty month give 0, the blank inside "3 1" is dropped, and
    // a decimal comma is accepted. 07:45 becomes 7 + 45/60 = 7.75.
    const SkyDialogFields broken{"20x4", "", "3 1", "07:45", "1,5"};
    const SkyRequest fallback = SkyRequestFromFields(broken, 0.0, 0.0, QString());
    EXPECT_EQ(fallback.Year, 0);
    EXPECT_EQ(fallback.Month, 0);
    EXPECT_EQ(fallback.Day, 31);
    EXPECT_EQ(fallback.Zone, 1.5);
    EXPECT_DOUBLE_EQ(fallback.Time, 7.75);
}

TEST(SkyDialogFields, ARegionPresetsThePlacesClockNowAndTheMomentsOffset)
{
    const ClockZone sydney = *ClockZone::Region(QStringLiteral("Australia/Sydney"));
    SkyDialogFields fields;
    // 03:08 UTC on 15 January is 14:08 summer time in Sydney.
    PresetSkyDialogFields(fields, sydney, QDateTime(QDate(2027, 1, 15), QTime(3, 8), QTimeZone::utc()));
    EXPECT_EQ(fields.DayField, "15");
    EXPECT_EQ(fields.MonthField, "1");
    EXPECT_EQ(fields.YearField, "2027");
    EXPECT_EQ(fields.TimeField, "14:08");
    EXPECT_EQ(fields.ZoneField, "11");
    // A moment in July, with the proposed zone kept, is read in winter
    // time; a zone typed in, or a fixed clock, stays as it is.
    // The clock followed is named for the window's title.
    const struct { const char *Zone; double Proposed; bool Region; double Expected; const char *Clock; } cases[] = {
        {"11", 11, true, 10, "AEST, UTC+10"}, {"9", 11, true, 9, ""}, {"11", 11, false, 11, ""}};
    for (const auto &c : cases) {
        SkyRequest request = SkyRequestFromFields({"2027", "7", "15", "12:00", c.Zone}, -151.21, -33.87, "Sydney");
        // The offset changes if the zone still equals the proposed 11 and the clock is a region.
        // The typed 9 and the fixed clock keep their zone and leave ClockName empty.
        FollowClock(request, c.Region ? sydney : ClockZone::Fixed(11), c.Proposed);
        EXPECT_EQ(request.Zone, c.Expected) << c.Zone;
        EXPECT_EQ(request.ClockName, QString::fromUtf8(c.Clock)) << c.Zone;
    }
}
