// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/RiseListContent.h"

#include "app/CoordinateTexts.h"
#include "app/NumberFields.h"
#include "app/StandortClock.h"
#include "calendar/HorizonFooter.h"
#include "clock/ClockRiseList.h"
#include "dish/HorizonDayText.h"
#include "kosmolib.h"
#include "platform/InterfaceTexts.h"
#include "profile/CodePage.h"
#include "text/DecimalText.h"
#include "text/EngineWords.h"

#include <QCoreApplication>
#include <QDateTime>

#include <cmath>

namespace {

// The validators have checked the texts; a text that still fails gives 0.
int WholeNumber(const QString &text)
{
    // The parser gets a copy, since `text` is const.
    QString field = text;
    return ParseIntField(field).Value;
}

double RealNumber(const QString &text)
{
    QString field = text;
    return ParseRealField(field).Value;
}

QString Translated(const char *text)
{
    return QCoreApplication::translate("RiseListContent", text);
}

}

// A list in a fixed zone: Zone and Clock are built from the same hours, so both describe one
// offset for the whole list.
RiseListContent::RiseListContent(int day, int month, int year, int count, double zone, int twilightKind,
                                 const Standort &place, const HorizonProfile &profile)
    : Day(day), Month(month), Year(year), Count(count), Zone(zone), TwilightKind(twilightKind), Place(place),
      Clock(ClockZone::Fixed(zone)), Profile(profile)
{
}

RiseListContent::RiseListContent(int day, int month, int year, int count, const ClockZone &clock, int twilightKind,
                                 const Standort &place, const HorizonProfile &profile)
    : Day(day), Month(month), Year(year), Count(count), Zone(place.Zeitzone), TwilightKind(twilightKind), Place(place),
      Clock(clock), Profile(profile)
{
    // The list's zone is the clock's on its first day.
    const QDate first(year, month, day);
    // With noon as the moment, a change in the early hours of the first day already counts. If the
    // date is not valid, Zone keeps the place's Zeitzone.
    if (first.isValid())
        Zone = clock.OffsetHours(clock.MomentOf(first, QTime(12, 0)));
}

RiseListContent RiseListContent::FromRequest(const RiseListRequest &request, const Standort &place,
                                             const HorizonProfile &profile)
{
    const int day = WholeNumber(request.Day), month = WholeNumber(request.Month), year = WholeNumber(request.Year);
    const int count = WholeNumber(request.Count);
    const double zone = RealNumber(request.Zone);
    const ClockZone clock = ClockOf(place);
    // The region's clock is used if the zone entered is still the place's own, rounded to whole
    // hours. With a Zeitzone of 1.0, an entry of 1 follows the clock and its changes, while an
    // entry of 2 gives a list in the fixed zone 2.
    if (clock.HasRegion() && zone == static_cast<double>(std::lround(place.Zeitzone)))
        return RiseListContent(day, month, year, count, clock, request.TwilightKind(), place, profile);
    return RiseListContent(day, month, year, count, zone, request.TwilightKind(), place, profile);
}

QStringList RiseListContent::HeaderLines()
{
    return {Translated(QT_TRANSLATE_NOOP("RiseListContent",
                "     Datum            Mond                Sonne           Dämmerung")),
            Translated(QT_TRANSLATE_NOOP("RiseListContent",
                "                Auf-/Untergang/Phase  Auf-/Untergang     Ende/Anfang"))};
}

// The list is computed anew on each call and not kept, so callers that need it more than once
// should pass it on, as Fill does.
QList<ClockRiseDay> RiseListContent::Days() const
{
    ClockRiseRequest request;
    // TwilightKind counts from 0 here and from 1 in the request: kind 0 is passed as 1.
    request.EngineKind = TwilightKind + 1;
    request.Breite = Place.Breite;
    request.Laenge = Place.Laenge;
    request.Day = Day;
    request.Month = Month;
    request.Year = Year;
    request.Count = Count;
    request.Zone = Zone;
    return ClockRiseList(Clock, request, ShownLanguage());
}

// Hands the list out line by line: for a day its change lines, the day itself, its notes and, with
// a profile that is not flat, the horizon line; after the last day comes the footer. addLine has
// to be set, while the other four sinks may be empty and are tested before use.
void RiseListContent::Fill(const LineSink &addLine, const StepSink &step, const LineSink &engineLine,
                           const LineSink &dayOffset, const HorizonSink &horizonTimes) const
{
    const InterfaceLanguage language = ShownLanguage();
    const QList<ClockRiseDay> days = Days();
    HorizonDate date{Day, Month, Year};
    for (qsizetype i = 0; i < days.size(); ++i) {
        // The step number runs in a circle from 0 to CursorSteps - 1, however long the list is.
        if (step)
            step(static_cast<int>(i % CursorSteps));
        for (const QString &change : days[i].ChangeLines)
            addLine(change);
        // The line is kept as the engine wrote it, apart from the character set: addLine gets it
        // in the shown language, engineLine in the engine's own words.
        const QString line = CodePage::FromWindows1252(days[i].Line);
        addLine(QString::fromStdString(RiseListLine(line.toStdString(), language)));
        for (const QString &note : days[i].Notes)
            addLine(note);
        if (engineLine)
            engineLine(line);
        if (dayOffset)
            dayOffset(DayOffsetText(days[i]));
        // The times over the place's horizon, in the offset of the day.
        if (!Profile.Flat()) {
            // Offsets are in seconds and the zone is in hours; dividing by 3600.0 keeps the
            // fraction, so 7200 gives 2.0 and 19800 gives 5.5.
            const double zone = Clock.HasRegion() ? days[i].OffsetBefore / 3600.0 : Zone;
            const HorizonPlace where{Place.Breite, Place.Laenge, zone};
            const HorizonDayTimes times = HorizonDayTimesOf(where, date, Profile);
            addLine(QString::fromStdString(HorizonListLine(times, language)));
            if (horizonTimes)
                horizonTimes(times);
        }
        // The date moves on once per pass, whether or not the profile is flat, so that it stays in
        // step with days[i].
        date = NextEngineDate(date);
    }
    // Passing the days on saves computing the whole list a second time for the zone line.
    for (const QString &line : FooterLines(days))
        addLine(line);
    if (!Profile.Flat())
        addLine(HorizonFooterLine(Profile));
}

bool RiseListContent::OffsetChanges() const
{
    // The leading :: is needed, since the member of the same name hides the free function. Without
    // a region the list is not computed at all.
    return Clock.HasRegion() && ::OffsetChanges(Days());
}

QStringList RiseListContent::FooterLines() const
{
    // The days serve to collect a region's offsets; for a fixed zone an empty list is enough and
    // spares the computation.
    return FooterLines(Clock.HasRegion() ? Days() : QList<ClockRiseDay>());
}

// With a region, the zone line names it and the offsets of the list:
// "  Zeitzone = Europe/Vienna (UTC+1, UTC+2)".
QString RiseListContent::ZoneFooter(const QList<ClockRiseDay> &days) const
{
    if (!Clock.HasRegion() || days.isEmpty())
        return ZoneLine(Zone);
    QStringList offsets;
    for (const ClockRiseDay &day : days) {
        // Offsets are gathered in the order they first appear, without repeats. Days with
        // 3600/3600, 3600/7200 and 7200/7200 seconds give "UTC+1, UTC+2". Looking at both offsets
        // of a day catches a change on the last day too.
        for (const int seconds : {day.OffsetBefore, day.OffsetAfter}) {
            const QString text = QString::fromStdString(UtcOffsetText(seconds / 3600.0));
            if (!offsets.contains(text))
                offsets << text;
        }
    }
    return Translated(QT_TRANSLATE_NOOP("RiseListContent", "  Zeitzone = %1 (%2)"))
        .arg(Clock.RegionName(), offsets.join(QStringLiteral(", ")));
}

QStringList RiseListContent::FooterLines(const QList<ClockRiseDay> &days) const
{
    // The first line holds a blank and sets the footer apart from the days. TwilightWord takes the
    // kind counted from 0, without the 1 that Days adds.
    return {QStringLiteral(" "),
            ZoneFooter(days),
            LongitudeLine(Place.Laenge),
            LatitudeLine(Place.Breite),
            PlaceNameLine(Place.Ort),
            Translated(QT_TRANSLATE_NOOP("RiseListContent", "  Angaben für %1 Dämmerung")).arg(TwilightWord(TwilightKind))};
}
