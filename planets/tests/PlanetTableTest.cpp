// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The day's states and the night's verdicts of the planet table, and the
// years of the planetary theory.

#include "planets/PlanetTable.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct VerdictCase
{
    const char *Name;
    double Latitude, Longitude, Zone;
    int Day, Month, Year;
    double Hours;
    Planet Body;
    PlanetDay::State DayState;
    const char *Verdict;
};

const VerdictCase Cases[] = {
    {"Venus abends neben Jupiter, Wien", 48.2, -16.37, 1, 1, 3, 2023, 19.0, Planet::Venus,
     PlanetDay::State::Crosses, "abends im Westen"},
    {"Saturn hinter der Sonne, Wien", 48.2, -16.37, 1, 1, 3, 2023, 19.0, Planet::Saturn,
     PlanetDay::State::Crosses, "nicht zu sehen, zu nah an der Sonne"},
    {"Mars in Opposition die ganze Nacht, Wien", 48.2, -16.37, 1, 8, 12, 2022, 22.0, Planet::Mars,
     PlanetDay::State::Crosses, "die ganze Nacht"},
    {"Venus Morgenstern, Wien", 48.2, -16.37, 1, 1, 9, 2023, 5.0, Planet::Venus, PlanetDay::State::Crosses,
     "morgens im Osten"},
    {"Vormittags zaehlt die endende Nacht", 48.2, -16.37, 1, 9, 12, 2022, 6.0, Planet::Mars,
     PlanetDay::State::Crosses, "die ganze Nacht"},
    {"Polartag, Jupiter immer sichtbar", 78.0, -15.0, 1, 21, 6, 2023, 12.0, Planet::Jupiter,
     PlanetDay::State::AlwaysUp, "keine dunkle Nacht"},
    {"Polarnacht, Saturn nie sichtbar", 78.0, -15.0, 1, 21, 12, 2023, 12.0, Planet::Saturn,
     PlanetDay::State::NeverUp, "unter dem Horizont"},
    {"Polarnacht, Uranus die ganze Nacht", 78.0, -15.0, 1, 21, 12, 2023, 12.0, Planet::Uranus,
     PlanetDay::State::AlwaysUp, "die ganze Nacht"},
};

}

TEST(PlanetTable, DayStatesAndVerdictsOfTheNight)
{
    for (const VerdictCase &c : Cases) {
        const PlanetTable table =
            ComputePlanetTable(Observer{c.Longitude, c.Latitude}, c.Day, c.Month, c.Year, c.Hours, c.Zone);
        ASSERT_TRUE(table.InModelYears) << c.Name;
        const PlanetRow &row = table.Rows[std::size_t(c.Body)];
        EXPECT_EQ(row.Day.DayState, c.DayState) << c.Name;
        EXPECT_EQ(VerdictText(row.Night), c.Verdict) << c.Name;
        if (c.DayState != PlanetDay::State::Crosses) {
            EXPECT_FALSE(row.Day.Rising) << c.Name;
            EXPECT_FALSE(row.Day.Setting) << c.Name;
        }
    }
}

TEST(PlanetTable, OnlyTheYearsOfTheTheoryAreComputed)
{
    const struct { const char *Name; int Day, Month, Year; bool Inside; } cases[] = {
        {"vor dem Jahr 1000", 30, 12, 999, false},  {"Anfang 1000", 3, 1, 1000, true},
        {"Ende 2999", 30, 12, 2999, true},          {"Jahr 3000", 2, 1, 3000, false},
        {"Jahr -500", 1, 1, -500, false},          {"heute", 25, 12, 2026, true},
    };
    for (const auto &c : cases) {
        const PlanetTable table = ComputePlanetTable(Observer{-16.37, 48.2}, c.Day, c.Month, c.Year, 12.0, 1.0);
        EXPECT_EQ(table.InModelYears, c.Inside) << c.Name;
        const std::vector<std::string> lines = PlanetTableLines(table);
        EXPECT_EQ(lines.size(), c.Inside ? 1 + 2 * AllPlanets.size() : 1) << c.Name;
        EXPECT_EQ(PlanetTableCsv(table).Text().find("Merkur") != std::string::npos, c.Inside) << c.Name;
    }
}

TEST(PlanetTable, CompassWordsAndDirections)
{
    const struct { double Azimuth; const char *Word; const char *Direction; } cases[] = {
        {0.0, "Norden", "180.00° Ost "},    {44.0, "Nordosten", "136.00° Ost "}, {90.0, "Osten", "90.00° Ost "},
        {180.0, "Süden", "0.00° West"},     {230.0, "Südwesten", "50.00° West"}, {292.5, "Nordwesten", "112.50° West"},
        {359.9, "Norden", "179.90° West"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(CompassWord(c.Azimuth), c.Word) << c.Azimuth;
        EXPECT_EQ(PlanetDirectionText(c.Azimuth), c.Direction) << c.Azimuth;
    }
}
