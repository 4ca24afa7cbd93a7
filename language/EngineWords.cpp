// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/EngineWords.h"

#include <cstring>

namespace {

struct Word
{
    const char *German;
    const char *English;
};

// The texts of a list line, German and English of equal length.
constexpr Word ListWords[] = {
    {"immer unsichtbar  ", "never visible     "},
    {"immer sichtbar    ", "always visible    "},
    {"  immer hell      ", "  always light    "},
    {" immer dunkel    ", " always dark     "},
    {" V  ", " F  "},
};

// The engine's weekdays, Sunday first, as the list line abbreviates them.
constexpr Word Weekdays[] = {
    {"SO", "SU"}, {"MO", "MO"}, {"DI", "TU"}, {"MI", "WE"}, {"DO", "TH"}, {"FR", "FR"}, {"SA", "SA"},
};

constexpr Word RiseSetWords[] = {
    {" i.s ", " a.v "},
    {" n.s ", " n.v "},
};

void ReplaceAll(std::string &line, const Word &word)
{
    const std::size_t length = std::strlen(word.German);
    for (std::size_t at = line.find(word.German); at != std::string::npos; at = line.find(word.German, at + length))
        line.replace(at, length, word.English);
}

// The weekday of two letters that follows the character at `before`.
void TranslateWeekdayAfter(std::string &text, std::size_t before)
{
    if (before == std::string::npos || before + 3 > text.size())
        return;
    for (const Word &weekday : Weekdays) {
        if (text.compare(before + 1, 2, weekday.German) == 0) {
            text.replace(before + 1, 2, weekday.English);
            return;
        }
    }
}

// The weekday is the first word after the date, the line's second word.
void TranslateWeekday(std::string &line)
{
    const std::size_t date = line.find_first_not_of(' ');
    TranslateWeekdayAfter(line, date == std::string::npos ? std::string::npos : line.find(' ', date));
}

}

std::string RiseListLine(std::string_view engineLine, InterfaceLanguage language)
{
    std::string line(engineLine);
    if (language != InterfaceLanguage::English)
        return line;
    TranslateWeekday(line);
    for (const Word &word : ListWords)
        ReplaceAll(line, word);
    return line;
}

std::string RiseSetTime(std::string_view engineText, InterfaceLanguage language)
{
    if (language == InterfaceLanguage::English) {
        for (const Word &word : RiseSetWords) {
            if (engineText == word.German)
                return word.English;
        }
    }
    return std::string(engineText);
}

std::string DateWithWeekday(std::string_view engineDate, InterfaceLanguage language)
{
    std::string date(engineDate);
    if (language == InterfaceLanguage::English)
        TranslateWeekdayAfter(date, date.find(','));
    return date;
}
