// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dish/DishPointing.h"
#include "dish/OutageCsv.h"
#include "dish/OutageReport.h"
#include "dish/PointingReport.h"
#include "dish/RiseListCsv.h"
#include "dish/SatelliteCsv.h"
#include "orbits/SatelliteListUpdate.h"
#include "dish/WorldMagneticModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr InterfaceLanguage English = InterfaceLanguage::English;

// The model's language affects only its message about a failed read. It is German here, so the
// English phrases for magnetic declination that the cases expect have to come from the report
// itself.
const WorldMagneticModel &Model()
{
    static const WorldMagneticModel model(std::string(std::getenv("ORTOLAN_SOURCE_DIR")) + "/data", InterfaceLanguage::German);
    return model;
}

SunOutageRequest OutageInVienna(double satelliteLongitude)
{
    SunOutageRequest request;
    request.Latitude = 48.2;
    request.Longitude = -16.37;
    request.Zone = 1;
    request.SatelliteLongitude = satelliteLongitude;
    request.Year = 2024;
    return request;
}

// The offset is set so that the report holds its mount elevation line. The year is left to the
// caller, to get a date inside (2026) or outside (2031) the model's years.
DishPointingRequest PointingInVienna(double satelliteLongitude, int year)
{
    DishPointingRequest request;
    request.Latitude = 48.2;
    request.Longitude = -16.37;
    request.Zone = 1;
    request.SatelliteLongitude = satelliteLongitude;
    request.Day = 1;
    request.Month = 7;
    request.Year = year;
    request.Offset = 25;
    return request;
}

// Collects everything the pointing report can write: the title first, then the lines, and the CSV
// text as one string at the end. A case below relies on the CSV being last.
std::vector<std::string> PointingLines(double satelliteLongitude, int year)
{
    const DishPointing pointing(PointingInVienna(satelliteLongitude, year), Model());
    const PointingReport report(pointing, "Astra 1KR", "Wien", English);
    std::vector<std::string> lines{report.Title()};
    for (const std::string &line : report.Lines())
        lines.push_back(line);
    lines.push_back(report.Csv(',').Text());
    return lines;
}

// Turns a row into the list type that the cases return, so cells and report lines go through the
// same checks.
std::vector<std::string> Cells(const CsvWriter::Row &row)
{
    return {row.begin(), row.end()};
}

// One set of English texts with the phrases to be found in it. Texts is a function, so building
// the table computes no report and reads no model; that happens when the test of the case runs.
// Name becomes part of the test's name and may hold only letters, digits and underscores.
struct EnglishCase
{
    const char *Name;
    std::function<std::vector<std::string>()> Texts;
    // A phrase has to equal a whole text. One that ends in "-" only has to begin it, which leaves
    // the number after a minus sign open.
    std::vector<std::string> Expected; // texts that the English output holds
};

// The table is a local static, built at the first call. It is needed before any test runs, as its
// size sets the number of tests.
const std::vector<EnglishCase> &Cases()
{
    static const std::vector<EnglishCase> cases{
        {"OutageTitleAndHeader",
         [] {
             const OutageReport report(OutageInVienna(-19.2), "Astra 1KR", "Wien", English);
             std::vector<std::string> lines{report.Title()};
             for (const std::string &line : report.HeaderLines())
                 lines.push_back(line);
             return lines;
         },
         {"Sun outages for Astra 1KR at Wien 2024",
          "  Satellite    = Astra 1KR, 19.2° East, direction 3.79° East, elevation 34.60°",
          "  Place        = Wien, 16.37 East, 48.20 North, UTC plus 1.0",
          "  Feed skew    = 2.55° anticlockwise (seen from behind)",
          "  Beam width   = 2.99° (60 cm, 11.7 GHz), sun closer than 1.76°",
          "  Date          Start     Middle    End       Separation"}},
        {"OutageOfAHiddenSatellite",
         [] { return OutageReport(OutageInVienna(120), "", "", English).DayLines(); },
         {"  Satellite is not visible"}},
        {"OutageTitleWithoutNames",
         [] { return std::vector<std::string>{OutageReport(OutageInVienna(-19.2), "", "", English).Title()}; },
         {"Sun outages for 19.2° East at 16.37 East, 48.20 North 2024"}},
        {"PointingLinesAndCsv",
         [] { return PointingLines(-19.2, 2026); },
         {"Dish pointing for Astra 1KR at Wien",
          "  Place                 = Wien, 16.37 East, 48.20 North",
          "  Satellite             = Astra 1KR, 19.2° East",
          "  Direction             = 3.79° East (from south)",
          "  Azimuth               = 176.21° (from true north through east)",
          "  Magnetic declination  = 5.34° East (WMM2025, 01.07.2026)",
          "  Compass heading       = 170.86° (magnetic north)",
          "  Elevation             = 34.60°",
          "  Mount elevation       = 9.60° (offset angle 25.0°)",
          "  Feed skew             = 2.55° anticlockwise, seen from behind",
          "  Distance              = 38281 km, signal delay 127.7 ms",
          "  Beam width            = 2.99° (60 cm, 11.7 GHz)",
          "    at    5 m distance: 3.26 m",
          "  Sun outages 2026:"}},
        {"PointingOutsideTheModelsYears",
         [] { return PointingLines(-19.2, 2031); },
         {"  Magnetic declination  = The magnetic model WMM2025 does not cover 01.07.2031",
          "  Compass heading       = unknown"}},
        {"PointingOfAHiddenSatellite",
         [] {
             std::vector<std::string> lines = PointingLines(120, 2026);
             // Empties the CSV text, the last entry, so that this case checks only the title and
             // the report lines.
             lines.back().clear();
             return lines;
         },
         {"  Satellite is not visible (elevation -"}},
        {"CsvHeaders",
         [] {
             // The three headers are joined into one list. A phrase counts as found whichever of
             // them holds it, so "Start (UTC+1)" is not tied to the outage header.
             std::vector<std::string> cells = Cells(SatelliteCsv::Header(English));
             for (const std::string &cell : Cells(OutageCsv::Header(1, English)))
                 cells.push_back(cell);
             for (const std::string &cell : Cells(RiseListCsv::Header(1, English)))
                 cells.push_back(cell);
             return cells;
         },
         {"Position east/west", "Direction (°)", "Elevation (°)", "Distance (km)", "Start (UTC+1)",
          "Closest approach (UTC+1)", "Smallest separation (°)", "Weekday", "Moonrise (UTC+1)", "Sunset (UTC+1)",
          "Morning twilight (UTC+1)", "Evening twilight (UTC+1)"}},
        {"SatelliteCsvRowOfAnEasternSatellite",
         [] { return Cells(SatelliteCsv::Row("Astra", SatelliteView::Compute(48.2, -16.37, -19.2), English)); },
         {"East"}},
        {"RiseListRowWithAlwaysWords",
         [] {
             // Three texts fill seven cells: the moon's stands for rise, set and an empty phase,
             // and each "immer hell" for a pair of sun columns. The weekday "FR" is the same in
             // both languages.
             const auto row = RiseListCsv::Row("21.06.2024 FR immer sichtbar   immer hell    immer hell", English);
             // A refused line gives an empty list, so the case fails on its missing phrases
             // instead of reading an empty optional.
             return row ? Cells(*row) : std::vector<std::string>{};
         },
         {"2024-06-21", "FR", "always visible", "always visible", "", "always light"}},
        {"RiseListRowOfAFullMoonSunday",
         [] {
             // Here the weekday and the phase letter have to be translated: "SO" becomes "SU" and
             // "V" becomes "full moon".
             const auto row = RiseListCsv::Row("  23.06.2024 SO    23:10    06:02 V   04:53    21:04    04:09    21:48    ",
                                               English);
             return row ? Cells(*row) : std::vector<std::string>{};
         },
         {"2024-06-23", "SU", "23:10", "06:02", "full moon"}},
        {"SatelliteListSummary",
         [] {
             SatelliteListSummary summary;
             // The other counts keep their zeros. The summary is one string with line breaks, so
             // the expected phrase pins its whole wording and order.
             summary.Read = 9;
             return std::vector<std::string>{SummaryText(summary, English)};
         },
         {"Read: 9 satellites\nKept (in geostationary service): 0\nNew: 0\nMoved by more than 0.5°: 0\n"
          "No longer in the list: 0\nRefused: 0 (wrong checksum 0, wrong format 0)\n"}},
        {"SatelliteListSummaryCountsInTheSingularAndThePlural",
         [] {
             std::vector<std::string> firstLines;
             // Only 1 takes the singular. 21 is there to catch a rule that looks at the last digit
             // alone.
             for (const int read : {0, 1, 2, 21}) {
                 SatelliteListSummary summary;
                 summary.Read = read;
                 const std::string text = SummaryText(summary, English);
                 // Keeps the text up to the first line break, the line with the number read.
                 firstLines.push_back(text.substr(0, text.find('\n')));
             }
             return firstLines;
         },
         {"Read: 0 satellites", "Read: 1 satellite", "Read: 2 satellites", "Read: 21 satellites"}},
        {"MagneticModelMessage",
         [] { return std::vector<std::string>{WorldMagneticModel("/nonexistent", English).Error()}; },
         {"The magnetic model /nonexistent/wmm2025.wmm is missing or not a file."}},
    };
    return cases;
}

// The parameter is an index into Cases(), not the case itself.
class EnglishDishTexts : public testing::TestWithParam<std::size_t>
{
};

// Words of the German texts that an English text never holds.
bool HasGerman(const std::string &text)
{
    // The search is case-sensitive and finds parts of words too, so names passed into the cases
    // must not contain any of these. "Satellit " ends in a space because the English "Satellite"
    // begins with the same letters.
    for (const char *word : {"Ost", "Süd", "Nord", "Höhe", "Satellit ", "Sonne", "Richtung", "Datum", "ä", "ö", "ü",
                             "immer", "Uhrzeigersinn", "Entfernung", "Keule", "nicht", "Magnetfeld"}) {
        if (text.find(word) != std::string::npos)
            return true;
    }
    return false;
}

}

TEST_P(EnglishDishTexts, HoldTheEnglishPhrasesAndNoGermanOnes)
{
    const EnglishCase &c = Cases()[GetParam()];
    const std::vector<std::string> texts = c.Texts();
    for (const std::string &expected : c.Expected) {
        const bool found = std::any_of(texts.begin(), texts.end(), [&](const std::string &text) {
            return text == expected || (expected.back() == '-' && text.rfind(expected, 0) == 0);
        });
        EXPECT_TRUE(found) << expected;
    }
    // Goes through all texts of the case, also those that no expected phrase covers, so a line
    // left in German shows up without being listed.
    for (const std::string &text : texts)
        EXPECT_FALSE(HasGerman(text)) << text;
}

// Range leaves out its end, so the indices run from 0 to size - 1 and a case added to the table
// gets its test without a change here. The names have to differ from each other, since the index
// does not appear in them.
INSTANTIATE_TEST_SUITE_P(Dish, EnglishDishTexts, testing::Range<std::size_t>(0, Cases().size()),
                         [](const testing::TestParamInfo<std::size_t> &info) { return Cases()[info.param].Name; });

// Every "name = value" line of the English pointing report has its "=" in
// one column, the longest name "Magnetic declination" included.
TEST(EnglishDishTexts, PointingNamesEndInOneColumn)
{
    // 2026 gives lines with numbers, 2031 the longer words in their place; the names must line up
    // in both.
    for (const int year : {2026, 2031}) {
        const DishPointing pointing(PointingInVienna(-19.2, year), Model());
        std::set<std::size_t> columns;
        // Lines indented by four spaces, such as the obstacle heights, are not "name = value"
        // lines and are left out.
        for (const std::string &line : PointingReport(pointing, "Astra 1KR", "Wien", English).Lines())
            if (line.rfind("    ", 0) != 0 && line.find(" = ") != std::string::npos)
                columns.insert(line.find(" = "));
        // The search finds the space before "=". Two spaces of indentation and the name padded to
        // 21 characters put it at 23; "Magnetic declination" has 20. One stray line would add a
        // second column to the set.
        EXPECT_EQ(columns, std::set<std::size_t>{23}) << year;
    }
}

TEST(GermanDishTexts, AreTheTextsAsWritten)
{
    constexpr InterfaceLanguage German = InterfaceLanguage::German;
    EXPECT_EQ(SatelliteCsv::Header(German)[2], "Position Ost/West");
    // The optional returned by Row lives to the end of the statement, so its cell can be compared
    // directly.
    EXPECT_EQ(RiseListCsv::Row("21.06.2024 FR immer sichtbar   immer hell    immer hell", German)->at(2),
              "immer sichtbar");
    SatelliteListSummary one;
    one.Read = 1;
    // The 20 characters include the line break, which shows that no plural ending follows
    // "Satellit".
    EXPECT_EQ(SummaryText(one, German).substr(0, 20), "Gelesen: 1 Satellit\n");
    EXPECT_EQ(WorldMagneticModel("/nonexistent", German).Error(),
              "Das Magnetfeldmodell /nonexistent/wmm2025.wmm fehlt oder ist keine Datei.");
}
