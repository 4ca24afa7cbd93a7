// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/HorizonTimes.h"

#include "kosmolib.h"

#include <QCoreApplication>


namespace {

// Where the list's columns of the moon's and the sun's rising and setting begin.
constexpr int MoonRiseColumn = 19;
// The columns are indexes from 0: a line padded to 28 characters puts the next text at index 28.
constexpr int MoonSetColumn = 28;
constexpr int SunRiseColumn = 38;
constexpr int SunSetColumn = 47;

QString Translated(const char *text)
{
    // The texts arrive through a variable, so Qt's extraction tool finds them by QT_TRANSLATE_NOOP
    // at the callers; the context there has to match this one.
    return QCoreApplication::translate("HorizonTimes", text);
}

QString PaddedTo(QString line, int column)
{
    // A line that has already reached the column stays as it is and is not cut.
    if (line.size() < column)
        line += QString(column - line.size(), QLatin1Char(' '));
    return line;
}

// To the minute as the engine writes the list's own times.
QString ClockText(double hours)
{
    char buffer[TIME_TOA_SIZE];
    return QString::fromLatin1(TIME_TOA(hours, buffer, 0));
}

// A day without a crossing in words spanning both columns of the body, or
// its two times.
QString BodyColumns(QString line, const HorizonDayEvents &events, int riseColumn, int setColumn)
{
    line = PaddedTo(line, riseColumn);
    // Such a phrase starts in the rising column and may run across the setting column, which is
    // therefore not padded to.
    if (events.State != HorizonDayState::Crossings)
        return line + HorizonTimeText(events, true);
    return PaddedTo(line + HorizonTimeText(events, true), setColumn) + HorizonTimeText(events, false);
}

}

HorizonDayTimes HorizonDayTimesOf(int day, int month, int year, double zone, const Standort &place,
                                  const HorizonProfile &profile)
{
    // The zone comes from the parameter and not from place.Zeitzone, so a list can be given in
    // another zone. The initialiser goes by position: latitude, longitude, zone.
    const HorizonPlace where{place.Breite, place.Laenge, zone};
    const HorizonDate date{day, month, year};
    return {HorizonEventsOf(HorizonBody::Sun, where, date, profile),
            HorizonEventsOf(HorizonBody::Moon, where, date, profile)};
}

QString HorizonTimeText(const HorizonDayEvents &events, bool clearing)
{
    // `clearing` matters for a day with crossings; the other states give the same words for both
    // values.
    switch (events.State) {
    case HorizonDayState::ClearAllDay:
        return Translated(QT_TRANSLATE_NOOP("HorizonTimes", "immer frei"));
    case HorizonDayState::BehindAllDay:
        return Translated(QT_TRANSLATE_NOOP("HorizonTimes", "ganz verdeckt"));
    case HorizonDayState::BelowAllDay:
        return Translated(QT_TRANSLATE_NOOP("HorizonTimes", "immer unsichtbar"));
    case HorizonDayState::Crossings:
        break;
    }
    const std::optional<double> &time = clearing ? events.Clears : events.Sinks;
    // One of the two crossings can be absent. The dashes are as wide as a time, so the following
    // column stays in place.
    return time ? ClockText(*time) : QStringLiteral("-----");
}

QString HorizonListLine(const HorizonDayTimes &times)
{
    const QString start = QStringLiteral("  ") + Translated(QT_TRANSLATE_NOOP("HorizonTimes", "über dem Horizont"));
    // The inner call appends the moon's columns, and the outer one pads that result for the sun,
    // whose columns lie further right.
    return BodyColumns(BodyColumns(start, times.Moon, MoonRiseColumn, MoonSetColumn), times.Sun, SunRiseColumn,
                       SunSetColumn);
}

QString HorizonFooterLine(const HorizonProfile &profile)
{
    return Translated(QT_TRANSLATE_NOOP("HorizonTimes", "  Horizont  = Profil des Standorts, %1 Punkte, höchstens %2°"))
        .arg(profile.Points().size())
        .arg(profile.Highest(), 0, 'f', 1);
}
