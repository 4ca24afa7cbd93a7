// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The day's states and the night's verdicts of the planet table, and the
// years of the planetary theory.

#include "planets/PlanetTable.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Characters, not bytes: "°" and "ö" are two bytes in UTF-8.
std::size_t CharacterCount(const std::string &text)
{
    std::size_t characters = 0;
    // In UTF-8 a continuation byte starts with the bits 10, so counting the other bytes counts
    // characters. "°" is C2 B0: C2 masked gives C0 and counts, B0 masked gives 80 and does not.
    for (unsigned char c : text)
        characters += (c & 0xC0) != 0x80;
    return characters;
}

// One place and local time with what the table must say about one planet. Day state and verdict
// are separate expectations: a planet can cross the horizon that day and still get the verdict
// "unter dem Horizont".
struct VerdictCase
{
    const char *Name;
    // Longitude counts positive to the west, so Vienna is -16.37, while Zone counts hours ahead of
    // UTC and is +1 there.
    double Latitude, Longitude, Zone;
    int Day, Month, Year;
    double Hours;
    Planet Body;
    PlanetDay::State DayState;
    const char *Verdict;
};

// Read by date, the Jupiter rows from August 2025 to March 2026 follow one season: mornings, from
// 1 Uhr, from midnight, all night from 19 Uhr, until 3 Uhr. Mars on 8 December at 22:00 and on 9
// December at 6:00 must give the same verdict, since the early hour belongs to the night begun the
// evening before. Latitude 78 supplies the states AlwaysUp and NeverUp.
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
    {"Jupiter ab dem Abend bis zum Morgen", 48.2, -16.37, 1, 15, 12, 2025, 20.0, Planet::Jupiter,
     PlanetDay::State::Crosses, "die ganze Nacht ab 19 Uhr"},
    {"Jupiter ab Mitternacht", 48.2, -16.37, 1, 1, 10, 2025, 20.0, Planet::Jupiter, PlanetDay::State::Crosses,
     "ab Mitternacht im Nordosten"},
    {"Jupiter ab 1 Uhr", 48.2, -16.37, 1, 1, 9, 2025, 20.0, Planet::Jupiter, PlanetDay::State::Crosses,
     "ab 1 Uhr im Nordosten"},
    {"Jupiter Morgenobjekt", 48.2, -16.37, 1, 1, 8, 2025, 20.0, Planet::Jupiter, PlanetDay::State::Crosses,
     "morgens im Osten"},
    {"Jupiter vom Abend bis 3 Uhr", 48.2, -16.37, 1, 15, 3, 2026, 20.0, Planet::Jupiter,
     PlanetDay::State::Crosses, "bis 3 Uhr im Nordwesten"},
    {"Polartag, Jupiter immer sichtbar", 78.0, -15.0, 1, 21, 6, 2023, 12.0, Planet::Jupiter,
     PlanetDay::State::AlwaysUp, "keine dunkle Nacht"},
    {"Polarnacht, Saturn nur durch die Strahlenbrechung ueber dem Horizont", 78.0, -15.0, 1, 21, 12, 2023, 12.0,
     Planet::Saturn, PlanetDay::State::Crosses, "unter dem Horizont"},
    {"Polarnacht, Mars nie sichtbar", 78.0, -15.0, 1, 21, 12, 2023, 12.0, Planet::Mars, PlanetDay::State::NeverUp,
     "nicht zu sehen, zu nah an der Sonne"},
    {"Polarnacht, Uranus die ganze Nacht", 78.0, -15.0, 1, 21, 12, 2023, 12.0, Planet::Uranus,
     PlanetDay::State::AlwaysUp, "die ganze Nacht"},
};

}

TEST(PlanetTable, DayStatesAndVerdictsOfTheNight)
{
    for (const VerdictCase &c : Cases) {
        // Observer takes the longitude first, the reverse of the order in the case rows; swapped
        // numbers would still compile.
        const PlanetTable table =
            ComputePlanetTable(Observer{c.Longitude, c.Latitude}, c.Day, c.Month, c.Year, c.Hours, c.Zone);
        // A failure here leaves the whole test, so no later case runs, whereas the EXPECT checks
        // below report and go on.
        ASSERT_TRUE(table.InModelYears) << c.Name;
        // The planet's enum value is its index, so Rows must keep the order of the enumerators.
        const PlanetRow &row = table.Rows[std::size_t(c.Body)];
        EXPECT_EQ(row.Day.DayState, c.DayState) << c.Name;
        EXPECT_EQ(VerdictText(row.Night, InterfaceLanguage::German), c.Verdict) << c.Name;
        // A body that stays on one side of the horizon neither rises nor sets, so both must test
        // false. For Crosses nothing is asked of them.
        if (c.DayState != PlanetDay::State::Crosses) {
            EXPECT_FALSE(row.Day.Rising) << c.Name;
            EXPECT_FALSE(row.Day.Setting) << c.Name;
        }
    }
}

TEST(PlanetTable, EveryDateOfTheTheorysYearsIsComputed)
{
    // The local calendar date decides, not the UTC one. At the 23.5 hours used below, 31 December
    // 3000 in zone -12 is already 11:30 UTC on 1 January 3001 and still counts as inside.
    const struct { const char *Name; int Day, Month, Year; double Zone; bool Inside; } cases[] = {
        {"vor dem Jahr 1000", 31, 12, 999, 1.0, false}, {"erster Tag", 1, 1, 1000, 1.0, true},
        {"erster Tag, Zone +14", 1, 1, 1000, 14.0, true}, {"Ende 2999", 31, 12, 2999, 1.0, true},
        {"Jahr 3000", 15, 6, 3000, 1.0, true},          {"letzter Tag, Zone -12", 31, 12, 3000, -12.0, true},
        {"nach dem Jahr 3000", 1, 1, 3001, 1.0, false}, {"Jahr -500", 1, 1, -500, 1.0, false},
        {"heute", 25, 12, 2026, 1.0, true},
    };
    for (const auto &c : cases) {
        const PlanetTable table = ComputePlanetTable(Observer{-16.37, 48.2}, c.Day, c.Month, c.Year, 23.5, c.Zone);
        EXPECT_EQ(table.InModelYears, c.Inside) << c.Name;
        const std::vector<std::string> lines = PlanetTableLines(table, InterfaceLanguage::German);
        // Inside the years there is one heading and two lines per planet; outside them a notice of
        // two lines takes their place.
        EXPECT_EQ(lines.size(), c.Inside ? 1 + 2 * AllPlanets.size() : 2) << c.Name;
        for (const std::string &line : lines)
            EXPECT_LE(CharacterCount(line), 77u) << c.Name << ": " << line;
        const std::string csv = PlanetTableCsv(table, "Wien", InterfaceLanguage::German, ';').Text();
        // The CSV can be asked for outside the years too, but then it must name no planet.
        EXPECT_EQ(csv.find("Merkur") != std::string::npos, c.Inside) << c.Name;
        if (c.Inside) {
            // Real values, not the theory's wild extrapolation.
            EXPECT_GT(table.Rows[2].Place.Distance, 0.3) << c.Name;
            // Both bounds are in astronomical units, as in the table's distance column.
            EXPECT_LT(table.Rows[2].Place.Distance, 2.7) << c.Name;
        }
    }
}

TEST(PlanetTable, DirectionsAreAzimuthsFromNorthWithTheirCompassPoint)
{
    // The word knows eight points, the bracket sixteen, each rounded to the nearest. 67.0 is 1.49
    // steps of 45° and gives Nordosten, but 2.98 steps of 22.5° and gives ONO. 292.5 lies exactly
    // between Westen and Nordwesten and goes up. 359.97 would round to 360.0 and must come out as
    // 0.0.
    const struct { double Azimuth; const char *Word, *German, *English; } cases[] = {
        {0.0, "Norden", "0.0° (N)", "0.0° (N)"},
        {44.0, "Nordosten", "44.0° (NO)", "44.0° (NE)"},
        {67.0, "Nordosten", "67.0° (ONO)", "67.0° (ENE)"},
        {90.0, "Osten", "90.0° (O)", "90.0° (E)"},
        {178.96, "Süden", "179.0° (S)", "179.0° (S)"},
        {230.0, "Südwesten", "230.0° (SW)", "230.0° (SW)"},
        {250.4, "Westen", "250.4° (WSW)", "250.4° (WSW)"},
        {258.9, "Westen", "258.9° (W)", "258.9° (W)"},
        {292.5, "Nordwesten", "292.5° (WNW)", "292.5° (WNW)"},
        {359.97, "Norden", "0.0° (N)", "0.0° (N)"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(CompassWord(c.Azimuth, InterfaceLanguage::German), c.Word) << c.Azimuth;
        EXPECT_EQ(CompassDirectionText(c.Azimuth, InterfaceLanguage::German), c.German) << c.Azimuth;
        EXPECT_EQ(CompassDirectionText(c.Azimuth, InterfaceLanguage::English), c.English) << c.Azimuth;
    }
    EXPECT_EQ(CompassWord(135.0, InterfaceLanguage::English), "southeast");
    // The sky charts' tooltips keep their directions from south.
    EXPECT_EQ(PlanetDirectionText(44.0, InterfaceLanguage::German), "136.00° Ost ");
    // 230 from north is 230 - 180 = 50 past south to the west; 44 above is 180 - 44 = 136 on the
    // east side. "Ost " ends in a blank, which makes it as long as "West".
    EXPECT_EQ(PlanetDirectionText(230.0, InterfaceLanguage::English), "50.00° West");
}

TEST(PlanetTable, EnglishLinesAndCsvOfTheSameTable)
{
    // Line is the start of the planet's row, its name filled up with blanks to eight characters.
    // An empty Verdict means that the wording is not fixed by the case.
    const struct { const char *Name; double Latitude; int Day, Month; Planet Body; const char *Line, *Verdict; } cases[] = {
        {"Venus abends, Wien", 48.2, 1, 3, Planet::Venus, "Venus   ", "in the evening in the west"},
        {"Merkur hinter der Sonne, Wien", 48.2, 1, 3, Planet::Merkur, "Mercury ",
         "not visible, too close to the sun"},
        {"Polartag", 78.0, 21, 6, Planet::Jupiter, "Jupiter ", "no dark night"},
        {"Polarnacht", 78.0, 21, 12, Planet::Neptun, "Neptune ", ""},
        {"Mars bis 2 Uhr", 48.2, 1, 3, Planet::Mars, "Mars    ", "until 02:00 in the northwest"},
    };
    for (const auto &c : cases) {
        const PlanetTable table = ComputePlanetTable(Observer{-16.37, c.Latitude}, c.Day, c.Month, 2023, 19.0, 1.0);
        const std::vector<std::string> lines = PlanetTableLines(table, InterfaceLanguage::English);
        ASSERT_EQ(lines.size(), 1 + 2 * AllPlanets.size()) << c.Name;
        EXPECT_EQ(lines[0], "Planet  Direction    Alt.    Rise   Culm.  Set     Mag.  Elongation  Dist./AU") << c.Name;
        const std::size_t row = 1 + 2 * std::size_t(c.Body);
        // Searching backwards from position 0 can match only at the start of the line, so this is
        // a "starts with" test.
        EXPECT_EQ(lines[row].rfind(c.Line, 0), 0u) << c.Name << ": " << lines[row];
        const std::string verdict = VerdictText(table.Rows[std::size_t(c.Body)].Night, InterfaceLanguage::English);
        if (*c.Verdict) {
            EXPECT_EQ(verdict, c.Verdict) << c.Name;
        }
        // This also covers the case without a fixed wording: whatever the verdict is, it must
        // stand below the figures, indented by the width of the name column.
        EXPECT_EQ(lines[row + 1], "        " + verdict) << c.Name;
        const PlanetDay::State state = table.Rows[std::size_t(c.Body)].Day.DayState;
        if (state != PlanetDay::State::Crosses) {
            // Both words are filled up to seven characters. They and "visible " are looked for
            // separately, so the test leaves open what stands between them.
            const char *word = state == PlanetDay::State::AlwaysUp ? "always " : "never  ";
            EXPECT_NE(lines[row].find(std::string(word)), std::string::npos) << c.Name << ": " << lines[row];
            EXPECT_NE(lines[row].find("visible "), std::string::npos) << c.Name << ": " << lines[row];
        }
        const std::string csv = PlanetTableCsv(table, "Vienna", InterfaceLanguage::English, ',').Text();
        // Only the first record is compared, up to its CRLF. The elongation heading is quoted
        // because it contains the comma that separates the cells here.
        EXPECT_EQ(csv.substr(0, csv.find("\r\n")),
                  "Date,Time (UTC+1),Place,Planet,Direction (degrees from north),Altitude (degrees),Rise (UTC+1),"
                  "Culmination (UTC+1),Set (UTC+1),Magnitude (mag),\"Elongation (degrees, east positive)\","
                  "Distance (AU),illuminated,at night")
            << c.Name;
        // The name without its filling blanks: "Mercury " has its first blank at 7, which gives
        // "Mercury". Each Line therefore needs at least one blank.
        const std::string name(c.Line, std::string_view(c.Line).find(' '));
        // The leading CRLF ties the match to the start of a record. Month and day need two digits,
        // so 1 March is "2023-03-01".
        EXPECT_NE(csv.find("\r\n2023-" + std::string(c.Month < 10 ? "0" : "") + std::to_string(c.Month) + "-"
                           + (c.Day < 10 ? "0" : "") + std::to_string(c.Day) + ",19:00,Vienna," + name + ","),
                  std::string::npos)
            << c.Name << csv;
        // The German name must not slip into the English file.
        EXPECT_EQ(csv.find("Merkur"), std::string::npos) << c.Name;
    }
    const PlanetTable outside = ComputePlanetTable(Observer{-16.37, 48.2}, 1, 1, 999, 12.0, 1.0);
    EXPECT_EQ(PlanetTableLines(outside, InterfaceLanguage::English),
              (std::vector<std::string>{"No planets are computed for this date:",
                                        "the planetary theory holds only for the years 1000 to 3000."}));
}

TEST(PlanetTable, VerdictsWithTheHourInBothLanguages)
{
    using enum PlanetNight::Verdict;
    // The nights are filled in by hand as verdict, azimuth and hour, so only the wording is
    // tested, without computing a sky. Hour 0 reads as midnight in both languages after From and
    // Until. AllNightFrom shows no direction and Morning no hour, whatever those fields hold.
    const struct { PlanetNight Night; const char *German, *English; } cases[] = {
        {{AllNightFrom, 80.0, 20}, "die ganze Nacht ab 20 Uhr", "all night from 20:00"},
        {{From, 90.0, 0}, "ab Mitternacht im Osten", "from midnight in the east"},
        {{From, 60.0, 1}, "ab 1 Uhr im Nordosten", "from 01:00 in the northeast"},
        {{Until, 270.0, 3}, "bis 3 Uhr im Westen", "until 03:00 in the west"},
        {{Until, 300.0, 0}, "bis Mitternacht im Nordwesten", "until midnight in the northwest"},
        {{Morning, 100.0, 0}, "morgens im Osten", "in the morning in the east"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(VerdictText(c.Night, InterfaceLanguage::German), c.German);
        EXPECT_EQ(VerdictText(c.Night, InterfaceLanguage::English), c.English);
    }
}
