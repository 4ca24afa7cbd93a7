// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dish/PointingReport.h"

#include "dish/DecimalText.h"

#include <cmath>
#include <cstdio>

namespace {

// West-positive degrees as "19.2° Ost".
std::string EastWestDegrees(double angle, int decimals)
{
    return DecimalText(std::fabs(angle), decimals) + (angle < 0 ? "° Ost" : "° West");
}

std::string Coordinates(double latitude, double longitude)
{
    return DecimalText(std::fabs(longitude), 2) + (longitude > 0 ? " West, " : " Ost, ")
        + DecimalText(std::fabs(latitude), 2) + (latitude < 0 ? " Süd" : " Nord");
}

std::string TurnWords(double angle)
{
    if (angle > 0)
        return " im Uhrzeigersinn, von hinten gesehen";
    if (angle < 0)
        return " gegen den Uhrzeigersinn, von hinten gesehen";
    return "";
}

std::string DateText(int day, int month, int year)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", day, month, year);
    return text;
}

std::string IsoDate(const SunOutageDay &day)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", day.Year, day.Month, day.Day);
    return text;
}

std::string Field(const std::string &name, const std::string &value)
{
    std::string line = "  " + name;
    // Names are ASCII but for "ö" and "ü" (two bytes each): pad by letters.
    std::size_t letters = 0;
    for (const char c : name)
        letters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    line.append(letters < 17 ? 17 - letters : 1, ' ');
    return line + "= " + value;
}

std::string DeclinationText(double declination)
{
    return DecimalText(std::fabs(declination), 2) + (declination < 0 ? "° West" : "° Ost");
}

}

PointingReport::PointingReport(const DishPointing &pointing, const std::string &satelliteName,
                               const std::string &placeName)
    : Pointing(pointing), SatelliteName(satelliteName), PlaceName(placeName)
{
}

std::string PointingReport::SatelliteText() const
{
    return SatelliteName.empty() ? EastWestDegrees(Pointing.Request().SatelliteLongitude, 1) : SatelliteName;
}

std::string PointingReport::PlaceText() const
{
    const DishPointingRequest &request = Pointing.Request();
    return PlaceName.empty() ? Coordinates(request.Latitude, request.Longitude) : PlaceName;
}

std::string PointingReport::Title() const
{
    return "Antennenausrichtung für " + SatelliteText() + " in " + PlaceText();
}

std::vector<std::string> PointingReport::PointingLines() const
{
    const DishPointingRequest &request = Pointing.Request();
    const SatelliteView &view = Pointing.Satellite();
    const std::string date = DateText(request.Day, request.Month, request.Year);
    std::vector<std::string> lines{
        Field("Richtung", EastWestDegrees(view.AzimuthFromSouth, 2) + " (von Süden)"),
        Field("Azimut", AzimuthText(Pointing.Azimuth(), 2) + "° (von geographisch Nord über Ost)"),
    };
    if (const auto declination = Pointing.Declination()) {
        lines.push_back(Field("Missweisung", DeclinationText(*declination) + " (WMM2025, " + date + ")"));
        lines.push_back(Field("Kompassrichtung", AzimuthText(*Pointing.CompassDirection(), 2) + "° (magnetisch Nord)"));
    } else if (!Pointing.ModelRead()) {
        lines.push_back(Field("Missweisung", "nicht bekannt (Magnetfeldmodell nicht gelesen)"));
        lines.push_back(Field("Kompassrichtung", "nicht bekannt"));
    } else {
        lines.push_back(Field("Missweisung", "Das Magnetfeldmodell WMM2025 gilt nicht für den " + date));
        lines.push_back(Field("Kompassrichtung", "nicht bekannt"));
    }
    lines.push_back(Field("Höhe", DecimalText(view.Elevation, 2) + "°"));
    if (request.Offset > 0)
        lines.push_back(Field("Halterungshöhe", DecimalText(Pointing.MountElevation(), 2) + "° (Offsetwinkel "
                                                               + DecimalText(request.Offset, 1) + "°)"));
    lines.push_back(Field("Feeddrehung", DecimalText(Pointing.FeedRotation(), 2) + "°" + TurnWords(Pointing.FeedRotation())));
    lines.push_back(Field("Entfernung", DecimalText(view.Distance, 0) + " km, Signallaufzeit "
                                            + DecimalText(Pointing.SignalDelay(), 1) + " ms"));
    return lines;
}

std::vector<std::string> PointingReport::ObstacleLines() const
{
    std::vector<std::string> lines{"  Freie Sicht: ein Hindernis in Richtung des Satelliten darf höchstens",
                                   "  so hoch über die Antenne ragen (bis zum unteren Rand der Keule):"};
    for (const ObstacleClearance &clearance : Pointing.Clearances()) {
        char distance[16];
        std::snprintf(distance, sizeof distance, "%4.0f m", clearance.Distance);
        lines.push_back("    in " + std::string(distance) + " Entfernung: "
                        + (clearance.Height ? DecimalText(*clearance.Height, 2) + " m"
                                            : std::string("jedes Hindernis stört (Satellit zu tief)")));
    }
    return lines;
}

std::vector<std::string> PointingReport::SeasonLines() const
{
    const DishPointingRequest &request = Pointing.Request();
    std::vector<std::string> lines{"  Sonnenstörungen " + std::to_string(request.Year) + ":"};
    if (Pointing.OutageSeasons().empty())
        lines.push_back("    keine");
    for (const OutageSeason &season : Pointing.OutageSeasons())
        lines.push_back("    " + DateText(season.First.Day, season.First.Month, season.First.Year) + " bis "
                        + DateText(season.Last.Day, season.Last.Month, season.Last.Year) + " ("
                        + std::to_string(season.Days) + (season.Days == 1 ? " Tag)" : " Tage)"));
    return lines;
}

std::vector<std::string> PointingReport::Lines() const
{
    const DishPointingRequest &request = Pointing.Request();
    const SatelliteView &view = Pointing.Satellite();
    std::vector<std::string> lines{
        Field("Ort", (PlaceName.empty() ? "" : PlaceName + ", ") + Coordinates(request.Latitude, request.Longitude)),
        Field("Satellit", (SatelliteName.empty() ? "" : SatelliteName + ", ")
                              + EastWestDegrees(request.SatelliteLongitude, 1)),
    };
    if (!view.Visible) {
        lines.push_back("  Satellit ist nicht sichtbar (Höhe " + DecimalText(view.Elevation, 2) + "°)");
        return lines;
    }
    for (const std::string &line : PointingLines())
        lines.push_back(line);
    lines.push_back(Field("Keulenbreite", DecimalText(request.Dish.Width(), 2) + "° ("
                                              + DecimalText(request.Dish.Diameter, 0) + " cm, "
                                              + DecimalText(request.Dish.Frequency, 1) + " GHz)"));
    lines.push_back(" ");
    for (const std::string &line : ObstacleLines())
        lines.push_back(line);
    lines.push_back(" ");
    for (const std::string &line : SeasonLines())
        lines.push_back(line);
    return lines;
}

CsvWriter PointingReport::Csv() const
{
    const DishPointingRequest &request = Pointing.Request();
    const SatelliteView &view = Pointing.Satellite();
    CsvWriter csv;
    csv.AddRow({"Größe", "Wert", "Einheit"});
    csv.AddRow({"Ort", PlaceText(), ""});
    csv.AddRow({"Breite", DecimalText(request.Latitude, 4), "° (Nord positiv)"});
    csv.AddRow({"Länge", DecimalText(-request.Longitude, 4), "° (Ost positiv)"});
    csv.AddRow({"Satellit", SatelliteText(), ""});
    csv.AddRow({"Position", DecimalText(-request.SatelliteLongitude, 2), "° (Ost positiv)"});
    csv.AddRow({"Sichtbar", view.Visible ? "ja" : "nein", ""});
    csv.AddRow({"Richtung", DecimalText(view.AzimuthFromSouth, 2), "° von Süden (West positiv)"});
    csv.AddRow({"Azimut", AzimuthText(Pointing.Azimuth(), 2), "° von geographisch Nord"});
    const auto declination = Pointing.Declination();
    csv.AddRow({"Missweisung", declination ? DecimalText(*declination, 2) : "", "° (Ost positiv)"});
    csv.AddRow({"Kompassrichtung", declination ? AzimuthText(*Pointing.CompassDirection(), 2) : "",
                "° von magnetisch Nord"});
    csv.AddRow({"Höhe", DecimalText(view.Elevation, 2), "°"});
    csv.AddRow({"Offsetwinkel", DecimalText(request.Offset, 1), "°"});
    csv.AddRow({"Halterungshöhe", DecimalText(Pointing.MountElevation(), 2), "°"});
    csv.AddRow({"Feeddrehung", DecimalText(Pointing.FeedRotation(), 2), "° (im Uhrzeigersinn von hinten positiv)"});
    csv.AddRow({"Entfernung", DecimalText(view.Distance, 0), "km"});
    csv.AddRow({"Signallaufzeit", DecimalText(Pointing.SignalDelay(), 1), "ms"});
    csv.AddRow({"Keulenbreite", DecimalText(request.Dish.Width(), 2), "°"});
    for (const ObstacleClearance &clearance : Pointing.Clearances())
        csv.AddRow({"Hindernis in " + DecimalText(clearance.Distance, 0) + " m",
                    clearance.Height ? DecimalText(*clearance.Height, 2) : "", "m"});
    for (const OutageSeason &season : Pointing.OutageSeasons()) {
        csv.AddRow({"Sonnenstörungen von", IsoDate(season.First), ""});
        csv.AddRow({"Sonnenstörungen bis", IsoDate(season.Last), ""});
    }
    return csv;
}
