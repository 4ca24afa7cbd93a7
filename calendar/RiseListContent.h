// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calendar/RiseListRequest.h"
#include "app/Standort.h"
#include "horizon/HorizonProfile.h"

#include <QString>
#include <QStringList>
#include <functional>

// The text of a rise/set list: the engine's rise list lines for a run of
// days at one place, followed by a blank line and the five footer lines
// naming the zone, the coordinates, the place and the kind of twilight.
// With a profile of the place that is not flat, every day's line is
// followed by its "über dem Horizont" line (HorizonListLine) and the
// footer by a line naming the profile; with a flat one the list is the
// engine's alone.
class RiseListContent
{
public:
    using LineSink = std::function<void(const QString &line)>;
    // Called before each list line with its cursor step 0..9.
    using StepSink = std::function<void(int step)>;

    static constexpr int CursorSteps = 10;

    RiseListContent(int day, int month, int year, int count, double zone, int twilightKind,
                    const Standort &place, const HorizonProfile &profile = {});

    // Reads the dialog's texts the way the list window does.
    static RiseListContent FromRequest(const RiseListRequest &request, const Standort &place,
                                       const HorizonProfile &profile = {});

    // The two fixed column heads above the list.
    static QStringList HeaderLines();

    // Drives the engine: RISE_INIT(kind + 1), place, time 0, zone, first
    // date, then one RISE_CALCULATE / RISE_GET_LINE / RISE_INC per day; then
    // the blank line and the footer. Every line goes to `addLine`, the
    // engine's in the shown language; `engineLine` gets each engine line as
    // the engine wrote it.
    void Fill(const LineSink &addLine, const StepSink &step = {}, const LineSink &engineLine = {}) const;

    QStringList FooterLines() const;

    // Hours east of UTC of the list's times.
    double ZoneHours() const { return Zone; }

private:
    int Day;
    int Month;
    int Year;
    int Count;
    double Zone;
    int TwilightKind;
    Standort Place;
    HorizonProfile Profile;
};
