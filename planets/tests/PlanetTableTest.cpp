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
        EXPECT_EQ(VerdictText(row.Night, InterfaceLanguage::German), c.Verdict) << c.Name;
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
        const std::vector<std::string> lines = PlanetTableLines(table, InterfaceLanguage::German);
        EXPECT_EQ(lines.size(), c.Inside ? 1 + 2 * AllPlanets.size() : 1) << c.Name;
        EXPECT_EQ(PlanetTableCsv(table, InterfaceLanguage::German, ';').Text().find("Merkur") != std::string::npos, c.Inside) << c.Name;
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
        EXPECT_EQ(CompassWord(c.Azimuth, InterfaceLanguage::German), c.Word) << c.Azimuth;
        EXPECT_EQ(PlanetDirectionText(c.Azimuth, InterfaceLanguage::German), c.Direction) << c.Azimuth;
    }
}

TEST(PlanetTable, EnglishCompassWordsAndDirections)
{
    const struct { double Azimuth; const char *Word; const char *Direction; } cases[] = {
        {0.0, "north", "180.00° East"},     {44.0, "northeast", "136.00° East"}, {135.0, "southeast", "45.00° East"},
        {180.0, "south", "0.00° West"},     {230.0, "southwest", "50.00° West"}, {292.5, "northwest", "112.50° West"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(CompassWord(c.Azimuth, InterfaceLanguage::English), c.Word) << c.Azimuth;
        EXPECT_EQ(PlanetDirectionText(c.Azimuth, InterfaceLanguage::English), c.Direction) << c.Azimuth;
    }
}

TEST(PlanetTable, EnglishLinesAndCsvOfTheSameTable)
{
    const struct { const char *Name; double Latitude; int Day, Month; Planet Body; const char *Line, *Verdict; } cases[] = {
        {"Venus abends, Wien", 48.2, 1, 3, Planet::Venus, "Venus   ", "in the evening in the west"},
        {"Merkur hinter der Sonne, Wien", 48.2, 1, 3, Planet::Merkur, "Mercury ",
         "not visible, too close to the sun"},
        {"Polartag", 78.0, 21, 6, Planet::Jupiter, "Jupiter ", "no dark night"},
        {"Polarnacht", 78.0, 21, 12, Planet::Neptun, "Neptune ", ""},
    };
    for (const auto &c : cases) {
        const PlanetTable table = ComputePlanetTable(Observer{-16.37, c.Latitude}, c.Day, c.Month, 2023, 19.0, 1.0);
        const std::vector<std::string> lines = PlanetTableLines(table, InterfaceLanguage::English);
        ASSERT_EQ(lines.size(), 1 + 2 * AllPlanets.size()) << c.Name;
        EXPECT_EQ(lines[0], "Planet  Direction    Alt.    Rise   Culm.  Set     Mag.  Elongation  Dist./AU") << c.Name;
        const std::size_t row = 1 + 2 * std::size_t(c.Body);
        EXPECT_EQ(lines[row].rfind(c.Line, 0), 0u) << c.Name << ": " << lines[row];
        const std::string verdict = VerdictText(table.Rows[std::size_t(c.Body)].Night, InterfaceLanguage::English);
        if (*c.Verdict) {
            EXPECT_EQ(verdict, c.Verdict) << c.Name;
        }
        EXPECT_EQ(lines[row + 1], "        " + verdict) << c.Name;
        const PlanetDay::State state = table.Rows[std::size_t(c.Body)].Day.DayState;
        if (state != PlanetDay::State::Crosses) {
            const char *word = state == PlanetDay::State::AlwaysUp ? "always " : "never  ";
            EXPECT_NE(lines[row].find(std::string(word)), std::string::npos) << c.Name << ": " << lines[row];
            EXPECT_NE(lines[row].find("visible "), std::string::npos) << c.Name << ": " << lines[row];
        }
        const std::string csv = PlanetTableCsv(table, InterfaceLanguage::English, ',').Text();
        EXPECT_EQ(csv.substr(0, csv.find("\r\n")),
                  "Planet,Direction (degrees from north),Altitude (degrees),Rise,Culmination,Set,Magnitude (mag),"
                  "\"Elongation (degrees, east positive)\",Distance (AU),illuminated,at night")
            << c.Name;
        const std::string name(c.Line, std::string_view(c.Line).find(' '));
        EXPECT_NE(csv.find("\r\n" + name + ","), std::string::npos) << c.Name;
        EXPECT_EQ(csv.find("Merkur"), std::string::npos) << c.Name;
    }
    const PlanetTable outside = ComputePlanetTable(Observer{-16.37, 48.2}, 1, 1, 999, 12.0, 1.0);
    EXPECT_EQ(PlanetTableLines(outside, InterfaceLanguage::English),
              std::vector<std::string>{"No planets are computed for this date: the planetary theory holds only for "
                                       "the years 1000 to 3000."});
}
