// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dish/RiseListCsv.h"

#include "text/DecimalText.h"
#include "text/EngineWords.h"
#include "text/Phrase.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <span>
#include <vector>

namespace {

using Tokens = std::vector<std::string_view>;

Tokens Split(std::string_view line)
{
    Tokens tokens;
    std::size_t start = 0;
    while ((start = line.find_first_not_of(' ', start)) != std::string_view::npos) {
        const std::size_t end = std::min(line.find(' ', start), line.size());
        tokens.push_back(line.substr(start, end - start));
        start = end;
    }
    return tokens;
}

bool Digits(std::string_view text, std::size_t count)
{
    if (text.size() != count)
        return false;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

// The year as the engine writes it: four digits, more digits beyond 9999,
// and a minus sign behind the padding zeros before year 1 ("-500", "00-5").
std::optional<long> EngineYear(std::string_view text)
{
    const std::size_t sign = text.find('-');
    const bool negative = sign != std::string_view::npos;
    const std::string_view zeros = text.substr(0, negative ? sign : 0);
    const std::string_view digits = negative ? text.substr(sign + 1) : text;
    if (digits.empty() || digits.size() > 6 || !Digits(digits, digits.size())
        || zeros.find_first_not_of('0') != std::string_view::npos || (!negative && text.size() < 4))
        return std::nullopt;
    const long year = std::stol(std::string(digits));
    return negative ? -year : year;
}

// ISO 8601: four digits for the years 1 to 9999, otherwise the expanded
// form with its sign and at least four digits.
std::string IsoYear(long year)
{
    char text[24];
    if (year >= 1 && year <= 9999)
        std::snprintf(text, sizeof text, "%04ld", year);
    else
        std::snprintf(text, sizeof text, "%c%04ld", year < 0 ? '-' : '+', std::labs(year));
    return text;
}

// "dd.mm.yyyy" as "yyyy-mm-dd".
std::optional<std::string> IsoDate(std::string_view text)
{
    if (text.size() < 7 || text[2] != '.' || text[5] != '.' || !Digits(text.substr(0, 2), 2)
        || !Digits(text.substr(3, 2), 2))
        return std::nullopt;
    const std::optional<long> year = EngineYear(text.substr(6));
    if (!year)
        return std::nullopt;
    return IsoYear(*year) + '-' + std::string(text.substr(3, 2)) + '-' + std::string(text.substr(0, 2));
}

// "hh:mm" as it is, "-----" as an empty cell.
std::optional<std::string> TimeCell(std::string_view text)
{
    if (text == "-----")
        return std::string();
    if (text.size() == 5 && text[2] == ':' && Digits(text.substr(0, 2), 2) && Digits(text.substr(3), 2))
        return std::string(text);
    return std::nullopt;
}

// Reads one column pair (rising and setting, or morning and evening) from
// tokens[at]: two times, or "immer" with one of the words of `always`
// (the cells then say so in `language`: "immer hell", "always light").
// Returns false when the tokens are neither; `at` moves past them.
bool ReadPair(const Tokens &tokens, std::size_t &at, std::span<const std::string_view> always,
              InterfaceLanguage language, CsvWriter::Row &row, bool &isAlways)
{
    if (at + 1 >= tokens.size())
        return false;
    if (tokens[at] == "immer") {
        for (const std::string_view word : always) {
            if (tokens[at + 1] == word) {
                const std::string text = AlwaysTextIn(word, language);
                row.push_back(text);
                row.push_back(text);
                at += 2;
                isAlways = true;
                return true;
            }
        }
        return false;
    }
    const auto first = TimeCell(tokens[at]);
    const auto second = TimeCell(tokens[at + 1]);
    if (!first || !second)
        return false;
    row.push_back(*first);
    row.push_back(*second);
    at += 2;
    isAlways = false;
    return true;
}

bool IsPhaseMark(std::string_view text)
{
    return text == "+" || text == "-" || text == "V" || text == "N";
}

}

namespace RiseListCsv {

namespace {

CsvWriter::Row HeaderNaming(const std::string &in, InterfaceLanguage language)
{
    return {Phrase(language, "Datum", "Date"),
            Phrase(language, "Wochentag", "Weekday"),
            Phrase(language, "Mondaufgang", "Moonrise") + in,
            Phrase(language, "Monduntergang", "Moonset") + in,
            Phrase(language, "Mondphase", "Moon phase"),
            Phrase(language, "Sonnenaufgang", "Sunrise") + in,
            Phrase(language, "Sonnenuntergang", "Sunset") + in,
            Phrase(language, "Dämmerung morgens", "Morning twilight") + in,
            Phrase(language, "Dämmerung abends", "Evening twilight") + in};
}

}

CsvWriter::Row Header(double zone, InterfaceLanguage language)
{
    return HeaderNaming(" (" + UtcOffsetText(zone) + ")", language);
}

CsvWriter::Row HeaderWithZoneColumn(InterfaceLanguage language)
{
    CsvWriter::Row row = HeaderNaming(std::string(), language);
    row.push_back(Phrase(language, "Zeitzone", "Time zone"));
    return row;
}

std::optional<CsvWriter::Row> Row(std::string_view line, InterfaceLanguage language)
{
    // The words after "immer" in the moon's and in the sun's columns.
    static constexpr std::string_view Moon[] = {"sichtbar", "unsichtbar"};
    static constexpr std::string_view Sky[] = {"hell", "dunkel"};
    const Tokens tokens = Split(line);
    if (tokens.size() < 2 || tokens[1].size() != 2)
        return std::nullopt;
    const auto date = IsoDate(tokens[0]);
    if (!date)
        return std::nullopt;
    CsvWriter::Row row{*date, WeekdayIn(tokens[1], language)};
    std::size_t at = 2;
    bool always = false;
    if (!ReadPair(tokens, at, Moon, language, row, always))
        return std::nullopt;
    if (always) {
        row.emplace_back();
    } else {
        if (at >= tokens.size() || !IsPhaseMark(tokens[at]))
            return std::nullopt;
        row.emplace_back(PhaseWordIn(tokens[at++], language));
    }
    if (!ReadPair(tokens, at, Sky, language, row, always) || !ReadPair(tokens, at, Sky, language, row, always))
        return std::nullopt;
    if (at != tokens.size())
        return std::nullopt;
    return row;
}

}
