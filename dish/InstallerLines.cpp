// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dish/InstallerLines.h"

#include "dish/ReportText.h"
#include "text/DecimalText.h"
#include "text/Phrase.h"

#include <algorithm>
#include <cmath>

namespace {

// The block's "=" column: German names reach 19 letters
// ("Deklinationsversatz"), English ones 20 ("Inclinometer reading"), the
// column of the English report above.
std::size_t NameColumnOf(InterfaceLanguage language)
{
    // Two places beyond the longest name: 19 + 2 = 21 in German, 20 + 2 = 22 in English. A longer
    // name in MountLines needs a larger number here.
    return language == InterfaceLanguage::English ? 22 : 21;
}

// What a printed page holds beside the report's indent.
constexpr std::size_t LineWidth = 72;
// For the sentences of SunLines and OrbitLines; the note in MountLines is set further in, under
// the values.
const std::string Indent = "  ";

std::string Degrees(double value)
{
    return DecimalText(value, 2) + "°";
}

std::string InclinometerText(double reading, InterfaceLanguage language)
{
    // Tests the printed text instead of the number, so that the words agree with the digits shown:
    // 0.004 and -0.004 both print as zero and count as upright, with no stray minus sign.
    if (DecimalText(reading, 2) == "0.00" || DecimalText(reading, 2) == "-0.00")
        return Degrees(0) + Phrase(language, " (senkrecht)", " (upright)");
    // The words carry the sign, so the figure is printed without it: -3.5 becomes "3.50° leaning
    // forward, facing down".
    return Degrees(std::fabs(reading))
        + (reading > 0 ? Phrase(language, " nach hinten geneigt, blickt nach oben", " leaning back, facing up")
                       : Phrase(language, " nach vorn geneigt, blickt nach unten", " leaning forward, facing down"));
}

// Builds the block for the mount, the WGS84 distance and, where there is one, the inclinometer.
// The other blocks are added by InstallerLines.
std::vector<std::string> MountLines(const DishPointing &pointing, InterfaceLanguage language)
{
    const PolarMount mount = pointing.Mount();
    const double satellite = pointing.Request().SatelliteLongitude;
    // The angle is printed even when the mount cannot turn that far; the remark is then added
    // behind it.
    std::string motor = EastWestDegrees(mount.MotorAngle(satellite), 2, language);
    // No limit is passed, so the 75° in the words has to agree with the limit that PolarMount
    // applies by default.
    if (!mount.Reaches(satellite))
        motor += Phrase(language, " (jenseits von 75°)", " (beyond 75°)");
    const GeostationaryRange range = pointing.TrueRange();
    const std::size_t column = NameColumnOf(language);
    std::vector<std::string> lines{
        " ",
        ReportField(Phrase(language, "Motorwinkel (USALS)", "Motor angle (USALS)"), motor, column),
        ReportField(Phrase(language, "Achsenhöhe", "Axis elevation"), Degrees(mount.AxisElevation()), column),
        ReportField(Phrase(language, "Deklinationsversatz", "Declination offset"), Degrees(mount.DeclinationOffset()),
                    column),
        ReportField(Phrase(language, "Entfernung WGS84", "Distance WGS84"),
                    DecimalText(range.Distance, 0) + Phrase(language, " km, Signallaufzeit ", " km, signal delay ")
                        + DecimalText(range.Delay, 1) + " ms",
                    column)};
    // The note explains why two distances in the report differ. Its indent is column + 4, that is
    // 25 blanks in German and 26 in English.
    for (const std::string &line : WrappedLines(
             Phrase(language,
                    "(WGS84-Erdellipsoid und wahrer Bahnradius 42164 km; die Zeile \"Entfernung\" oben rechnet "
                    "mit Erdkugel und Bahn der Satellitenliste)",
                    "(WGS84 ellipsoid and the true orbit radius of 42164 km; the \"Distance\" line above uses the "
                    "satellite list's sphere and orbit)"),
             std::string(column + 4, ' '), LineWidth))
        lines.push_back(line);
    // The test is for the presence of a reading, not its value: a reading of 0 still gives a line,
    // "upright". Without a reading the line is left out, whereas the CSV keeps its row.
    if (const auto reading = pointing.Inclinometer())
        lines.push_back(ReportField(Phrase(language, "Neigungsmesser", "Inclinometer reading"),
                                    InclinometerText(*reading, language), column));
    return lines;
}

// Joins with the same word throughout, so three hours give "a and b and c". An empty list gives an
// empty text, which SunLines avoids by choosing another sentence.
std::string TimesText(const std::vector<double> &hours, InterfaceLanguage language)
{
    std::string text;
    for (std::size_t i = 0; i < hours.size(); ++i)
        text += (i == 0 ? "" : Phrase(language, " und ", " and ")) + HourText(hours[i]);
    return text;
}

std::vector<std::string> SunLines(const DishPointing &pointing, InterfaceLanguage language)
{
    const DishPointingRequest &request = pointing.Request();
    const std::string date = DateText(request.Day, request.Month, request.Year);
    const std::vector<double> &times = pointing.SunInSatelliteAzimuth();
    // Both branches open with the same words and the date; only the empty list leads to "never
    // stands". The sentence is put together whole and wrapped afterwards, since the number of
    // hours and the language change its length.
    const std::string sentence = times.empty()
        ? Phrase(language, "Peilung mit dem Sonnenschatten: am ", "Aiming by the sun's shadow: on ") + date
            + Phrase(language, " steht die Sonne bei Tag nie in der Richtung des Satelliten.",
                     " the sun never stands in the satellite's direction by day.")
        : Phrase(language, "Peilung mit dem Sonnenschatten: am ", "Aiming by the sun's shadow: on ") + date
            + Phrase(language, " steht die Sonne um ", " the sun stands in the satellite's direction at ")
            + TimesText(times, language)
            + Phrase(language, " Uhr in der Richtung des Satelliten; der Schatten eines senkrechten Stabs zeigt dann "
                               "genau vom Satelliten weg.",
                     "; the shadow of a vertical rod then points exactly away from the satellite.");
    std::vector<std::string> lines{" "};
    for (const std::string &line : WrappedLines(sentence, Indent, LineWidth))
        lines.push_back(line);
    // Leaves before the heading is added, so that it never stands without entries beneath it.
    if (pointing.OutageSeasons().empty())
        return lines;
    lines.push_back(Phrase(language, "  Die Antenne zeigt auf die Sonne (größte Annäherung der Sonnenstörung):",
                           "  The dish points at the sun (closest approach of the sun outage):"));
    for (const OutageSeason &season : pointing.OutageSeasons()) {
        // Two members share a name: the season's Closest is a day, and that day's Closest is the
        // hour of the closest approach.
        const SunOutageDay &day = season.Closest;
        lines.push_back("    " + DateText(day.Day, day.Month, day.Year) + " " + HourText(day.Closest)
                        + Phrase(language, " Uhr (Abstand ", " (separation ") + Degrees(day.Separation) + ")");
    }
    return lines;
}

// Returns no lines at all when there is neither a swing nor an element set past the age limit.
// Each part brings its own blank line, so none is left over when a part is missing.
std::vector<std::string> OrbitLines(const DishPointing &pointing, InterfaceLanguage language)
{
    std::vector<std::string> lines;
    const DishPointingRequest &request = pointing.Request();
    if (const auto &swing = pointing.Swing()) {
        // Half the width, because the swing is given as ± about the middle and the beam reaches
        // half its width to either side.
        const double half = request.Dish.Width() / 2;
        // The larger of the two swings decides. With ±0.30° in elevation, ±0.10° in direction and
        // a beam of 0.50°, 0.30 is compared with 0.25 and the text says "more than half the beam
        // width".
        const double larger = std::max(swing->Elevation, swing->Azimuth);
        const std::string sentence =
            Phrase(language, "Der Satellit schwankt täglich um ±", "The satellite swings daily by ±")
            + Degrees(swing->Elevation) + Phrase(language, " in der Höhe und ±", " in elevation and ±")
            + Degrees(swing->Azimuth) + Phrase(language, " in der Richtung; bei ", " in direction; with a ")
            + DecimalText(request.Dish.Diameter, 0) + Phrase(language, " cm Schüssel ist ±", " cm dish ±")
            + Degrees(larger)
            + (larger > half ? Phrase(language, " mehr als die halbe Keulenbreite (", " is more than half the beam width (")
                             : Phrase(language, " weniger als die halbe Keulenbreite (", " is less than half the beam width ("))
            + Degrees(half) + ").";
        lines.push_back(" ");
        for (const std::string &line : WrappedLines(sentence, Indent, LineWidth))
            lines.push_back(line);
    }
    // The presence test must come first, as the age is read through the optional. The limit itself
    // is still accepted: 30 days give no warning, 31 do.
    if (const auto age = pointing.ElementAge(); age && *age > OldElementDays) {
        lines.push_back(" ");
        for (const std::string &line : WrappedLines(
                 Phrase(language, "Die Bahnelemente des Satelliten sind ", "The satellite's element sets are ")
                     + std::to_string(*age)
                     + Phrase(language, " Tage alt: seine Position stimmt womöglich nicht mehr.",
                              " days old: its position may no longer be true."),
                 Indent, LineWidth))
            lines.push_back(line);
    }
    return lines;
}

}

std::vector<std::string> InstallerLines(const DishPointing &pointing, InterfaceLanguage language)
{
    // The mount's block comes first because its names continue the "=" column of the report above;
    // the sentences on sun and orbit follow.
    std::vector<std::string> lines = MountLines(pointing, language);
    for (const std::string &line : SunLines(pointing, language))
        lines.push_back(line);
    for (const std::string &line : OrbitLines(pointing, language))
        lines.push_back(line);
    return lines;
}

void AddInstallerRows(const DishPointing &pointing, InterfaceLanguage language, CsvWriter &csv)
{
    // Binds the language once and turns the phrase into a std::string for the row's cells.
    const auto say = [language](const char *german, const char *english) { return std::string(Phrase(language, german, english)); };
    const PolarMount mount = pointing.Mount();
    const double satellite = pointing.Request().SatelliteLongitude;
    // Numbers keep their sign here, and the unit's text says which direction is positive; the
    // lines put the direction into words instead.
    csv.AddRow({say("Motorwinkel", "Motor angle"), DecimalText(mount.MotorAngle(satellite), 2),
                say("° von Süden (West positiv)", "° from south (west positive)")});
    csv.AddRow({say("Achsenhöhe", "Axis elevation"), DecimalText(mount.AxisElevation(), 2), "°"});
    csv.AddRow({say("Deklinationsversatz", "Declination offset"), DecimalText(mount.DeclinationOffset(), 2), "°"});
    const GeostationaryRange range = pointing.TrueRange();
    csv.AddRow({say("Entfernung WGS84", "Distance WGS84"), DecimalText(range.Distance, 0), "km"});
    csv.AddRow({say("Signallaufzeit WGS84", "Signal delay WGS84"), DecimalText(range.Delay, 1), "ms"});
    const auto reading = pointing.Inclinometer();
    // This row is written even without a reading, with an empty value, so the row itself is there
    // for every dish.
    csv.AddRow({say("Neigungsmesser", "Inclinometer reading"), reading ? DecimalText(*reading, 2) : "",
                say("° (nach hinten geneigt positiv)", "° (leaning back positive)")});
    // One row for each hour, all under the same name; a day without such an hour adds none. A
    // reader must therefore not take the first column as a unique key.
    for (const double hour : pointing.SunInSatelliteAzimuth())
        csv.AddRow({say("Sonne in Satellitenrichtung", "Sun in the satellite's direction"), HourText(hour),
                    say("Ortszeit", "local time")});
    for (const OutageSeason &season : pointing.OutageSeasons())
        csv.AddRow({say("Antenne zeigt auf die Sonne", "Dish points at the sun"),
                    IsoDate(season.Closest) + " " + HourText(season.Closest.Closest), say("Ortszeit", "local time")});
    if (const auto &swing = pointing.Swing()) {
        csv.AddRow({say("Tägliche Schwankung Höhe", "Daily swing elevation"), DecimalText(swing->Elevation, 2), "± °"});
        csv.AddRow({say("Tägliche Schwankung Richtung", "Daily swing direction"), DecimalText(swing->Azimuth, 2), "± °"});
    }
    // The age is written whatever its value; OldElementDays governs only the warning in the lines.
    if (const auto age = pointing.ElementAge())
        csv.AddRow({say("Alter der Bahnelemente", "Age of the element set"), std::to_string(*age),
                    say("Tage", "days")});
}
