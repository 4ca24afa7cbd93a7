// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/EngineWords.h"

#include "platform/InterfaceTexts.h"

#include <QRegularExpression>

namespace
{
// Swaps the engine's fixed German words for English ones of equal width, and does so only while
// the shown language is English. List lines have their weekday replaced by position and their
// column texts by search; a single time is compared as a whole. A word found in no table passes
// through unchanged.
struct EngineWord
{
    const char16_t *German;
    const char16_t *English;
};

// The engine's column texts, blanks included.
constexpr EngineWord ColumnWords[] = {
    {u"immer unsichtbar  ", u"always invisible  "},
    {u"immer sichtbar    ", u"always visible    "},
    {u"  immer hell      ", u"  always light    "},
    {u" immer dunkel    ", u" always dark     "},
};

constexpr EngineWord Weekdays[] = {
    {u"SO", u"SU"}, {u"MO", u"MO"}, {u"DI", u"TU"}, {u"MI", u"WE"}, {u"DO", u"TH"}, {u"FR", u"FR"}, {u"SA", u"SA"},
};

constexpr EngineWord Marks[] = {
    {u" i.s ", u" up  "},
    {u" n.s ", u" down"},
};

bool ShownInEnglish()
{
    return ShownLanguage() == InterfaceLanguage::English;
}

// The line's date and the blank behind it, then its weekday.
const QRegularExpression &DatedWeekday()
{
    // The second group must be exactly two characters with a blank behind it, which the lookahead
    // tests without capturing. In "1.10.2026 DO ..." it captures "DO". The pattern is built once
    // and then reused.
    static const QRegularExpression pattern(QStringLiteral("^(\\s*\\S+ )(\\S\\S)(?= )"));
    return pattern;
}

QString EnglishWeekday(const QString &german)
{
    for (const EngineWord &day : Weekdays) {
        if (german == QStringView(day.German))
            return QString::fromUtf16(day.English);
    }
    return german;
}
}

namespace EngineWords
{
QString ShownListLine(const QString &line)
{
    if (!ShownInEnglish())
        return line;
    QString shown = line;
    const QRegularExpressionMatch match = DatedWeekday().match(shown);
    // Only the captured position is replaced, so the same two letters elsewhere in the line stay
    // as they are.
    if (match.hasMatch())
        shown.replace(match.capturedStart(2), 2, EnglishWeekday(match.captured(2)));
    // Blanks are part of the searched text, so 18 characters give way to 18, or 17 to 17 for
    // "immer dunkel".
    for (const EngineWord &word : ColumnWords)
        shown.replace(QString::fromUtf16(word.German), QString::fromUtf16(word.English));
    return shown;
}

QString ShownTime(const QString &time)
{
    if (!ShownInEnglish())
        return time;
    for (const EngineWord &mark : Marks) {
        if (time == QStringView(mark.German))
            return QString::fromUtf16(mark.English);
    }
    return time;
}
}
