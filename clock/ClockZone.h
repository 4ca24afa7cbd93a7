// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "language/InterfaceLanguage.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QTimeZone>

#include <optional>

// The clock at one moment: the date and time it shows and its offset.
struct ClockReading
{
    QDate Date;
    QTime Time;
    int OffsetSeconds = 0; // positive east: local time minus UTC
};

// One change of the clock: from the moment Utc on, the clock shows
// OffsetAfter instead of OffsetBefore.
struct ClockChange
{
    QDateTime Utc;
    QDate Day;              // the date the clock shows right after the change
    int OffsetBefore = 0;   // seconds, positive east
    int OffsetAfter = 0;
    bool SummerTimeAfter = false;
};

// The clock of a place: either a region of the system's time-zone database
// ("Europe/Vienna"), whose offset follows the region's rules at every
// moment, or a fixed offset east of UTC (the place's zone with the
// summer-time hour the user set), as without a region.
class ClockZone
{
public:
    // A fixed offset; `summerTime` is what the user ticked (it only
    // answers IsSummerTime).
    static ClockZone Fixed(double hours, bool summerTime = false);
    // The region `name`; nothing when the database does not know it.
    static std::optional<ClockZone> Region(const QString &name);

    bool HasRegion() const { return Zone.isValid(); }
    QString RegionName() const;

    int OffsetSeconds(const QDateTime &utc) const;
    double OffsetHours(const QDateTime &utc) const;
    // The offset the clock shows at noon of `day` (a date as the clock
    // shows it): the offset of the day's light hours.
    int OffsetOnDay(const QDate &day) const;
    bool IsSummerTime(const QDateTime &utc) const;
    // The region's abbreviation ("MEZ"/"MESZ" in German for Central
    // Europe, "AEDT", "HST"); for a fixed offset the offset ("UTC+1").
    QString Abbreviation(const QDateTime &utc, InterfaceLanguage language) const;

    // The changes of the clock whose new date falls on one of the `days`
    // days from `firstDay` on (dates as the clock shows them).
    QList<ClockChange> Changes(const QDate &firstDay, int days) const;

    // The clock's reading at the moment `utc`.
    ClockReading Reading(const QDateTime &utc) const;
    // Every moment at which the clock shows `time` on `day`, earliest
    // first: one moment, two in an hour the clock goes through twice
    // (turned back), none in an hour it skips (turned forward).
    QList<QDateTime> MomentsShowing(const QDate &day, const QTime &time) const;
    // The one moment for a clock time typed in: the earlier of a doubled
    // hour; in a skipped hour the moment a clock not yet turned forward
    // would show that time.
    QDateTime MomentOf(const QDate &day, const QTime &time) const;

private:
    ClockZone() = default;

    QTimeZone Zone;          // invalid for a fixed offset
    int FixedOffset = 0;     // seconds, for a fixed offset
    bool FixedSummerTime = false;
};
