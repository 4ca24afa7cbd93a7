// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calendar/RiseListRequest.h"
#include "app/Standort.h"
#include "clock/ClockRiseList.h"
#include "clock/ClockZone.h"
#include "dish/HorizonDayText.h"
#include "horizon/HorizonProfile.h"

#include <QString>
#include <QStringList>
#include <functional>

// The text of a rise/set list: the engine's rise list lines for a run of
// days at one place, followed by a blank line and the five footer lines
// naming the zone, the coordinates, the place and the kind of twilight.
class RiseListContent
{
public:
    using LineSink = std::function<void(const QString &line)>;
    // Called before each list line with its cursor step 0..9.
    using StepSink = std::function<void(int step)>;
    // Gets the times over the place's horizon of each day (only with a
    // profile that is not flat).
    using HorizonSink = std::function<void(const HorizonDayTimes &times)>;

    static constexpr int CursorSteps = 10;

    RiseListContent(int day, int month, int year, int count, double zone, int twilightKind,
                    const Standort &place, const HorizonProfile &profile = {});

    // The list by the clock of `clock`: with a region each day in the
    // offset valid on it, a line before a day the clock changes on and a
    // note after it for a time in the hour after the change.
    RiseListContent(int day, int month, int year, int count, const ClockZone &clock, int twilightKind,
                    const Standort &place, const HorizonProfile &profile = {});

    // Reads the dialog's texts the way the list window does. With a region
    // the list follows the region's clock while the zone field holds the
    // zone it was filled with (the place's offset now); another zone typed
    // in is a fixed offset for every day, as for a place without a region.
    static RiseListContent FromRequest(const RiseListRequest &request, const Standort &place,
                                       const HorizonProfile &profile = {});

    // The two fixed column heads above the list.
    static QStringList HeaderLines();

    // Drives the engine: RISE_INIT(kind + 1), place, time 0, zone, first
    // date, then one RISE_CALCULATE / RISE_GET_LINE / RISE_INC per day (by a
    // region's clock, zone and date for each day); then the blank line and
    // the footer. Every line goes to `addLine`, the engine's in the shown
    // language; `engineLine` gets each engine line as the engine wrote it
    // and `dayOffset` the offset of its day ("UTC+2", "UTC+1/UTC+2");
    // `horizonTimes` the day's times over the profile.
    void Fill(const LineSink &addLine, const StepSink &step = {}, const LineSink &engineLine = {},
              const LineSink &dayOffset = {}, const HorizonSink &horizonTimes = {}) const;

    QStringList FooterLines() const;

    // True when the list's offset changes within it (its CSV then has a
    // zone column).
    bool OffsetChanges() const;

    // Hours east of UTC of the list's times.
    double ZoneHours() const { return Zone; }

private:
    QList<ClockRiseDay> Days() const;
    QStringList FooterLines(const QList<ClockRiseDay> &days) const;
    QString ZoneFooter(const QList<ClockRiseDay> &days) const;

    int Day;
    int Month;
    int Year;
    int Count;
    double Zone;
    int TwilightKind;
    Standort Place;
    ClockZone Clock;
    HorizonProfile Profile;
};
