// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "clock/ClockZone.h"
#include "language/InterfaceLanguage.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// One day of a rise/set list by the clock of a place.
struct ClockRiseDay
{
    // Lines that go before the day's line: where the clock changes on
    // this day, "  Ab 28.03.2027 Sommerzeit (UTC+2)".
    QStringList ChangeLines;
    // The engine's line (Windows-1252), its times as the clock shows them.
    QByteArray Line;
    // Lines after the day's line: each time in an hour the clock goes
    // through twice, with the offset it is shown in.
    QStringList Notes;
    int OffsetBefore = 0; // seconds east of UTC at the start of the day
    int OffsetAfter = 0;  // and at its end; equal unless the clock changes
};

// What the list is computed for: the engine's twilight kind (0 sunrise,
// 1 civil, 2 nautical, 3 astronomical), the place (longitude positive
// west), the first date and the number of days.
struct ClockRiseRequest
{
    int EngineKind = 1;
    double Breite = 0;
    double Laenge = 0;
    int Day = 1;
    int Month = 1;
    int Year = 2000;
    int Count = 1;
    double Zone = 0; // hours east of UTC, for a clock without a region
};

// The days of the list. With a fixed offset the engine steps from day to
// day in that zone, as it always has; with a region each day is computed
// in the offset valid on it, and on a day the clock changes each time is
// taken from the computation in the offset valid at its moment.
QList<ClockRiseDay> ClockRiseList(const ClockZone &clock, const ClockRiseRequest &request, InterfaceLanguage language);

// True when the offset differs between the days (or within one).
bool OffsetChanges(const QList<ClockRiseDay> &days);

// "UTC+2", or "UTC+1/UTC+2" for a day the clock changes on.
QString DayOffsetText(const ClockRiseDay &day);
