// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "planets/PlanetTable.h"

#include "planets/PlanetPhrases.h"
#include "text/DecimalText.h"

#include <cmath>
#include <cstdio>

namespace {

// Pads `text` with blanks to `width` characters (UTF-8 code points).
std::string Padded(const std::string &text, std::size_t width)
{
    std::size_t characters = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are not counted, so "°", two bytes long,
    // fills one column; size() would count it twice and pad one blank too few.
    for (unsigned char c : text)
        characters += (c & 0xC0) != 0x80;
    // Text that already fills its width still gets one blank, so neighbouring columns never run
    // together, though the rest of that line then shifts right.
    return characters >= width ? text + " " : text + std::string(width - characters, ' ');
}

std::string ElongationText(double elongation, const PlanetPhrases &phrases)
{
    // The side word carries the sign, so the number is printed without it: -12.3 gives 12.3 and
    // the West word. Exactly 0 counts as east.
    return DecimalText(std::fabs(elongation), 1) + "° " + std::string(elongation < 0 ? phrases.West : phrases.East);
}

// East padded to the width of west, so that the columns after it line up.
std::string PaddedSide(std::string_view side, std::string_view other)
{
    // The comparison comes first because size_t is unsigned: 3 - 4 would wrap to a huge count.
    // Lengths here are bytes, which equal columns only while the side words are plain ASCII.
    return std::string(side) + std::string(other.size() > side.size() ? other.size() - side.size() : 0, ' ');
}

constexpr int FirstTableYear = 1000;
constexpr int LastTableYear = 3000;
// Whether a local date of `year` lies in the table's years, 1.1.1000 to
// 31.12.3000.
bool InPlanetTableYears(int year)
{
    // Only the local year is tested, both ends included. At 00:30 on 1.1.1000 in a zone one hour
    // east the date counts as inside, although it is still the year 999 in UT.
    return year >= FirstTableYear && year <= LastTableYear;
}

// The CSV's rising, culmination and setting cells.
constexpr std::size_t FirstCsvTimeCell = 6;

// "2023-03-01".
std::string IsoDate(int day, int month, int year)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
}

// The rising, culmination and setting cells of a day; on a day without
// crossing, rising and setting say so together ("immer" .. "sichtbar").
struct DayCells
{
    // Cells fills these by position, so their order must stay as it is.
    std::string Rise, Culmination, Set;
};

DayCells Cells(const PlanetDay &day, const std::string &noEvent, const PlanetPhrases &phrases)
{
    // Looked up before the state is judged, because a planet that never crosses the horizon still
    // culminates.
    const std::string culmination = day.Culmination ? HourText(*day.Culmination) : noEvent;
    const std::string visible(phrases.Visible);
    switch (day.DayState) {
    case PlanetDay::State::AlwaysUp: return {std::string(phrases.Always), culmination, visible};
    case PlanetDay::State::NeverUp: return {std::string(phrases.Never), culmination, visible};
    case PlanetDay::State::Crosses: break;
    }
    // Reached only for Crosses. Even then either event can be missing from the date, so each is
    // tested on its own.
    return {day.Rising ? HourText(*day.Rising) : noEvent, culmination, day.Setting ? HourText(*day.Setting) : noEvent};
}

}

std::string CompassDirectionText(double azimuth, InterfaceLanguage language)
{
    return AzimuthText(azimuth, 1) + "° (" + std::string(CompassPoint(azimuth, language)) + ")";
}

std::string PlanetDirectionText(double azimuth, InterfaceLanguage language)
{
    const PlanetPhrases &phrases = PlanetPhrasesIn(language);
    // Azimuth 253.27 gives 73.27 and west; 176.21 gives -3.79, printed as 3.79 and east. Due
    // south, 0, goes to west.
    const double fromSouth = azimuth - 180.0;
    return DecimalText(std::fabs(fromSouth), 2) + "° "
           + (fromSouth < 0 ? PaddedSide(phrases.East, phrases.West) : PaddedSide(phrases.West, phrases.East));
}

PlanetTable ComputePlanetTable(const Observer &observer, int day, int month, int year, double hours, double zone,
                               const HorizonProfile &horizon)
{
    PlanetTable table;
    table.Day = day;
    table.Month = month;
    table.Year = year;
    table.Hours = hours;
    table.Zone = zone;
    table.InModelYears = InPlanetTableYears(year);
    // The date, time and zone are already set, but the rows keep their defaults; callers must
    // check InModelYears before reading them.
    if (!table.InModelYears)
        return table;
    const PlanetSky sky(MomentFromLocal(day, month, year, hours, zone), observer);
    // Takes no time of day and no horizon profile: rising, culmination and setting belong to the
    // whole local date, and the profile affects only the night verdicts.
    const auto days = FindPlanetDays(observer, day, month, year, zone);
    const auto nights = JudgeNight(observer, day, month, year, hours, zone, horizon);
    // days and nights are read with the index of AllPlanets, so all three must keep the same
    // planet order.
    for (std::size_t i = 0; i < AllPlanets.size(); ++i)
        table.Rows[i] = {sky.Place(AllPlanets[i]), days[i], nights[i]};
    return table;
}

std::vector<std::string> PlanetTableLines(const PlanetTable &table, InterfaceLanguage language)
{
    const PlanetPhrases &phrases = PlanetPhrasesIn(language);
    if (!table.InModelYears)
        return {phrases.OutsideModel.begin(), phrases.OutsideModel.end()};
    // The same widths stand as literals in the value lines below; change both together. The ninth
    // column is last and needs no padding.
    static constexpr std::array<std::size_t, 8> Widths = {8, 13, 8, 7, 7, 8, 6, 12};
    std::string header;
    for (std::size_t i = 0; i < Widths.size(); ++i)
        header += Padded(std::string(phrases.LineHeader[i]), Widths[i]);
    std::vector<std::string> lines{header + std::string(phrases.LineHeader.back())};
    for (const PlanetRow &row : table.Rows) {
        const DayCells day = Cells(row.Day, "--:--", phrases);
        lines.push_back(Padded(std::string(PlanetName(row.Place.Body, language)), 8)
                        + Padded(CompassDirectionText(row.Place.Sky.Azimuth, language), 13)
                        + Padded(DecimalText(row.Place.Sky.Elevation, 2) + "°", 8) + Padded(day.Rise, 7)
                        + Padded(day.Culmination, 7) + Padded(day.Set, 8)
                        + Padded(DecimalText(row.Place.Magnitude, 1), 6)
                        + Padded(ElongationText(row.Place.Elongation, phrases), 12)
                        + DecimalText(row.Place.Distance, 2));
        lines.push_back(Padded("", 8) + VerdictText(row.Night, language));
    }
    return lines;
}

CsvWriter PlanetTableCsv(const PlanetTable &table, const std::string &placeName, InterfaceLanguage language,
                         char separator)
{
    const PlanetPhrases &phrases = PlanetPhrasesIn(language);
    const std::string zone = " (" + UtcOffsetText(table.Zone) + ")";
    std::vector<std::string> header(phrases.CsvMomentHeader.begin(), phrases.CsvMomentHeader.end());
    header[1] += zone;
    header.insert(header.end(), phrases.CsvHeader.begin(), phrases.CsvHeader.end());
    // The index counts from the start of the joined header, so both parts must be in place first:
    // date, time, place, planet, azimuth and altitude are cells 0 to 5, the three event times 6 to
    // 8.
    for (std::size_t cell = FirstCsvTimeCell; cell < FirstCsvTimeCell + 3; ++cell)
        header[cell] += zone;
    CsvWriter csv(separator);
    csv.AddRow(header);
    if (!table.InModelYears)
        return csv;
    const std::string date = IsoDate(table.Day, table.Month, table.Year);
    for (const PlanetRow &row : table.Rows) {
        DayCells day = Cells(row.Day, "", phrases);
        // Without a crossing the two words are joined and put into both cells, so that each reads
        // complete by itself: "immer sichtbar" under rising and under setting. The culmination
        // stays.
        if (row.Day.DayState != PlanetDay::State::Crosses)
            day.Rise = day.Set = day.Rise + " " + day.Set;
        // The cells must follow the header's order. Unlike in the text lines, the elongation keeps
        // its sign, negative for west, and the azimuth has no compass point.
        csv.AddRow({date, HourText(table.Hours), placeName, std::string(PlanetName(row.Place.Body, language)),
                    DecimalText(row.Place.Sky.Azimuth, 1), DecimalText(row.Place.Sky.Elevation, 2), day.Rise,
                    day.Culmination, day.Set, DecimalText(row.Place.Magnitude, 1),
                    DecimalText(row.Place.Elongation, 1), DecimalText(row.Place.Distance, 2),
                    DecimalText(row.Place.Illuminated, 2), VerdictText(row.Night, language)});
    }
    return csv;
}
