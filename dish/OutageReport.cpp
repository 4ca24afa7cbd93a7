// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dish/OutageReport.h"

#include "dish/DecimalText.h"
#include "dish/FeedRotation.h"

#include <cmath>
#include <cstdio>

namespace {

// West-positive degrees as "19.2° Ost".
std::string EastWestDegrees(double angle, int decimals)
{
    return DecimalText(std::fabs(angle), decimals) + (angle < 0 ? "° Ost" : "° West");
}

std::string PlaceText(double latitude, double longitude)
{
    return DecimalText(std::fabs(longitude), 2) + (longitude > 0 ? " West, " : " Ost, ")
        + DecimalText(std::fabs(latitude), 2) + (latitude < 0 ? " Süd" : " Nord");
}

// One decimal, two for the zones of a quarter hour (5.75).
std::string ZoneText(double zone)
{
    const double tenths = std::fabs(zone) * 10;
    const int decimals = std::fabs(tenths - std::round(tenths)) > 1e-6 ? 2 : 1;
    return std::string("UTC ") + (zone < 0 ? "minus " : "plus ") + DecimalText(std::fabs(zone), decimals);
}

std::string TurnWords(double angle)
{
    if (angle > 0)
        return " im Uhrzeigersinn (von hinten gesehen)";
    if (angle < 0)
        return " gegen den Uhrzeigersinn (von hinten gesehen)";
    return "";
}

// Where the sun rises or sets inside the beam, the line says so: its
// start or end is then the sunrise or sunset, its middle the closest
// approach above the horizon.
std::string HorizonWords(const SunOutageDay &day)
{
    if (day.StartsAtSunrise && day.EndsAtSunset)
        return "  ab Sonnenaufgang bis Sonnenuntergang, Mitte über dem Horizont";
    if (day.StartsAtSunrise)
        return "  ab Sonnenaufgang, Mitte über dem Horizont";
    if (day.EndsAtSunset)
        return "  bis Sonnenuntergang, Mitte über dem Horizont";
    return "";
}

std::string DayLine(const SunOutageDay &day)
{
    char date[16];
    std::snprintf(date, sizeof date, "%02d.%02d.%04d", day.Day, day.Month, day.Year);
    return "  " + std::string(date) + "    " + HourText(day.Start) + "     " + HourText(day.Closest) + "     "
        + HourText(day.End) + "     " + DecimalText(day.Separation, 2) + "°" + HorizonWords(day);
}

}

OutageReport::OutageReport(const SunOutageRequest &request, const std::string &satelliteName,
                           const std::string &placeName)
    : Request(request), Search(request), OutageDays(Search.Days()),
      FeedAngle(FeedRotation(request.Latitude, request.Longitude, request.SatelliteLongitude)),
      SatelliteName(satelliteName), PlaceName(placeName)
{
}

std::string OutageReport::Title() const
{
    const std::string satellite =
        SatelliteName.empty() ? EastWestDegrees(Request.SatelliteLongitude, 1) : SatelliteName;
    const std::string place = PlaceName.empty() ? PlaceText(Request.Latitude, Request.Longitude) : PlaceName;
    return "Sonnenstörungen für " + satellite + " in " + place + " " + std::to_string(Request.Year);
}

std::vector<std::string> OutageReport::HeaderLines() const
{
    const SatelliteView &view = Search.Satellite();
    std::string satellite = "  Satellit     = " + (SatelliteName.empty() ? "" : SatelliteName + ", ")
        + EastWestDegrees(view.Longitude, 1);
    if (view.Visible)
        satellite += ", Richtung " + EastWestDegrees(view.AzimuthFromSouth, 2) + ", Höhe "
            + DecimalText(view.Elevation, 2) + "°";
    return {
        satellite,
        "  Ort          = " + (PlaceName.empty() ? "" : PlaceName + ", ")
            + PlaceText(Request.Latitude, Request.Longitude) + ", " + ZoneText(Request.Zone),
        "  Feeddrehung  = " + DecimalText(FeedAngle, 2) + "°" + TurnWords(FeedAngle),
        "  Keulenbreite = " + DecimalText(Request.Dish.Width(), 2) + "° (" + DecimalText(Request.Dish.Diameter, 0)
            + " cm, " + DecimalText(Request.Dish.Frequency, 1) + " GHz), Sonne näher als "
            + DecimalText(Search.Limit(), 2) + "°",
        "  Datum         Beginn    Mitte     Ende      Abstand",
    };
}

std::vector<std::string> OutageReport::DayLines() const
{
    if (!Search.Satellite().Visible)
        return {"  Satellit ist nicht sichtbar"};
    if (OutageDays.empty())
        return {"  Keine Sonnenstörungen in diesem Jahr"};
    std::vector<std::string> lines;
    for (const SunOutageDay &day : OutageDays)
        lines.push_back(DayLine(day));
    return lines;
}
