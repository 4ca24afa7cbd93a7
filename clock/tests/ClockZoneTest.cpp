// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock/ClockZone.h"

#include <gtest/gtest.h>

namespace
{
// Checks ClockZone against the clock changes of 2027, with every expected instant written in UTC
// through the helper below and regions opened through RegionOf. The tests first go from an instant
// to offset, summer time and abbreviation, then from a span of days to the changes in it. After
// that they go backwards, from a local date and time to the instants that show it, where an hour
// can occur twice or not at all. The last test covers zones without a region and the names that
// Region refuses.
QDateTime Utc(int year, int month, int day, int hour, int minute)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), QTimeZone::utc());
}

// A function that returns a value cannot use ASSERT, so an unknown region is recorded as a failure
// with its name and the test goes on with UTC+0. Wrong offsets reported after such a failure
// follow from it.
ClockZone RegionOf(const char *name)
{
    const std::optional<ClockZone> clock = ClockZone::Region(QString::fromLatin1(name));
    EXPECT_TRUE(clock.has_value()) << name;
    return clock.value_or(ClockZone::Fixed(0));
}

// One expected reading of a region's clock. The offset is an int in hours, so zones with half
// hours do not fit in this table.
struct Moment
{
    const char *Region;
    QDateTime Utc;
    int Offset; // hours
    bool Summer;
    const char *German, *English;
};

// On both sides of each change of 2027: Vienna turns forward on 28 March at
// 01:00 UTC and back on 31 October at 01:00 UTC; Sydney turns back on
// 4 April at 03:00 local (16:00 UTC the day before) and forward on
// 3 October at 02:00 local (16:00 UTC the day before).
TEST(ClockZone, OffsetsAcrossTheChangesOf2027)
{
    // The rows around a change stand one minute apart: at 00:59 UTC on 28 March Vienna is still at
    // 3600 s, at 01:00 already at 7200 s. The instant of the change itself thus belongs to the new
    // offset.
    const Moment moments[] = {
        {"Europe/Vienna", Utc(2027, 3, 28, 0, 59), 1, false, "MEZ", "CET"},
        {"Europe/Vienna", Utc(2027, 3, 28, 1, 0), 2, true, "MESZ", "CEST"},
        {"Europe/Vienna", Utc(2027, 10, 31, 0, 59), 2, true, "MESZ", "CEST"},
        {"Europe/Vienna", Utc(2027, 10, 31, 1, 0), 1, false, "MEZ", "CET"},
        {"Australia/Sydney", Utc(2027, 1, 15, 0, 0), 11, true, "AEDT", "AEDT"},
        {"Australia/Sydney", Utc(2027, 4, 3, 15, 59), 11, true, "AEDT", "AEDT"},
        {"Australia/Sydney", Utc(2027, 4, 3, 16, 0), 10, false, "AEST", "AEST"},
        {"Australia/Sydney", Utc(2027, 10, 2, 15, 59), 10, false, "AEST", "AEST"},
        {"Australia/Sydney", Utc(2027, 10, 2, 16, 0), 11, true, "AEDT", "AEDT"},
        {"Pacific/Honolulu", Utc(2027, 7, 1, 0, 0), -10, false, "HST", "HST"},
        // Ireland's rules count the winter hour as the change.
        {"Europe/Dublin", Utc(2027, 1, 15, 12, 0), 0, false, "GMT", "GMT"},
        {"Europe/Dublin", Utc(2027, 7, 15, 12, 0), 1, true, "IST", "IST"},
        {"Europe/Lisbon", Utc(2027, 7, 15, 12, 0), 1, true, "WESZ", "WEST"},
        {"Europe/Helsinki", Utc(2027, 1, 15, 12, 0), 2, false, "OEZ", "EET"},
    };
    for (const Moment &m : moments) {
        const ClockZone clock = RegionOf(m.Region);
        // The checks share one loop body, so the failure text must carry the region and the
        // instant to tell which row failed.
        const std::string what = std::string(m.Region) + " " + m.Utc.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(clock.OffsetSeconds(m.Utc), m.Offset * 3600) << what;
        EXPECT_DOUBLE_EQ(clock.OffsetHours(m.Utc), m.Offset) << what;
        EXPECT_EQ(clock.IsSummerTime(m.Utc), m.Summer) << what;
        EXPECT_EQ(clock.Abbreviation(m.Utc, InterfaceLanguage::German), QString::fromLatin1(m.German)) << what;
        EXPECT_EQ(clock.Abbreviation(m.Utc, InterfaceLanguage::English), QString::fromLatin1(m.English)) << what;
    }
}

TEST(ClockZone, ChangesWithinASpanOfDays)
{
    const ClockZone vienna = RegionOf("Europe/Vienna");
    // 22 days from 20 March run through 10 April and so take in the change of 28 March.
    const QList<ClockChange> march = vienna.Changes(QDate(2027, 3, 20), 22);
    ASSERT_EQ(march.size(), 1);
    EXPECT_EQ(march[0].Day, QDate(2027, 3, 28));
    EXPECT_EQ(march[0].Utc, Utc(2027, 3, 28, 1, 0));
    EXPECT_EQ(march[0].OffsetBefore, 3600);
    EXPECT_EQ(march[0].OffsetAfter, 7200);
    EXPECT_TRUE(march[0].SummerTimeAfter);
    // Starts the day after the March change and runs through 14 October, short of the change on 31
    // October.
    EXPECT_TRUE(vienna.Changes(QDate(2027, 3, 29), 200).isEmpty());
    EXPECT_EQ(vienna.Changes(QDate(2027, 3, 28), 1).size(), 1) << "the span's first day counts";
    EXPECT_TRUE(vienna.Changes(QDate(2027, 3, 27), 1).isEmpty()) << "the span's end does not";

    const QList<ClockChange> sydney = RegionOf("Australia/Sydney").Changes(QDate(2027, 1, 1), 365);
    // The changes come in order of time: back to 10 hours (36000 s) in April, forward again in
    // October.
    ASSERT_EQ(sydney.size(), 2);
    EXPECT_EQ(sydney[0].Day, QDate(2027, 4, 4)) << "the local date, a day after the UTC date";
    EXPECT_EQ(sydney[0].OffsetAfter, 36000);
    EXPECT_FALSE(sydney[0].SummerTimeAfter);
    EXPECT_EQ(sydney[1].Day, QDate(2027, 10, 3));
    EXPECT_TRUE(sydney[1].SummerTimeAfter);

    EXPECT_TRUE(RegionOf("Pacific/Honolulu").Changes(QDate(2027, 1, 1), 365).isEmpty());
    EXPECT_TRUE(ClockZone::Fixed(1).Changes(QDate(2027, 1, 1), 365).isEmpty());
}

TEST(ClockZone, DoubledAndSkippedHours)
{
    const ClockZone vienna = RegionOf("Europe/Vienna");
    // 02:30 is shown first at UTC+2, which is 00:30 UTC, and an hour later at UTC+1, which is
    // 01:30 UTC. The list has the earlier instant first.
    EXPECT_EQ(vienna.MomentsShowing(QDate(2027, 10, 31), QTime(2, 30)),
        QList<QDateTime>({Utc(2027, 10, 31, 0, 30), Utc(2027, 10, 31, 1, 30)}));
    EXPECT_EQ(vienna.MomentOf(QDate(2027, 10, 31), QTime(2, 30)), Utc(2027, 10, 31, 0, 30)) << "the earlier one";
    EXPECT_TRUE(vienna.MomentsShowing(QDate(2027, 3, 28), QTime(2, 30)).isEmpty());
    // No instant shows 02:30 on this day, yet MomentOf still gives one: it takes the offset before
    // the change, 02:30 - 1 h = 01:30 UTC. That lies after the change at 01:00 UTC, so the clock
    // reads 03:30.
    const QDateTime skipped = vienna.MomentOf(QDate(2027, 3, 28), QTime(2, 30));
    EXPECT_EQ(skipped, Utc(2027, 3, 28, 1, 30));
    const ClockReading shown = vienna.Reading(skipped);
    EXPECT_EQ(shown.Date, QDate(2027, 3, 28));
    EXPECT_EQ(shown.Time, QTime(3, 30)) << "the clock already turned forward";
    EXPECT_EQ(shown.OffsetSeconds, 7200);
    // 03:00 is the first time shown after the gap and belongs to the very instant of the change;
    // it is found once.
    EXPECT_EQ(vienna.MomentsShowing(QDate(2027, 3, 28), QTime(3, 0)), QList<QDateTime>({Utc(2027, 3, 28, 1, 0)}));
    EXPECT_EQ(vienna.MomentsShowing(QDate(2027, 7, 1), QTime(12, 0)), QList<QDateTime>({Utc(2027, 7, 1, 10, 0)}));

    const ClockZone sydney = RegionOf("Australia/Sydney");
    // Both instants fall on the UTC date before the local one: 02:30 - 11 h = 15:30 and 02:30 - 10
    // h = 16:30 on 3 April.
    EXPECT_EQ(sydney.MomentsShowing(QDate(2027, 4, 4), QTime(2, 30)),
        QList<QDateTime>({Utc(2027, 4, 3, 15, 30), Utc(2027, 4, 3, 16, 30)}));
    EXPECT_TRUE(sydney.MomentsShowing(QDate(2027, 10, 3), QTime(2, 30)).isEmpty());
    const ClockReading midnight = sydney.Reading(Utc(2027, 4, 3, 14, 0));
    EXPECT_EQ(midnight.Date, QDate(2027, 4, 4));
    EXPECT_EQ(midnight.Time, QTime(1, 0));
}

TEST(ClockZone, FixedOffsetAsWithoutARegion)
{
    const ClockZone india = ClockZone::Fixed(5.5);
    EXPECT_FALSE(india.HasRegion());
    EXPECT_TRUE(india.RegionName().isEmpty());
    // 5.5 h x 3600 = 19800 s; the fraction of an hour must survive both here and in the
    // abbreviation.
    EXPECT_EQ(india.OffsetSeconds(Utc(2027, 7, 1, 0, 0)), 19800);
    EXPECT_EQ(india.Abbreviation(Utc(2027, 7, 1, 0, 0), InterfaceLanguage::German), QStringLiteral("UTC+5:30"));
    EXPECT_EQ(ClockZone::Fixed(-3).Abbreviation(Utc(2027, 7, 1, 0, 0), InterfaceLanguage::English), QStringLiteral("UTC-3"));
    EXPECT_FALSE(india.IsSummerTime(Utc(2027, 7, 1, 0, 0)));
    // Asked for January, so the flag is reported whatever the date.
    EXPECT_TRUE(ClockZone::Fixed(2, true).IsSummerTime(Utc(2027, 1, 1, 0, 0))) << "what the user ticked";
    // Vienna skips this local time; a fixed offset has no gap, and 02:30 - 5:30 gives 21:00 UTC
    // the day before.
    EXPECT_EQ(india.MomentOf(QDate(2027, 3, 28), QTime(2, 30)), Utc(2027, 3, 27, 21, 0));

    EXPECT_FALSE(ClockZone::Region(QStringLiteral("Nowhere/Place")).has_value());
    EXPECT_FALSE(ClockZone::Region(QString()).has_value());
    EXPECT_FALSE(ClockZone::Region(QStringLiteral("keine")).has_value()) << "a word the toolkit takes for a rule";
    // A POSIX rule describes a clock but is no region name, so it is refused as well.
    EXPECT_FALSE(ClockZone::Region(QStringLiteral("CET-1CEST,M3.5.0,M10.5.0/3")).has_value());
    EXPECT_TRUE(ClockZone::Region(QStringLiteral("Europe/Kiev")).has_value()) << "an old name the database keeps";
    EXPECT_TRUE(ClockZone::Region(QStringLiteral("UTC")).has_value());
    EXPECT_EQ(RegionOf("Europe/Vienna").RegionName(), QStringLiteral("Europe/Vienna"));
}
}
