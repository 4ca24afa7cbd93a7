// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/DayPanelText.h"

#include "dish/HorizonDayText.h"
#include "kosmolib.h"
#include "platform/InterfaceTexts.h"
#include "profile/CodePage.h"
#include "text/DecimalText.h"
#include "text/EngineWords.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <QTimeZone>

namespace {

// Builds the texts of the day panel: heading, clock, the times of sun and moon, and the times over
// a horizon profile. The sun and moon functions of the engine keep their inputs and results
// between calls, so place, zone and date are set first, then the calculation runs, then the
// results are read. The plain DayPanelText does this for one offset; the variant with a clock runs
// it once, or twice on a day the clock changes, and merges the two results line by line. That
// merge relies on the CR LF between lines and on the time standing at the end of a line.
QString EngineText(const char *text)
{
    return CodePage::FromWindows1252(QByteArray(text));
}

// A rising or setting time, or the engine's mark in the shown language.
QString EngineTime(const char *text)
{
    return QString::fromStdString(RiseSetTime(EngineText(text).toStdString(), ShownLanguage()));
}

// The day length leaves through `dayLength` and not in the returned lines, because the panel shows
// it last, after the moon. The times come out in the offset place.Zeitzone, in hours.
QString SunLines(int day, int month, int year, const Standort &place, QString &dayLength)
{
    SUN_SET_LAENGE(place.Laenge);
    SUN_SET_BREITE(place.Breite);
    SUN_SET_ZEITZONE(place.Zeitzone);
    SUN_SET_TIME(0.0);
    SUN_SET_TMJ(day, month, year);
    SUN_CALCULATE(0);
    char buffer[TIME_TOA_SIZE];
    // EngineText copies the characters into a QString, so the result does not depend on the local
    // buffer after the return.
    dayLength = EngineText(TIME_TOA(SUN_GET_DAYLEN(), buffer, 0));
    return QCoreApplication::translate("DayPanelText", "Sonnenaufgang  : ") + EngineTime(SUN_GET_AUFGANG_STR())
        + QStringLiteral("\r\n") + QCoreApplication::translate("DayPanelText", "Sonnenuntergang: ")
        + EngineTime(SUN_GET_UNTERGANG_STR()) + QStringLiteral("\r\n");
}

// The moon has inputs of its own in the engine; what SunLines has set does not carry over, so
// place, zone and date are given again.
QString MoonLines(int day, int month, int year, const Standort &place)
{
    MOON_SET_LAENGE(place.Laenge);
    MOON_SET_BREITE(place.Breite);
    MOON_SET_ZEITZONE(place.Zeitzone);
    MOON_SET_TIME(0.0);
    MOON_SET_TMJ(day, month, year);
    MOON_CALCULATE();
    return QCoreApplication::translate("DayPanelText", "Mondaufgang    : ") + EngineTime(MOON_GET_AUFGANG_STR())
        + QStringLiteral("\r\n") + QCoreApplication::translate("DayPanelText", "Monduntergang  : ")
        + EngineTime(MOON_GET_UNTERGANG_STR()) + QStringLiteral("\r\n");
}

constexpr int SecondsPerHour = 3600;
constexpr int SecondsPerMinute = 60;
constexpr int TimeLines = 4; // sun and moon rising and setting
constexpr qsizetype TimeWidth = 5; // "hh:mm" at the end of a time line

// The minute of the day a time line ends with; none for the engine's marks.
int MinuteOfLine(const QString &line)
{
    // "Sonnenaufgang  : 07:55" ends in "07:55" and gives 7 * 60 + 55 = 475. The mark " i.s " has
    // no colon in the middle and gives -1. A line shorter than five characters comes back whole
    // from right(), so the size is tested before the characters are indexed.
    const QString time = line.right(TimeWidth);
    if (time.size() != TimeWidth || time[2] != QLatin1Char(':') || !time[0].isDigit() || !time[4].isDigit())
        return -1;
    return time.left(2).toInt() * 60 + time.mid(3, 2).toInt();
}

QString TextInOffset(int day, int month, int year, const Standort &place, int offsetSeconds)
{
    // The caller's place stays unchanged; the copy carries the offset in hours. The division in
    // double keeps half hours: 19800 seconds become 5.5.
    Standort shifted = place;
    shifted.Zeitzone = offsetSeconds / static_cast<double>(SecondsPerHour);
    return DayPanelText(day, month, year, shifted);
}

// The day of a change: a time the clock showed before the change comes from
// the computation in the old offset, every other from the new one.
QString ChangeDayText(int day, int month, int year, const Standort &place, const ClockChange &change)
{
    const QStringList before = TextInOffset(day, month, year, place, change.OffsetBefore).split(QStringLiteral("\r\n"));
    QStringList after = TextInOffset(day, month, year, place, change.OffsetAfter).split(QStringLiteral("\r\n"));
    const QDateTime midnight(change.Day, QTime(0, 0), QTimeZone::utc());
    // The change is expressed as the clock read it just before, in minutes from midnight. A change
    // at 01:00 UTC with an old offset of 3600 seconds gives 02:00, so 120: a time of 01:30 (90) is
    // taken from the old offset, one of 06:00 (360) from the new.
    const qint64 changeMinute = midnight.secsTo(change.Utc.addSecs(change.OffsetBefore)) / SecondsPerMinute;
    for (int i = 0; i < TimeLines && i < before.size() && i < after.size(); ++i) {
        // The old offset's line decides. A mark instead of a time gives -1 and leaves the new
        // offset's line in place, as does a time at or after the change. The day length lies
        // beyond TimeLines and also stays.
        const int minute = MinuteOfLine(before[i]);
        if (minute >= 0 && minute < changeMinute)
            after[i] = before[i];
    }
    return after.join(QStringLiteral("\r\n"));
}

QString OffsetText(int seconds)
{
    return QString::fromStdString(UtcOffsetText(seconds / static_cast<double>(SecondsPerHour)));
}

}

QString DayPanelText(int day, int month, int year, const Standort &place, const ClockZone &clock)
{
    const QDate date(year, month, day);
    // Without a region, or for a date QDate does not accept, such as one in the year 0, the
    // place's own Zeitzone applies.
    if (!clock.HasRegion() || !date.isValid())
        return DayPanelText(day, month, year, place);
    const QList<ClockChange> changes = clock.Changes(date, 1);
    if (!changes.isEmpty())
        return ChangeDayText(day, month, year, place, changes.first());
    return TextInOffset(day, month, year, place, clock.OffsetOnDay(date));
}

QString DayPanelZone(int day, int month, int year, const ClockZone &clock, InterfaceLanguage language)
{
    const QDate date(year, month, day);
    if (!date.isValid())
        return QString();
    // On a day without a change, noon can stand for the whole day.
    const QDateTime noon = clock.MomentOf(date, QTime(12, 0));
    const QList<ClockChange> changes = clock.Changes(date, 1);
    if (changes.isEmpty())
        return QStringLiteral("%1, %2").arg(clock.Abbreviation(noon, language), OffsetText(clock.OffsetSeconds(noon)));
    const ClockChange &change = changes.first();
    // One second before the change the old abbreviation is still in force; the moment of the
    // change itself already has the new one.
    const QDateTime justBefore = change.Utc.addSecs(-1);
    return QStringLiteral("%1/%2, %3/%4")
        .arg(clock.Abbreviation(justBefore, language), clock.Abbreviation(change.Utc, language),
             OffsetText(change.OffsetBefore), OffsetText(change.OffsetAfter));
}

QString DayPanelText(int day, int month, int year, const Standort &place)
{
    QString dayLength;
    // SunLines needs a statement of its own: it fills dayLength, and within one expression the
    // order in which the operands are evaluated would not be fixed.
    const QString sun = SunLines(day, month, year, place, dayLength);
    return sun + MoonLines(day, month, year, place) + QCoreApplication::translate("DayPanelText", "Taglänge       : ")
        + dayLength;
}

QString DayPanelHorizonText(int day, int month, int year, const Standort &place, const HorizonProfile &profile)
{
    if (profile.Flat())
        return {};
    const HorizonDayTimes times =
        HorizonDayTimesOf(HorizonPlace{place.Breite, place.Laenge, place.Zeitzone}, HorizonDate{day, month, year}, profile);
    const InterfaceLanguage language = ShownLanguage();
    // A day with crossings gives both times, as in "Sonne 07:55 - 16:10"; the other states are one
    // phrase for the whole day, so no second part follows. The leading CR LF continues a text that
    // ends without one.
    const auto line = [language](const QString &name, const HorizonDayEvents &events) {
        QString text = QStringLiteral("\r\n") + name + QString::fromStdString(HorizonTimeText(events, true, language));
        if (events.State == HorizonDayState::Crossings)
            text += QStringLiteral(" - ") + QString::fromStdString(HorizonTimeText(events, false, language));
        return text;
    };
    return QStringLiteral("\r\n") + QCoreApplication::translate("DayPanelText", "über dem Horizont:")
        + line(QCoreApplication::translate("DayPanelText", "Sonne "), times.Sun)
        + line(QCoreApplication::translate("DayPanelText", "Mond  "), times.Moon);
}

QString DayPanelHeading(int day, int month, int year)
{
    // The weekday as the engine's calendar counts it, as the month grid's
    // columns show it, named in the interface's language, whose locale the
    // catalogue gives.
    CAL_SET_TMJ(day, month, year);
    const int weekday = CAL_GET_WEEKDAY();
    const QLocale names(QCoreApplication::translate("DayPanelText", "de_DE"));
    // The engine's 0 is Sunday, while QLocale numbers the days from 1 for Monday to 7 for Sunday.
    const QString dayName = names.dayName(weekday == 0 ? 7 : weekday);
    // The language is compared and not the whole locale, so any German-speaking country gets the
    // form with padded numbers.
    if (names.language() == QLocale::German)
        return QStringLiteral("%1, %2.%3.%4")
            .arg(dayName)
            .arg(day, 2, 10, QLatin1Char('0'))
            .arg(month, 2, 10, QLatin1Char('0'))
            .arg(year);
    return QStringLiteral("%1, %2 %3 %4").arg(dayName).arg(day).arg(names.monthName(month, QLocale::ShortFormat)).arg(year);
}
