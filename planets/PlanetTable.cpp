// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "planets/PlanetTable.h"

#include "dish/DecimalText.h"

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

std::string ElongationText(double elongation)
{
    return DecimalText(std::fabs(elongation), 1) + "° " + (elongation < 0 ? "West" : "Ost");
}

// The rising, culmination and setting cells of a day; on a day without
// crossing, rising and setting say so together ("immer" .. "sichtbar").
struct DayCells
{
    std::string Rise, Culmination, Set;
};

DayCells Cells(const PlanetDay &day, const std::string &noEvent)
{
    const std::string culmination = day.Culmination ? HourText(*day.Culmination) : noEvent;
    switch (day.DayState) {
    case PlanetDay::State::AlwaysUp: return {"immer", culmination, "sichtbar"};
    case PlanetDay::State::NeverUp: return {"nie", culmination, "sichtbar"};
    case PlanetDay::State::Crosses: break;
    }
    return {day.Rising ? HourText(*day.Rising) : noEvent, culmination, day.Setting ? HourText(*day.Setting) : noEvent};
}

}

std::string PlanetDirectionText(double azimuth)
{
    const double fromSouth = azimuth - 180.0;
    return DecimalText(std::fabs(fromSouth), 2) + "°" + (fromSouth < 0 ? " Ost " : " West");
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

std::vector<std::string> PlanetTableLines(const PlanetTable &table)
{
    if (!table.InModelYears)
        return {OutsideModelText};
    std::vector<std::string> lines;
    lines.push_back(Padded("Planet", 8) + Padded("Richtung", 13) + Padded("Höhe", 8) + Padded("Aufg.", 7)
                    + Padded("Kulm.", 7) + Padded("Unterg.", 8) + Padded("Hell.", 6) + Padded("Elongation", 12)
                    + "Entf./AE");
    for (const PlanetRow &row : table.Rows) {
        const DayCells day = Cells(row.Day, "--:--");
        lines.push_back(Padded(std::string(PlanetName(row.Place.Body)), 8)
                        + Padded(PlanetDirectionText(row.Place.Sky.Azimuth), 13)
                        + Padded(DecimalText(row.Place.Sky.Elevation, 2) + "°", 8) + Padded(day.Rise, 7)
                        + Padded(day.Culmination, 7) + Padded(day.Set, 8)
                        + Padded(DecimalText(row.Place.Magnitude, 1), 6)
                        + Padded(ElongationText(row.Place.Elongation), 12) + DecimalText(row.Place.Distance, 3));
        lines.push_back(Padded("", 8) + VerdictText(row.Night));
    }
    return lines;
}

CsvWriter PlanetTableCsv(const PlanetTable &table)
{
    CsvWriter csv;
    csv.AddRow({"Planet", "Richtung (Grad von Nord)", "Höhe (Grad)", "Aufgang", "Kulmination", "Untergang",
                "Helligkeit (mag)", "Elongation (Grad, Ost positiv)", "Entfernung (AE)", "beleuchtet",
                "in der Nacht"});
    if (!table.InModelYears)
        return csv;
    for (const PlanetRow &row : table.Rows) {
        DayCells day = Cells(row.Day, "");
        if (row.Day.DayState != PlanetDay::State::Crosses)
            day.Rise = day.Set = day.Rise + " " + day.Set;
        csv.AddRow({std::string(PlanetName(row.Place.Body)), DecimalText(row.Place.Sky.Azimuth, 2),
                    DecimalText(row.Place.Sky.Elevation, 2), day.Rise, day.Culmination, day.Set,
                    DecimalText(row.Place.Magnitude, 1), DecimalText(row.Place.Elongation, 1),
                    DecimalText(row.Place.Distance, 3), DecimalText(row.Place.Illuminated, 2),
                    VerdictText(row.Night)});
    }
    return csv;
}
