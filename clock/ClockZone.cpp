// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock/ClockZone.h"

#include "clock/ZoneAbbreviations.h"

#include "text/DecimalText.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace
{
constexpr int SecondsPerHour = 3600;
constexpr int SecondsPerDay = 86400;
// Farther from UTC than any clock: the search window around a local day.
constexpr int WidestOffset = 15 * SecondsPerHour;
constexpr int MonthsAround = 6; // the year around a moment: six months either side,
constexpr int DaysPerMonth = 30; // in steps of about a month

// A region's name in the database ("Europe/Vienna", "UTC"), not one of the
// rule texts ("CET-1CEST,M3.5.0,M10.5.0/3", any single word) the toolkit
// also takes as a zone.
bool IsRegionName(const QString &name)
{
    static const QRegularExpression regionName(QStringLiteral("^[A-Za-z0-9_+-]+(/[A-Za-z0-9_+-]+)+$"));
    return regionName.match(name).hasMatch() || QTimeZone::isTimeZoneIdAvailable(name.toUtf8());
}

// The clock time `time` on `day` taken as if it were UTC.
QDateTime AsIfUtc(const QDate &day, const QTime &time)
{
    return QDateTime(day, time, QTimeZone::utc());
}
} // namespace

ClockZone ClockZone::Fixed(double hours, bool summerTime)
{
    ClockZone clock;
    clock.FixedOffset = static_cast<int>(std::lround(hours * SecondsPerHour));
    clock.FixedSummerTime = summerTime;
    return clock;
}

std::optional<ClockZone> ClockZone::Region(const QString &name)
{
    if (!IsRegionName(name))
        return std::nullopt;
    ClockZone clock;
    clock.Zone = QTimeZone(name.toUtf8());
    if (!clock.Zone.isValid())
        return std::nullopt;
    return clock;
}

QString ClockZone::RegionName() const
{
    return HasRegion() ? QString::fromUtf8(Zone.id()) : QString();
}

int ClockZone::OffsetSeconds(const QDateTime &utc) const
{
    return HasRegion() ? Zone.offsetFromUtc(utc) : FixedOffset;
}

double ClockZone::OffsetHours(const QDateTime &utc) const
{
    return OffsetSeconds(utc) / static_cast<double>(SecondsPerHour);
}

int ClockZone::OffsetOnDay(const QDate &day) const
{
    return OffsetSeconds(MomentOf(day, QTime(12, 0)));
}

bool ClockZone::IsSummerTime(const QDateTime &utc) const
{
    if (!HasRegion())
        return FixedSummerTime;
    // Ahead of the clock's winter offset, the lowest of the months around
    // the moment. Neither the database's daylight flag nor its standard
    // offset says it for Ireland, whose rules count winter time as the
    // change (an hour behind its standard time).
    int lowest = Zone.offsetFromUtc(utc);
    for (int month = -MonthsAround; month <= MonthsAround; ++month)
        lowest = std::min(lowest, Zone.offsetFromUtc(utc.addDays(month * DaysPerMonth)));
    return Zone.offsetFromUtc(utc) > lowest;
}

QString ClockZone::Abbreviation(const QDateTime &utc, InterfaceLanguage language) const
{
    if (!HasRegion())
        return QString::fromStdString(UtcOffsetText(OffsetHours(utc)));
    return ShownAbbreviation(Zone.abbreviation(utc), language);
}

QList<ClockChange> ClockZone::Changes(const QDate &firstDay, int days) const
{
    QList<ClockChange> changes;
    if (!HasRegion() || days <= 0)
        return changes;
    const QDate end = firstDay.addDays(days);
    const QDateTime from = AsIfUtc(firstDay, QTime(0, 0)).addSecs(-WidestOffset);
    const QDateTime to = AsIfUtc(end, QTime(0, 0)).addSecs(WidestOffset);
    int before = Zone.offsetFromUtc(from.addSecs(-1));
    for (const QTimeZone::OffsetData &transition : Zone.transitions(from, to)) {
        const int after = transition.offsetFromUtc;
        if (after != before) {
            const QDate day = transition.atUtc.toUTC().addSecs(after).date();
            if (day >= firstDay && day < end)
                changes << ClockChange{transition.atUtc.toUTC(), day, before, after, IsSummerTime(transition.atUtc)};
        }
        before = after;
    }
    return changes;
}

ClockReading ClockZone::Reading(const QDateTime &utc) const
{
    const int offset = OffsetSeconds(utc);
    const QDateTime shown = utc.toUTC().addSecs(offset);
    return ClockReading{shown.date(), shown.time(), offset};
}

QList<QDateTime> ClockZone::MomentsShowing(const QDate &day, const QTime &time) const
{
    const QDateTime shown = AsIfUtc(day, time);
    // A clock changes at most once within a day on either side: the
    // offsets a day before and a day after are all it can show then.
    QList<int> offsets{OffsetSeconds(shown.addSecs(-SecondsPerDay)), OffsetSeconds(shown.addSecs(SecondsPerDay))};
    QList<QDateTime> moments;
    for (int offset : offsets) {
        const QDateTime moment = shown.addSecs(-offset);
        if (OffsetSeconds(moment) == offset && !moments.contains(moment))
            moments << moment;
    }
    std::sort(moments.begin(), moments.end());
    return moments;
}

QDateTime ClockZone::MomentOf(const QDate &day, const QTime &time) const
{
    const QList<QDateTime> moments = MomentsShowing(day, time);
    if (!moments.isEmpty())
        return moments.first();
    const QDateTime shown = AsIfUtc(day, time);
    return shown.addSecs(-OffsetSeconds(shown.addSecs(-SecondsPerDay)));
}
