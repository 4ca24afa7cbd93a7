// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock/ClockRiseList.h"

#include "kosmolib.h"
#include "text/DecimalText.h"
#include "text/Phrase.h"

#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <optional>

namespace
{
// Turns a request into day lines from the rise/set engine, in one of two ways. With one offset for
// the whole list, FixedList sets zone and date once and lets the engine step on. With a region's
// rules, the days are computed singly through LineIn, and a day with a clock change goes to
// ChangeDay, which computes it in both offsets and merges the two lines column by column. The
// RISE_ calls share the engine's state, so StartList must have set kind and place before the first
// LineIn.
constexpr int SecondsPerHour = 3600;
constexpr int SecondsPerMinute = 60;
// Both forms have the same length, so one can overwrite the other without moving the rest of the
// line.
constexpr qsizetype TimeWidth = 5; // "hh:mm" or "-----"
// Before the Gregorian calendar the engine counts Julian dates, and no
// region keeps rules for such years: the list keeps one offset there.
constexpr int FirstRegionYear = 1583;

// A time column of an engine line: where its text starts and which of the
// six columns it is (moon rising and setting, sun rising and setting,
// twilight morning and evening).
struct TimeSlot
{
    qsizetype At = 0;
    int Column = 0;
};

struct Token
{
    // Byte position in the line, kept so that a time can later be replaced where it stands.
    qsizetype At = 0;
    QByteArray Text;
};

// Splits at runs of spaces, which give no empty tokens: "ab  cde" yields "ab" at 0 and "cde" at 4.
QList<Token> Tokens(const QByteArray &line)
{
    QList<Token> tokens;
    qsizetype at = 0;
    while (at < line.size()) {
        if (line[at] == ' ') {
            ++at;
            continue;
        }
        qsizetype end = line.indexOf(' ', at);
        if (end < 0)
            end = line.size();
        tokens << Token{at, line.mid(at, end - at)};
        at = end;
    }
    return tokens;
}

bool IsTimeText(const QByteArray &text)
{
    // The length is tested first, so text[2] is not reached for a shorter token.
    return text.size() == TimeWidth && (text == "-----" || text[2] == ':');
}

// The timeSlots of a line "date weekday moonrise moonset phase pair pair",
// where a pair is two times or "immer" and a word.
QList<TimeSlot> TimeSlots(const QByteArray &line)
{
    const QList<Token> tokens = Tokens(line);
    QList<TimeSlot> timeSlots;
    qsizetype k = 2;
    // The test on k + 1 keeps both tokens of a pair inside the list; a line that ends early just
    // gives fewer slots.
    for (int pair = 0; pair < 3 && k + 1 < tokens.size(); ++pair) {
        if (tokens[k].Text != "immer") {
            for (int side = 0; side < 2; ++side) {
                if (IsTimeText(tokens[k + side].Text))
                    timeSlots << TimeSlot{tokens[k + side].At, 2 * pair + side};
            }
        }
        // "immer" and its word also fill two tokens, so the step is the same for them. The moon's
        // pair is at tokens 2 and 3, the phase at 4, the sun's pair at 5 and 6, the twilight's at
        // 7 and 8; sunset, pair 1 and side 1, becomes column 3.
        k += pair == 0 ? 3 : 2; // the moon's pair is followed by its phase mark
    }
    return timeSlots;
}

// The minute of the day of "hh:mm"; none for "-----".
std::optional<int> MinuteOf(const QByteArray &text)
{
    if (text == "-----")
        return std::nullopt;
    // "07:45" gives 7 * 60 + 45 = 465.
    return text.left(2).toInt() * 60 + text.mid(3, 2).toInt();
}

// Sets only zone and date; kind and place are those of the last StartList. Zone and date are set
// again on each call because a change day asks for the same date in two zones.
QByteArray LineIn(double zoneHours, const QDate &day)
{
    RISE_SET_ZEITZONE(zoneHours);
    RISE_SET_TMJ(static_cast<int16_t>(day.day()), static_cast<int16_t>(day.month()), static_cast<int16_t>(day.year()));
    RISE_CALCULATE();
    return QByteArray(RISE_GET_LINE());
}

QString OffsetText(int seconds)
{
    return QString::fromStdString(UtcOffsetText(seconds / static_cast<double>(SecondsPerHour)));
}

QString ColumnName(int column, InterfaceLanguage language)
{
    // Indexed by TimeSlot::Column, so the order must stay that of the pairs in the engine's line.
    static constexpr PhrasePair Names[] = {
        {"Mondaufgang", "Moonrise"},         {"Monduntergang", "Moonset"},
        {"Sonnenaufgang", "Sunrise"},        {"Sonnenuntergang", "Sunset"},
        {"Dämmerung morgens", "Morning twilight"}, {"Dämmerung abends", "Evening twilight"},
    };
    const std::string_view name = Names[column].In(language);
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

QString ChangeLine(const ClockChange &change, InterfaceLanguage language)
{
    const char *text = change.SummerTimeAfter ? Phrase(language, "  Ab %1 Sommerzeit (%2)", "  From %1 summer time (%2)")
                                              : Phrase(language, "  Ab %1 Normalzeit (%2)", "  From %1 standard time (%2)");
    const QString day = change.Day.toString(language == InterfaceLanguage::English ? QStringLiteral("yyyy-MM-dd")
                                                                                   : QStringLiteral("dd.MM.yyyy"));
    return QString::fromUtf8(text).arg(day, OffsetText(change.OffsetAfter));
}

// The day of a clock change: each time from the computation in the offset
// valid at its moment, a time near the change with a note of its offset.
class ChangeDay
{
public:
    ChangeDay(const ClockZone &clock, const ClockChange &change, InterfaceLanguage language)
        : Clock(clock), Change(change), Language(language)
    {
        // Midnight is taken as if in UTC because only clock readings are compared: adding an
        // offset to the change's moment gives what the clock shows. A change at 01:00 UTC from
        // +3600 to +7200 s gives minute 120 on the old clock and 180 on the new; the way back
        // gives 180 and 120.
        const QDateTime midnight(change.Day, QTime(0, 0), QTimeZone::utc());
        ChangeMinuteBefore = static_cast<int>(midnight.secsTo(change.Utc.addSecs(change.OffsetBefore)) / SecondsPerMinute);
        ChangeMinuteAfter = ChangeMinuteBefore + (change.OffsetAfter - change.OffsetBefore) / SecondsPerMinute;
    }

    ClockRiseDay Compute() const
    {
        ClockRiseDay day;
        day.OffsetBefore = Change.OffsetBefore;
        day.OffsetAfter = Change.OffsetAfter;
        day.ChangeLines << ChangeLine(Change, Language);
        const QByteArray before = LineIn(Change.OffsetBefore / static_cast<double>(SecondsPerHour), Change.Day);
        day.Line = LineIn(Change.OffsetAfter / static_cast<double>(SecondsPerHour), Change.Day);
        const QList<TimeSlot> timeSlots = TimeSlots(day.Line);
        // Splicing needs the same columns at the same bytes in both lines. If one has "immer"
        // where the other has times, the line in the later offset is returned whole, with the
        // change line but no notes.
        if (before.size() != day.Line.size() || !SameSlots(timeSlots, TimeSlots(before)))
            return day;
        // Replacements keep the length, so the positions found before the loop stay valid
        // throughout.
        for (const TimeSlot &slot : timeSlots)
            Splice(slot, before, day);
        return day;
    }

private:
    static bool SameSlots(const QList<TimeSlot> &a, const QList<TimeSlot> &b)
    {
        if (a.size() != b.size())
            return false;
        for (qsizetype i = 0; i < a.size(); ++i) {
            if (a[i].At != b[i].At || a[i].Column != b[i].Column)
                return false;
        }
        return true;
    }

    void Splice(const TimeSlot &slot, const QByteArray &before, ClockRiseDay &day) const
    {
        // A time counts only if its own clock was in force then. With the change at 120/180, 01:30
        // in the old offset (90) is copied over the new line's 02:30, while 06:50 in the new
        // offset (410) stays. If both lines hold a valid time, the one before the change wins.
        const std::optional<int> minuteBefore = MinuteOf(before.mid(slot.At, TimeWidth));
        const std::optional<int> minuteAfter = MinuteOf(day.Line.mid(slot.At, TimeWidth));
        if (minuteBefore && *minuteBefore < ChangeMinuteBefore) {
            day.Line.replace(slot.At, TimeWidth, before.mid(slot.At, TimeWidth));
            Note(slot.Column, *minuteBefore, Change.OffsetBefore, day);
        } else if (minuteAfter && *minuteAfter >= ChangeMinuteAfter) {
            Note(slot.Column, *minuteAfter, Change.OffsetAfter, day);
        } else {
            // Neither clock showed such a time on this date. With the change at 120/180, 00:30 in
            // the new offset is 23:30 of the day before on the old clock, so it doesn't belong to
            // this day.
            day.Line.replace(slot.At, TimeWidth, "-----");
        }
    }

    // A time within the hour after the change (the hour the clock shows
    // twice, or the one it skipped to) is named with its offset.
    void Note(int column, int minute, int offset, ClockRiseDay &day) const
    {
        const int width = std::abs(Change.OffsetAfter - Change.OffsetBefore) / SecondsPerMinute;
        // With the clock turned back at 180/120, times from 02:00 to 02:59 get a note, whichever
        // offset they come from. Turned forward at 120/180, it is 03:00 to 03:59, which only times
        // in the new offset can reach.
        if (minute < ChangeMinuteAfter || minute >= ChangeMinuteAfter + width)
            return;
        const QTime time(minute / 60, minute % 60);
        // Subtracting the time's own offset gives the true moment, which tells the two passes of a
        // doubled hour apart: 02:30 is 00:30 UTC at +7200 s but 01:30 UTC at +3600 s, and the
        // abbreviation follows from that.
        const QDateTime utc = QDateTime(Change.Day, time, QTimeZone::utc()).addSecs(-offset);
        day.Notes << QStringLiteral("  %1 %2 %3 (%4)")
                         .arg(ColumnName(column, Language), time.toString(QStringLiteral("hh:mm")),
                              Clock.Abbreviation(utc, Language), OffsetText(offset));
    }

    // Held by reference, so the clock must outlive this object; ClockRiseList uses it within a
    // single statement.
    const ClockZone &Clock;
    ClockChange Change;
    InterfaceLanguage Language;
    int ChangeMinuteBefore = 0;
    int ChangeMinuteAfter = 0;
};

// Leaves zone and date to the caller, which must set them before RISE_CALCULATE.
void StartList(const ClockRiseRequest &request)
{
    RISE_INIT(static_cast<unsigned char>(request.EngineKind));
    RISE_SET_BREITE(request.Breite);
    RISE_SET_LAENGE(request.Laenge);
    RISE_SET_TIME(0.0);
}

// One offset for the whole list: the engine steps the days itself.
QList<ClockRiseDay> FixedList(const ClockRiseRequest &request, double zoneHours)
{
    StartList(request);
    RISE_SET_ZEITZONE(zoneHours);
    RISE_SET_TMJ(static_cast<int16_t>(request.Day), static_cast<int16_t>(request.Month), static_cast<int16_t>(request.Year));
    // Rounded to whole seconds, so 5.75 hours becomes 20700.
    const int offset = static_cast<int>(std::lround(zoneHours * SecondsPerHour));
    QList<ClockRiseDay> days;
    for (int i = 0; i < request.Count; ++i) {
        RISE_CALCULATE();
        ClockRiseDay day;
        day.Line = QByteArray(RISE_GET_LINE());
        day.OffsetBefore = day.OffsetAfter = offset;
        days << day;
        // Steps on only after the line has been read, so the first entry is the requested date
        // itself.
        RISE_INC();
    }
    return days;
}
} // namespace

QList<ClockRiseDay> ClockRiseList(const ClockZone &clock, const ClockRiseRequest &request, InterfaceLanguage language)
{
    const QDate first(request.Year, request.Month, request.Day);
    if (!clock.HasRegion())
        return FixedList(request, request.Zone);
    // The first date decides for the whole list: one that starts in 1582 keeps its first day's
    // noon offset even for days in 1583. An invalid date has no noon to ask about, so the
    // request's zone is used.
    if (!first.isValid() || request.Year < FirstRegionYear)
        return FixedList(request, first.isValid() ? clock.OffsetOnDay(first) / static_cast<double>(SecondsPerHour) : request.Zone);
    const QList<ClockChange> changes = clock.Changes(first, request.Count);
    StartList(request);
    QList<ClockRiseDay> days;
    for (int i = 0; i < request.Count; ++i) {
        const QDate date = first.addDays(i);
        auto change = std::find_if(changes.begin(), changes.end(), [&](const ClockChange &c) { return c.Day == date; });
        if (change != changes.end()) {
            days << ChangeDay(clock, *change, language).Compute();
            continue;
        }
        ClockRiseDay day;
        // No change falls on this date, so the offset at noon holds for the whole day.
        day.OffsetBefore = day.OffsetAfter = clock.OffsetOnDay(date);
        day.Line = LineIn(day.OffsetBefore / static_cast<double>(SecondsPerHour), date);
        days << day;
    }
    return days;
}

bool OffsetChanges(const QList<ClockRiseDay> &days)
{
    // An empty list never reaches first() and counts as unchanged.
    for (const ClockRiseDay &day : days) {
        if (day.OffsetBefore != days.first().OffsetBefore || day.OffsetAfter != day.OffsetBefore)
            return true;
    }
    return false;
}

QString DayOffsetText(const ClockRiseDay &day)
{
    if (day.OffsetBefore == day.OffsetAfter)
        return OffsetText(day.OffsetAfter);
    return OffsetText(day.OffsetBefore) + QLatin1Char('/') + OffsetText(day.OffsetAfter);
}
