// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "planets/PlanetTable.h"

#include "planets/PlanetPhrases.h"
#include "text/DecimalText.h"

#include <cmath>

namespace {

// Pads `text` with blanks to `width` characters (UTF-8 code points).
std::string Padded(const std::string &text, std::size_t width)
{
    std::size_t characters = 0;
    for (unsigned char c : text)
        characters += (c & 0xC0) != 0x80;
    return characters >= width ? text + " " : text + std::string(width - characters, ' ');
}

std::string ElongationText(double elongation, const PlanetPhrases &phrases)
{
    return DecimalText(std::fabs(elongation), 1) + "° " + std::string(elongation < 0 ? phrases.West : phrases.East);
}

// East padded to the width of west, so that the columns after it line up.
std::string PaddedSide(std::string_view side, std::string_view other)
{
    return std::string(side) + std::string(other.size() > side.size() ? other.size() - side.size() : 0, ' ');
}

// The rising, culmination and setting cells of a day; on a day without
// crossing, rising and setting say so together ("immer" .. "sichtbar").
struct DayCells
{
    std::string Rise, Culmination, Set;
};

DayCells Cells(const PlanetDay &day, const std::string &noEvent, const PlanetPhrases &phrases)
{
    const std::string culmination = day.Culmination ? HourText(*day.Culmination) : noEvent;
    const std::string visible(phrases.Visible);
    switch (day.DayState) {
    case PlanetDay::State::AlwaysUp: return {std::string(phrases.Always), culmination, visible};
    case PlanetDay::State::NeverUp: return {std::string(phrases.Never), culmination, visible};
    case PlanetDay::State::Crosses: break;
    }
    return {day.Rising ? HourText(*day.Rising) : noEvent, culmination, day.Setting ? HourText(*day.Setting) : noEvent};
}

}

std::string PlanetDirectionText(double azimuth, InterfaceLanguage language)
{
    const PlanetPhrases &phrases = PlanetPhrasesIn(language);
    const double fromSouth = azimuth - 180.0;
    return DecimalText(std::fabs(fromSouth), 2) + "° "
           + (fromSouth < 0 ? PaddedSide(phrases.East, phrases.West) : PaddedSide(phrases.West, phrases.East));
}

PlanetTable ComputePlanetTable(const Observer &observer, int day, int month, int year, double hours, double zone)
{
    PlanetTable table;
    const PlanetMoment moment = MomentFromLocal(day, month, year, hours, zone);
    table.InModelYears = InModelYears(moment) && InModelYears(Later(moment, -1.0)) && InModelYears(Later(moment, 1.0));
    if (!table.InModelYears)
        return table;
    const PlanetSky sky(moment, observer);
    const auto nights = JudgeNight(observer, day, month, year, hours, zone);
    for (std::size_t i = 0; i < AllPlanets.size(); ++i) {
        PlanetRow &row = table.Rows[i];
        row.Place = sky.Place(AllPlanets[i]);
        row.Day = FindPlanetDay(AllPlanets[i], observer, day, month, year, zone);
        row.Night = nights[i];
    }
    return table;
}

std::vector<std::string> PlanetTableLines(const PlanetTable &table, InterfaceLanguage language)
{
    const PlanetPhrases &phrases = PlanetPhrasesIn(language);
    if (!table.InModelYears)
        return {std::string(phrases.OutsideModel)};
    static constexpr std::array<std::size_t, 8> Widths = {8, 13, 8, 7, 7, 8, 6, 12};
    std::string header;
    for (std::size_t i = 0; i < Widths.size(); ++i)
        header += Padded(std::string(phrases.LineHeader[i]), Widths[i]);
    std::vector<std::string> lines{header + std::string(phrases.LineHeader.back())};
    for (const PlanetRow &row : table.Rows) {
        const DayCells day = Cells(row.Day, "--:--", phrases);
        lines.push_back(Padded(std::string(PlanetName(row.Place.Body, language)), 8)
                        + Padded(PlanetDirectionText(row.Place.Sky.Azimuth, language), 13)
                        + Padded(DecimalText(row.Place.Sky.Elevation, 2) + "°", 8) + Padded(day.Rise, 7)
                        + Padded(day.Culmination, 7) + Padded(day.Set, 8)
                        + Padded(DecimalText(row.Place.Magnitude, 1), 6)
                        + Padded(ElongationText(row.Place.Elongation, phrases), 12)
                        + DecimalText(row.Place.Distance, 3));
        lines.push_back(Padded("", 8) + VerdictText(row.Night, language));
    }
    return lines;
}

CsvWriter PlanetTableCsv(const PlanetTable &table, InterfaceLanguage language, char separator)
{
    const PlanetPhrases &phrases = PlanetPhrasesIn(language);
    CsvWriter csv(separator);
    csv.AddRow(std::vector<std::string>(phrases.CsvHeader.begin(), phrases.CsvHeader.end()));
    if (!table.InModelYears)
        return csv;
    for (const PlanetRow &row : table.Rows) {
        DayCells day = Cells(row.Day, "", phrases);
        if (row.Day.DayState != PlanetDay::State::Crosses)
            day.Rise = day.Set = day.Rise + " " + day.Set;
        csv.AddRow({std::string(PlanetName(row.Place.Body, language)), DecimalText(row.Place.Sky.Azimuth, 2),
                    DecimalText(row.Place.Sky.Elevation, 2), day.Rise, day.Culmination, day.Set,
                    DecimalText(row.Place.Magnitude, 1), DecimalText(row.Place.Elongation, 1),
                    DecimalText(row.Place.Distance, 3), DecimalText(row.Place.Illuminated, 2),
                    VerdictText(row.Night, language)});
    }
    return csv;
}
