// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dish/PointingReport.h"

#include "dish/InstallerLines.h"
#include "dish/ReportText.h"

#include "text/DecimalText.h"
#include "text/Phrase.h"

#include <cmath>
#include <cstdio>

namespace {

// Longitudes are west positive here, so the sign picks the word and the number is printed without
// it: latitude 48.2 and longitude -16.37 give "16.37 East, 48.20 North". A longitude of 0 reads as
// East, a latitude of 0 as North.
std::string Coordinates(double latitude, double longitude, InterfaceLanguage language)
{
    return DecimalText(std::fabs(longitude), 2)
        + (longitude > 0 ? Phrase(language, " West, ", " West, ") : Phrase(language, " Ost, ", " East, "))
        + DecimalText(std::fabs(latitude), 2)
        + (latitude < 0 ? Phrase(language, " Süd", " South") : Phrase(language, " Nord", " North"));
}

// Letters of a name column, so that every "=" of the report stands in one
// column: German names reach 15 letters ("Kompassrichtung"), English ones 20
// ("Magnetic declination").
std::size_t NameColumn(InterfaceLanguage language)
{
    // Two more than the longest name, which leaves at least two blanks before the "=". A new name
    // longer than the column would push its own "=" out of line, so this number has to grow with
    // it.
    return language == InterfaceLanguage::English ? 22 : 17;
}

std::string Field(const std::string &name, const std::string &value, InterfaceLanguage language)
{
    return ReportField(name, value, NameColumn(language));
}

// East positive, the opposite of the longitudes: -3.5 becomes "3.50° West", and 0 reads as East.
std::string DeclinationText(double declination, InterfaceLanguage language)
{
    return DecimalText(std::fabs(declination), 2)
        + (declination < 0 ? Phrase(language, "° West", "° West") : Phrase(language, "° Ost", "° East"));
}

}

// The pointing is kept by reference and read anew by each text, so it must outlive the report; a
// temporary passed here would dangle. The two names are copied.
PointingReport::PointingReport(const DishPointing &pointing, const std::string &satelliteName,
                               const std::string &placeName, InterfaceLanguage language)
    : Pointing(pointing), SatelliteName(satelliteName), PlaceName(placeName), Language(language)
{
}

std::string PointingReport::Say(const char *german, const char *english) const
{
    return Phrase(Language, german, english);
}

std::string PointingReport::Line(const std::string &name, const std::string &value) const
{
    return Field(name, value, Language);
}

// For the title and the CSV, where the name replaces the position. Lines() shows both instead,
// because there the position is a value of its own.
std::string PointingReport::SatelliteText() const
{
    return SatelliteName.empty() ? EastWestDegrees(Pointing.Request().SatelliteLongitude, 1, Language) : SatelliteName;
}

std::string PointingReport::PlaceText() const
{
    const DishPointingRequest &request = Pointing.Request();
    return PlaceName.empty() ? Coordinates(request.Latitude, request.Longitude, Language) : PlaceName;
}

std::string PointingReport::Title() const
{
    return Phrase(Language, "Antennenausrichtung für ", "Dish pointing for ") + SatelliteText()
        + Phrase(Language, " in ", " at ") + PlaceText();
}

// The values that make sense for a visible satellite only; Lines() calls this after its visibility
// check. The declination and compass lines appear in each of the three cases below, so the report
// keeps its shape when the magnetic model gives nothing.
std::vector<std::string> PointingReport::PointingLines() const
{
    const DishPointingRequest &request = Pointing.Request();
    const SatelliteView &view = Pointing.Satellite();
    const std::string date = DateText(request.Day, request.Month, request.Year);
    std::vector<std::string> lines{
        Line(Say("Richtung", "Direction"), EastWestDegrees(view.AzimuthFromSouth, 2, Language)
                                               + Say(" (von Süden)", " (from south)")),
        Line(Say("Azimut", "Azimuth"),
             AzimuthText(Pointing.Azimuth(), 2) + Say("° (von geographisch Nord über Ost)", "° (from true north through east)")),
    };
    const std::string declinationName = Say("Missweisung", "Magnetic declination");
    const std::string compassName = Say("Kompassrichtung", "Compass heading");
    // The compass direction is dereferenced without a check of its own, which relies on it having
    // a value whenever the declination has one. Csv() relies on the same.
    if (const auto declination = Pointing.Declination()) {
        lines.push_back(Line(declinationName, DeclinationText(*declination, Language) + " (WMM2025, " + date + ")"));
        lines.push_back(Line(compassName, AzimuthText(*Pointing.CompassDirection(), 2)
                                              + Say("° (magnetisch Nord)", "° (magnetic north)")));
    } else if (!Pointing.ModelRead()) {
        // No declination has two causes, told apart by ModelRead(): here the model could not be
        // loaded, in the last branch it was read but gives no value for the date of the request.
        lines.push_back(Line(declinationName, Say("nicht bekannt (Magnetfeldmodell nicht gelesen)",
                                                  "unknown (magnetic model not read)")));
        lines.push_back(Line(compassName, Say("nicht bekannt", "unknown")));
    } else {
        lines.push_back(Line(declinationName, Say("Das Magnetfeldmodell WMM2025 gilt nicht für den ",
                                                  "The magnetic model WMM2025 does not cover ")
                                                  + date));
        lines.push_back(Line(compassName, Say("nicht bekannt", "unknown")));
    }
    lines.push_back(Line(Say("Höhe", "Elevation"), DecimalText(view.Elevation, 2) + "°"));
    // With an offset of 0 the line is left out; the CSV writes the mount elevation in any case.
    if (request.Offset > 0)
        lines.push_back(Line(Say("Halterungshöhe", "Mount elevation"),
                             DecimalText(Pointing.MountElevation(), 2) + Say("° (Offsetwinkel ", "° (offset angle ")
                                 + DecimalText(request.Offset, 1) + "°)"));
    // Size and sense in words; the CSV gives the same angle as a signed number.
    lines.push_back(Line(Say("Feeddrehung", "Feed skew"),
                         FeedRotationText(Pointing.FeedRotation(), Language)));
    lines.push_back(Line(Say("Entfernung", "Distance"), DecimalText(view.Distance, 0)
                                                            + Say(" km, Signallaufzeit ", " km, signal delay ")
                                                            + DecimalText(Pointing.SignalDelay(), 1) + " ms"));
    return lines;
}

std::vector<std::string> PointingReport::ObstacleLines() const
{
    // One sentence broken by hand into lines, in both languages at the same place, so a change of
    // wording has to keep both halves short.
    std::vector<std::string> lines{
        Say("  Freie Sicht: ein Hindernis in Richtung des Satelliten darf höchstens",
            "  Clear view: an obstacle towards the satellite may rise at most"),
        Say("  so hoch über die Antenne ragen (bis zum unteren Rand der Keule):",
            "  this high above the dish (up to the lower edge of the beam):")};
    for (const ObstacleClearance &clearance : Pointing.Clearances()) {
        // Width 4 aligns the distances on the right: 25 becomes "  25 m" and 100 becomes " 100 m".
        // A number too long for the buffer would be cut off, not written past its end.
        char distance[16];
        std::snprintf(distance, sizeof distance, "%4.0f m", clearance.Distance);
        // A clearance without a height means that the beam's lower edge leaves no room at that
        // distance, so words stand in place of a number.
        lines.push_back(Say("    in ", "    at ") + std::string(distance) + Say(" Entfernung: ", " distance: ")
                        + (clearance.Height ? DecimalText(*clearance.Height, 2) + " m"
                                            : Say("jedes Hindernis stört (Satellit zu tief)",
                                                  "any obstacle blocks (satellite too low)")));
    }
    return lines;
}

std::vector<std::string> PointingReport::SeasonLines() const
{
    const DishPointingRequest &request = Pointing.Request();
    std::vector<std::string> lines{Say("  Sonnenstörungen ", "  Sun outages ") + std::to_string(request.Year) + ":"};
    // An empty list still gets a line below the heading, so that "no outages" is not mistaken for
    // a missing result. The loop after it then adds nothing.
    if (Pointing.OutageSeasons().empty())
        lines.push_back(Say("    keine", "    none"));
    // The number of days picks singular or plural: 1 gives "(1 day)", 5 gives "(5 days)".
    for (const OutageSeason &season : Pointing.OutageSeasons())
        lines.push_back("    " + DateText(season.First.Day, season.First.Month, season.First.Year) + Say(" bis ", " to ")
                        + DateText(season.Last.Day, season.Last.Month, season.Last.Year) + " ("
                        + std::to_string(season.Days) + (season.Days == 1 ? Say(" Tag)", " day)") : Say(" Tage)", " days)")));
    return lines;
}

// Puts the report together from its parts in reading order: place and satellite, pointing values,
// beam width, obstacles, outages, installer lines. The title is not among them; a caller asks for
// it separately.
std::vector<std::string> PointingReport::Lines() const
{
    const DishPointingRequest &request = Pointing.Request();
    const SatelliteView &view = Pointing.Satellite();
    std::vector<std::string> lines{
        Line(Say("Ort", "Place"),
             (PlaceName.empty() ? "" : PlaceName + ", ") + Coordinates(request.Latitude, request.Longitude, Language)),
        Line(Say("Satellit", "Satellite"), (SatelliteName.empty() ? "" : SatelliteName + ", ")
                                               + EastWestDegrees(request.SatelliteLongitude, 1, Language)),
    };
    // Below the horizon the report ends after this third line, since directions, clearances and
    // outages would be of no use. The elevation is printed to show by how much the satellite is
    // too low.
    if (!view.Visible) {
        lines.push_back(Say("  Satellit ist nicht sichtbar (Höhe ", "  Satellite is not visible (elevation ")
                        + DecimalText(view.Elevation, 2) + "°)");
        return lines;
    }
    for (const std::string &line : PointingLines())
        lines.push_back(line);
    lines.push_back(Line(Say("Keulenbreite", "Beam width"), DecimalText(request.Dish.Width(), 2) + "° ("
                                             + DecimalText(request.Dish.Diameter, 0) + " cm, "
                                             + DecimalText(request.Dish.Frequency, 1) + " GHz)"));
    // A line holding one blank separates the sections, as in PointingHorizonLines.
    lines.push_back(" ");
    for (const std::string &line : ObstacleLines())
        lines.push_back(line);
    lines.push_back(" ");
    for (const std::string &line : SeasonLines())
        lines.push_back(line);
    // Appended without a separator from here, directly after the outage seasons.
    for (const std::string &line : InstallerLines(Pointing, Language))
        lines.push_back(line);
    return lines;
}

// Unlike Lines(), this does not stop for an invisible satellite: all rows are written and the
// "Visible" row tells the reader how to take them. Numbers keep their sign, and the unit column
// says which direction is positive.
CsvWriter PointingReport::Csv(char separator) const
{
    const DishPointingRequest &request = Pointing.Request();
    const SatelliteView &view = Pointing.Satellite();
    CsvWriter csv(separator);
    // Has to be added first, as it names the three columns that each row below fills.
    csv.AddRow({Say("Größe", "Quantity"), Say("Wert", "Value"), Say("Einheit", "Unit")});
    csv.AddRow({Say("Ort", "Place"), PlaceText(), ""});
    csv.AddRow({Say("Breite", "Latitude"), DecimalText(request.Latitude, 4), Say("° (Nord positiv)", "° (north positive)")});
    // Negated, because the request counts west positive and the table east positive: -16.37 is
    // written as 16.3700. The satellite's position is turned the same way.
    csv.AddRow({Say("Länge", "Longitude"), DecimalText(-request.Longitude, 4), Say("° (Ost positiv)", "° (east positive)")});
    csv.AddRow({Say("Satellit", "Satellite"), SatelliteText(), ""});
    csv.AddRow({Say("Position", "Position"), DecimalText(-request.SatelliteLongitude, 2),
                Say("° (Ost positiv)", "° (east positive)")});
    csv.AddRow({Say("Sichtbar", "Visible"), view.Visible ? Say("ja", "yes") : Say("nein", "no"), ""});
    // Not negated, in contrast to the longitudes: west stays positive, as the unit text says.
    csv.AddRow({Say("Richtung", "Direction"), DecimalText(view.AzimuthFromSouth, 2),
                Say("° von Süden (West positiv)", "° from south (west positive)")});
    csv.AddRow({Say("Azimut", "Azimuth"), AzimuthText(Pointing.Azimuth(), 2), Say("° von geographisch Nord", "° from true north")});
    const auto declination = Pointing.Declination();
    // Without a declination this cell and the compass heading stay empty, but both rows remain, so
    // the set of quantities does not depend on the magnetic model.
    csv.AddRow({Say("Missweisung", "Magnetic declination"), declination ? DecimalText(*declination, 2) : "",
                Say("° (Ost positiv)", "° (east positive)")});
    csv.AddRow({Say("Kompassrichtung", "Compass heading"),
                declination ? AzimuthText(*Pointing.CompassDirection(), 2) : "",
                Say("° von magnetisch Nord", "° from magnetic north")});
    csv.AddRow({Say("Höhe", "Elevation"), DecimalText(view.Elevation, 2), "°"});
    csv.AddRow({Say("Offsetwinkel", "Offset angle"), DecimalText(request.Offset, 1), "°"});
    csv.AddRow({Say("Halterungshöhe", "Mount elevation"), DecimalText(Pointing.MountElevation(), 2), "°"});
    csv.AddRow({Say("Feeddrehung", "Feed skew"), DecimalText(Pointing.FeedRotation(), 2),
                Say("° (im Uhrzeigersinn von hinten positiv)", "° (clockwise from behind positive)")});
    csv.AddRow({Say("Entfernung", "Distance"), DecimalText(view.Distance, 0), "km"});
    csv.AddRow({Say("Signallaufzeit", "Signal delay"), DecimalText(Pointing.SignalDelay(), 1), "ms"});
    csv.AddRow({Say("Keulenbreite", "Beam width"), DecimalText(request.Dish.Width(), 2), "°"});
    // The distance is part of the quantity's name, which keeps the value cell a plain number; it
    // is empty where no obstacle height is allowed.
    for (const ObstacleClearance &clearance : Pointing.Clearances())
        csv.AddRow({Say("Hindernis in ", "Obstacle at ") + DecimalText(clearance.Distance, 0) + " m",
                    clearance.Height ? DecimalText(*clearance.Height, 2) : "", "m"});
    // Two rows for each season, with the same names every time, so a reader must pair them by
    // their order. A year without seasons adds no row.
    for (const OutageSeason &season : Pointing.OutageSeasons()) {
        csv.AddRow({Say("Sonnenstörungen von", "Sun outages from"), IsoDate(season.First), ""});
        csv.AddRow({Say("Sonnenstörungen bis", "Sun outages to"), IsoDate(season.Last), ""});
    }
    // Adds its rows to the table passed in, after all the others.
    AddInstallerRows(Pointing, Language, csv);
    return csv;
}
