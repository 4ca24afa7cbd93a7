// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dish/OutageReport.h"

#include "dish/ReportText.h"

#include "dish/FeedRotation.h"
#include "text/DecimalText.h"
#include "text/Phrase.h"

#include <cmath>
#include <cstdio>

namespace {

std::string PlaceText(double latitude, double longitude, InterfaceLanguage language)
{
    return DecimalText(std::fabs(longitude), 2)
        + (longitude > 0 ? Phrase(language, " West, ", " West, ") : Phrase(language, " Ost, ", " East, "))
        + DecimalText(std::fabs(latitude), 2)
        + (latitude < 0 ? Phrase(language, " Süd", " South") : Phrase(language, " Nord", " North"));
}

// One decimal, two for the zones of a quarter hour (5.75).
std::string ZoneText(double zone, InterfaceLanguage language)
{
    // Checks whether one decimal is enough: 5.5 gives 55 tenths and keeps one, 5.75 gives 57.5,
    // half a tenth off a whole number, and takes two. The tolerance absorbs binary rounding, since
    // a value such as 0.1 is not held exactly.
    const double tenths = std::fabs(zone) * 10;
    const int decimals = std::fabs(tenths - std::round(tenths)) > 1e-6 ? 2 : 1;
    return std::string("UTC ") + (zone < 0 ? Phrase(language, "minus ", "minus ") : Phrase(language, "plus ", "plus "))
        + DecimalText(std::fabs(zone), decimals);
}

// The caller prints the angle as a magnitude, so these words carry its sign: positive is
// clockwise. An angle of exactly 0 gets none.
std::string TurnWords(double angle, InterfaceLanguage language)
{
    if (angle > 0)
        return Phrase(language, " im Uhrzeigersinn (von hinten gesehen)", " clockwise (seen from behind)");
    if (angle < 0)
        return Phrase(language, " gegen den Uhrzeigersinn (von hinten gesehen)", " anticlockwise (seen from behind)");
    return "";
}

// Where the sun rises or sets inside the beam, the line says so: its
// start or end is then the sunrise or sunset, its middle the closest
// approach above the horizon.
std::string HorizonWords(const SunOutageDay &day, InterfaceLanguage language)
{
    // The double case has to be tested first; otherwise a day cut off at both ends would match the
    // sunrise test and its sunset would go unmentioned.
    if (day.StartsAtSunrise && day.EndsAtSunset)
        return Phrase(language, "  ab Sonnenaufgang bis Sonnenuntergang, Mitte über dem Horizont",
                       "  from sunrise to sunset, middle above the horizon");
    if (day.StartsAtSunrise)
        return Phrase(language, "  ab Sonnenaufgang, Mitte über dem Horizont", "  from sunrise, middle above the horizon");
    if (day.EndsAtSunset)
        return Phrase(language, "  bis Sonnenuntergang, Mitte über dem Horizont", "  until sunset, middle above the horizon");
    return "";
}

// The runs of spaces place the values under the column heads written in HeaderLines: the date
// starts in column 2, the times in 16, 26 and 36 and the separation in 46, counted from 0. A
// change to the spacing here needs the same change in both languages there.
std::string DayLine(const SunOutageDay &day, InterfaceLanguage language)
{
    char date[16];
    // A date with a four-digit year takes ten characters and the terminator, which fits; snprintf
    // would cut a longer one short rather than write past the array.
    std::snprintf(date, sizeof date, "%02d.%02d.%04d", day.Day, day.Month, day.Year);
    return "  " + std::string(date) + "    " + HourText(day.Start) + "     " + HourText(day.Closest) + "     "
        + HourText(day.End) + "     " + DecimalText(day.Separation, 2) + "°"
        + (day.ClockZone ? "  " + UtcOffsetText(*day.ClockZone) : "") + HorizonWords(day, language);
}

}

// Members are initialised in the order the class declares them, so Search has to stay declared
// before OutageDays, which is filled from it. The days are a separate member: KeepDays can replace
// them later while the satellite view and the limit still come from the search.
OutageReport::OutageReport(const SunOutageRequest &request, const std::string &satelliteName,
                           const std::string &placeName, InterfaceLanguage language)
    : Request(request), Search(request), OutageDays(Search.Days()),
      FeedAngle(FeedRotation(request.Latitude, request.Longitude, request.SatelliteLongitude)),
      SatelliteName(satelliteName), PlaceName(placeName), Language(language)
{
}

std::string OutageReport::Title() const
{
    const std::string satellite =
        SatelliteName.empty() ? EastWestDegrees(Request.SatelliteLongitude, 1, Language) : SatelliteName;
    const std::string place = PlaceName.empty() ? PlaceText(Request.Latitude, Request.Longitude, Language) : PlaceName;
    return Phrase(Language, "Sonnenstörungen für ", "Sun outages for ") + satellite + Phrase(Language, " in ", " at ")
        + place + " " + std::to_string(Request.Year);
}

// Describes the request and the search, not the days, so these lines stay the same after KeepDays.
std::vector<std::string> OutageReport::HeaderLines() const
{
    const SatelliteView &view = Search.Satellite();
    std::string satellite = Phrase(Language, "  Satellit     = ", "  Satellite    = ")
        + (SatelliteName.empty() ? "" : SatelliteName + ", ") + EastWestDegrees(view.Longitude, 1, Language);
    // Direction and elevation are added only for a visible satellite; otherwise the line ends at
    // the orbital position and DayLines gives the reason for the missing days.
    if (view.Visible)
        satellite += Phrase(Language, ", Richtung ", ", direction ") + EastWestDegrees(view.AzimuthFromSouth, 2, Language)
            + Phrase(Language, ", Höhe ", ", elevation ") + DecimalText(view.Elevation, 2) + "°";
    // The place line ends with the region's name when the clock follows one and with the fixed
    // offset otherwise. The limit comes from the search itself, so the text shows the threshold
    // that was used. The column heads come last, directly above the day lines.
    return {
        satellite,
        Phrase(Language, "  Ort          = ", "  Place        = ") + (PlaceName.empty() ? "" : PlaceName + ", ")
            + PlaceText(Request.Latitude, Request.Longitude, Language) + ", "
            + (Request.Clock.Follows() ? Request.Clock.Region : ZoneText(Request.Zone, Language)),
        Phrase(Language, "  Feeddrehung  = ", "  Feed skew    = ") + DecimalText(std::fabs(FeedAngle), 2) + "°"
            + TurnWords(FeedAngle, Language),
        Phrase(Language, "  Keulenbreite = ", "  Beam width   = ") + DecimalText(Request.Dish.Width(), 2) + "° ("
            + DecimalText(Request.Dish.Diameter, 0) + " cm, " + DecimalText(Request.Dish.Frequency, 1)
            + Phrase(Language, " GHz), Sonne näher als ", " GHz), sun closer than ") + DecimalText(Search.Limit(), 2)
            + "°",
        Phrase(Language, "  Datum         Beginn    Mitte     Ende      Abstand",
                "  Date          Start     Middle    End       Separation"),
    };
}

std::vector<std::string> OutageReport::DayLines() const
{
    // Tested before the empty list, so that a satellite out of sight is not reported as a year
    // without outages.
    if (!Search.Satellite().Visible)
        return {Phrase(Language, "  Satellit ist nicht sichtbar", "  Satellite is not visible")};
    // This also answers for a list that KeepDays has left empty, not only for a search that found
    // nothing.
    if (OutageDays.empty())
        return {Phrase(Language, "  Keine Sonnenstörungen in diesem Jahr", "  No sun outages this year")};
    std::vector<std::string> lines;
    for (const SunOutageDay &day : OutageDays)
        lines.push_back(DayLine(day, Language));
    return lines;
}
