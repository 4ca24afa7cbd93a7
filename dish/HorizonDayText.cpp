// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dish/HorizonDayText.h"

#include "kosmolib.h"
#include "text/DecimalText.h"
#include "text/Phrase.h"

namespace {

// Where the list's columns of the moon's and the sun's rising and setting begin.
constexpr std::size_t MoonRiseColumn = 19;
constexpr std::size_t MoonSetColumn = 28;
constexpr std::size_t SunRiseColumn = 38;
constexpr std::size_t SunSetColumn = 47;

// The list's columns count characters; the German words' umlauts take two bytes.
std::size_t Characters(const std::string &text)
{
    // Counts each byte that is not a UTF-8 continuation byte (10xxxxxx): "über" has five bytes and
    // gives 4.
    std::size_t count = 0;
    for (const char c : text)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

void PadTo(std::string &line, std::size_t column)
{
    // A line that already reaches the column stays as it is, without a separating blank, so texts
    // must end before the next column.
    const std::size_t length = Characters(line);
    if (length < column)
        line.append(column - length, ' ');
}

void AddBody(std::string &line, const HorizonDayEvents &events, std::size_t riseColumn, std::size_t setColumn,
             InterfaceLanguage language)
{
    // A day without a crossing gets one phrase across both columns: the longest, "immer
    // unsichtbar", runs from the moon's column 19 to 35, short of the sun's at 38.
    PadTo(line, riseColumn);
    line += HorizonTimeText(events, true, language);
    if (events.State != HorizonDayState::Crossings)
        return;
    PadTo(line, setColumn);
    line += HorizonTimeText(events, false, language);
}

std::string ClockText(double hours)
{
    // The result is taken into a std::string before this local buffer goes out of scope.
    char buffer[TIME_TOA_SIZE];
    return TIME_TOA(hours, buffer, 0);
}

std::string Cell(const HorizonDayEvents &events, bool clearing, InterfaceLanguage language)
{
    // Relies on the exact "-----" of HorizonTimeText; change both together. The words for a day
    // without a crossing pass through, so they stand in both the rising and the setting cell.
    const std::string text = HorizonTimeText(events, clearing, language);
    return text == "-----" ? std::string() : text;
}

}

HorizonDate NextEngineDate(const HorizonDate &date)
{
    // Works through the engine's own calendar state and does not put the former date back. The
    // casts limit day, month and year to 16 bits.
    CAL_SET_TMJ(static_cast<int16_t>(date.Day), static_cast<int16_t>(date.Month), static_cast<int16_t>(date.Year));
    CAL_SET_TIME(12);
    CAL_INC();
    return {CAL_GET_DAY(), CAL_GET_MONTH(), CAL_GET_YEAR()};
}

HorizonDayTimes HorizonDayTimesOf(const HorizonPlace &place, const HorizonDate &date, const HorizonProfile &profile)
{
    // Sun first, as in the struct: both members have the same type, so a swap would still compile.
    return {HorizonEventsOf(HorizonBody::Sun, place, date, profile), HorizonEventsOf(HorizonBody::Moon, place, date, profile)};
}

std::string HorizonTimeText(const HorizonDayEvents &events, bool clearing, InterfaceLanguage language)
{
    switch (events.State) {
    case HorizonDayState::ClearAllDay:
        return Phrase(language, "immer frei", "always clear");
    case HorizonDayState::BehindAllDay:
        return Phrase(language, "ganz verdeckt", "hidden all day");
    case HorizonDayState::BelowAllDay:
        return Phrase(language, "immer unsichtbar", "never visible");
    case HorizonDayState::Crossings:
        break;
    }
    // Reached only for Crossings. Either time can be missing by itself, and then only that one
    // becomes "-----".
    const std::optional<double> &time = clearing ? events.Clears : events.Sinks;
    return time ? ClockText(*time) : "-----";
}

std::string HorizonListLine(const HorizonDayTimes &times, InterfaceLanguage language)
{
    // One blank less than the list's lines, so that the words end before the moon's column.
    std::string line = std::string(" ") + Phrase(language, "über dem Horizont", "above horizon");
    // The moon comes before the sun here because its columns lie further left; the CSV has the sun
    // first.
    AddBody(line, times.Moon, MoonRiseColumn, MoonSetColumn, language);
    AddBody(line, times.Sun, SunRiseColumn, SunSetColumn, language);
    return line;
}

CsvWriter::Row HorizonCsvHeader(double zone, InterfaceLanguage language)
{
    const std::string in = " (" + UtcOffsetText(zone) + ")";
    // The order here must match HorizonCsvCells: sun rising and setting, then moon rising and
    // setting.
    return {Phrase(language, "Sonnenaufgang über Horizont", "Sunrise above horizon") + in,
            Phrase(language, "Sonnenuntergang über Horizont", "Sunset above horizon") + in,
            Phrase(language, "Mondaufgang über Horizont", "Moonrise above horizon") + in,
            Phrase(language, "Monduntergang über Horizont", "Moonset above horizon") + in};
}

CsvWriter::Row HorizonCsvCells(const HorizonDayTimes &times, InterfaceLanguage language)
{
    return {Cell(times.Sun, true, language), Cell(times.Sun, false, language), Cell(times.Moon, true, language),
            Cell(times.Moon, false, language)};
}
