// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/EngineWords.h"

#include <cctype>

#include "text/Phrase.h"

#include <span>

namespace {

// The engine's weekdays, Sunday first, as its lines abbreviate them.
constexpr PhrasePair Weekdays[] = {
    {"SO", "SU"}, {"MO", "MO"}, {"DI", "TU"}, {"MI", "WE"}, {"DO", "TH"}, {"FR", "FR"}, {"SA", "SA"},
};

// The moon phase marks that English writes otherwise: the full moon.
constexpr PhrasePair PhaseMarks[] = {{"V", "F"}};

// The phase marks as words.
constexpr struct
{
    std::string_view Mark;
    PhrasePair Word;
} PhaseWords[] = {
    {"+", {"zunehmend", "waxing"}},
    {"-", {"abnehmend", "waning"}},
    {"V", {"Vollmond", "full moon"}},
    {"N", {"Neumond", "new moon"}},
};

// The words after "immer" in the list's columns, and what English says.
constexpr PhrasePair AlwaysWords[] = {
    {"unsichtbar", "never visible"},
    {"sichtbar", "always visible"},
    {"hell", "always light"},
    {"dunkel", "always dark"},
};

constexpr PhrasePair RiseSetWords[] = {
    {" i.s ", " a.v "},
    {" n.s ", " n.v "},
};

constexpr std::string_view Always = "immer ";

std::string_view EnglishOf(std::span<const PhrasePair> words, std::string_view german)
{
    for (const PhrasePair &word : words) {
        if (word.German == german)
            return word.English;
    }
    return german;
}

// Puts `english` in place of the `length` characters at `at`, taking the
// blanks after them or giving blanks, so that the line keeps its width.
void ReplaceKeepingWidth(std::string &line, std::size_t at, std::size_t length, std::string_view english)
{
    line.replace(at, length, english);
    const std::size_t end = at + english.size();
    if (english.size() < length) {
        line.insert(end, length - english.size(), ' ');
        return;
    }
    std::size_t blanks = 0;
    while (blanks < english.size() - length && end + blanks < line.size() && line[end + blanks] == ' ')
        ++blanks;
    line.erase(end, blanks);
}

// The weekday of two letters that follows the character at `before`.
void TranslateWeekdayAfter(std::string &text, std::size_t before)
{
    if (before == std::string::npos || before + 3 > text.size())
        return;
    text.replace(before + 1, 2, EnglishOf(Weekdays, std::string_view(text).substr(before + 1, 2)));
}

// The weekday is the first word after the date, the line's second word.
void TranslateWeekday(std::string &line)
{
    const std::size_t date = line.find_first_not_of(' ');
    TranslateWeekdayAfter(line, date == std::string::npos ? std::string::npos : line.find(' ', date));
}

// Every "immer <word>" column in English.
void TranslateAlwaysColumns(std::string &line)
{
    for (const PhrasePair &word : AlwaysWords) {
        const std::string german = std::string(Always) + std::string(word.German);
        for (std::size_t at = line.find(german); at != std::string::npos; at = line.find(german, at + 1))
            ReplaceKeepingWidth(line, at, german.size(), word.English);
    }
}

// The phase mark stands between blanks: " V  ".
void TranslatePhaseMarks(std::string &line)
{
    for (const PhrasePair &mark : PhaseMarks) {
        const std::string german = " " + std::string(mark.German) + "  ";
        for (std::size_t at = line.find(german); at != std::string::npos; at = line.find(german, at + 1))
            line.replace(at + 1, mark.German.size(), mark.English);
    }
}

}

namespace {

// The line's date "dd.mm.yyyy" as "yyyy-mm-dd", of the same width, which an
// English reader cannot take for the month first; other dates stay.
void IsoDate(std::string &line)
{
    const std::size_t start = line.find_first_not_of(' ');
    if (start == std::string::npos || line.size() < start + 10)
        return;
    const std::string date = line.substr(start, 10);
    for (std::size_t i = 0; i < 10; ++i) {
        const bool dot = i == 2 || i == 5;
        if (dot ? date[i] != '.' : !std::isdigit(static_cast<unsigned char>(date[i])))
            return;
    }
    if (line.size() > start + 10 && line[start + 10] != ' ')
        return;
    line.replace(start, 10, date.substr(6, 4) + '-' + date.substr(3, 2) + '-' + date.substr(0, 2));
}

}

std::string RiseListLine(std::string_view engineLine, InterfaceLanguage language)
{
    std::string line(engineLine);
    if (language != InterfaceLanguage::English)
        return line;
    IsoDate(line);
    TranslateWeekday(line);
    TranslateAlwaysColumns(line);
    TranslatePhaseMarks(line);
    return line;
}

std::string RiseSetTime(std::string_view engineText, InterfaceLanguage language)
{
    return std::string(language == InterfaceLanguage::English ? EnglishOf(RiseSetWords, engineText) : engineText);
}

namespace {

// The engine's weekdays and the short names an English reader expects.
constexpr PhrasePair WeekdayNames[] = {
    {"SO", "Sun"}, {"MO", "Mon"}, {"DI", "Tue"}, {"MI", "Wed"}, {"DO", "Thu"}, {"FR", "Fri"}, {"SA", "Sat"},
};
constexpr const char *MonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// "d.m.y,WD" as "Www d Mon y", which an English reader cannot take for the
// month first; anything else as it is.
std::string EnglishDate(const std::string &date)
{
    const std::size_t firstDot = date.find('.');
    const std::size_t secondDot = firstDot == std::string::npos ? firstDot : date.find('.', firstDot + 1);
    const std::size_t comma = date.find(',');
    if (secondDot == std::string::npos || comma == std::string::npos || comma < secondDot)
        return date;
    const std::string day = date.substr(0, firstDot);
    const std::string month = date.substr(firstDot + 1, secondDot - firstDot - 1);
    const std::string weekday = date.substr(comma + 1);
    int monthNumber = 0;
    for (char c : month)
        monthNumber = std::isdigit(static_cast<unsigned char>(c)) && monthNumber < 13 ? monthNumber * 10 + (c - '0') : 99;
    const std::string_view name = EnglishOf(WeekdayNames, weekday);
    const std::size_t dayDigits = day.find_first_not_of('0');
    if (monthNumber < 1 || monthNumber > 12 || day.empty() || day.size() > 2
        || day.find_first_not_of("0123456789") != std::string::npos || dayDigits == std::string::npos
        || name == weekday)
        return date;
    return std::string(name) + ' ' + day.substr(dayDigits) + ' ' + MonthNames[monthNumber - 1] + ' '
           + date.substr(secondDot + 1, comma - secondDot - 1);
}

}

std::string DateWithWeekday(std::string_view engineDate, InterfaceLanguage language)
{
    const std::string date(engineDate);
    return language == InterfaceLanguage::English ? EnglishDate(date) : date;
}

std::string WeekdayIn(std::string_view engineWeekday, InterfaceLanguage language)
{
    return std::string(language == InterfaceLanguage::English ? EnglishOf(Weekdays, engineWeekday) : engineWeekday);
}

std::string PhaseMarkIn(std::string_view engineMark, InterfaceLanguage language)
{
    return std::string(language == InterfaceLanguage::English ? EnglishOf(PhaseMarks, engineMark) : engineMark);
}

std::string PhaseWordIn(std::string_view engineMark, InterfaceLanguage language)
{
    for (const auto &phase : PhaseWords) {
        if (phase.Mark == engineMark)
            return std::string(phase.Word.In(language));
    }
    return std::string(engineMark);
}

std::string AlwaysTextIn(std::string_view engineWord, InterfaceLanguage language)
{
    if (language == InterfaceLanguage::English)
        return std::string(EnglishOf(AlwaysWords, engineWord));
    return std::string(Always) + std::string(engineWord);
}
