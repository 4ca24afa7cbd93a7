// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dish/OutageReport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Compares the text of the sun outage report with expected German lines: title, header and one
// line per day. Each test fills a SunOutageRequest, through Vienna() or by hand, and builds an
// OutageReport from it with a satellite and a place name that may be empty. Special cases are a
// satellite below the horizon, a pass cut by sunset and one that runs over midnight. Longitudes
// are west positive.
SunOutageRequest Vienna(double satelliteLongitude)
{
    SunOutageRequest request;
    request.Latitude = 48.2;
    request.Longitude = -16.37;
    request.Zone = 1;
    request.SatelliteLongitude = satelliteLongitude;
    request.Year = 2024;
    return request;
}

}

TEST(OutageReport, HeaderNamesSatellitePlaceRotationAndBeam)
{
    const OutageReport report(Vienna(-19.2), "Astra 1KR", "Wien", InterfaceLanguage::German);
    EXPECT_EQ(report.Title(), "Sonnenstörungen für Astra 1KR in Wien 2024");
    // The numbers hang together. The direction is atan(tan 2.83 / sin 48.2) = 3.79 degrees from
    // south, 2.83 being the difference in longitude; the limit is half the beam plus about the
    // sun's radius, 2.99 / 2 + 0.265 = 1.76. Dish size and frequency are the request's defaults.
    const std::vector<std::string> expected{
        "  Satellit     = Astra 1KR, 19.2° Ost, Richtung 3.79° Ost, Höhe 34.60°",
        "  Ort          = Wien, 16.37 Ost, 48.20 Nord, UTC plus 1.0",
        "  Feeddrehung  = 2.55° gegen den Uhrzeigersinn (von hinten gesehen)",
        "  Keulenbreite = 2.99° (60 cm, 11.7 GHz), Sonne näher als 1.76°",
        "  Datum         Beginn    Mitte     Ende      Abstand",
    };
    EXPECT_EQ(report.HeaderLines(), expected);
}

TEST(OutageReport, OneLinePerDayInColumns)
{
    const OutageReport report(Vienna(-19.2), "", "", InterfaceLanguage::German);
    // With empty names the longitude stands in for the satellite and the coordinates for the
    // place.
    EXPECT_EQ(report.Title(), "Sonnenstörungen für 19.2° Ost in 16.37 Ost, 48.20 Nord 2024");
    const std::vector<std::string> lines = report.DayLines();
    ASSERT_EQ(lines.size(), report.Days().size());
    // The last header line holds the column heads, whose positions the loop uses.
    const std::string head = report.HeaderLines().back();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const SunOutageDay &day = report.Days()[i];
        char date[16];
        std::snprintf(date, sizeof date, "%02d.%02d.2024", day.Day, day.Month);
        SCOPED_TRACE(date);
        // Two spaces and the ten characters of the date.
        EXPECT_EQ(lines[i].substr(0, 12), std::string("  ") + date);
        // Each time starts under its column head.
        EXPECT_EQ(lines[i][head.find("Beginn") + 2], ':');
        EXPECT_EQ(lines[i][head.find("Mitte") + 2], ':');
        EXPECT_EQ(lines[i][head.find("Ende") + 2], ':');
        // The degree sign takes two bytes in UTF-8. It ends the line only on days without a note
        // such as the one for sunset.
        EXPECT_EQ(lines[i].substr(lines[i].size() - 2), "°");
    }
}

TEST(OutageReport, HiddenSatelliteSaysSo)
{
    const OutageReport report(Vienna(120), "Gegenseite", "Wien", InterfaceLanguage::German);
    EXPECT_EQ(report.HeaderLines().front(), "  Satellit     = Gegenseite, 120.0° West");
    // One line of explanation takes the place of the days, so here DayLines() is longer than
    // Days().
    EXPECT_EQ(report.DayLines(), std::vector<std::string>{"  Satellit ist nicht sichtbar"});
    EXPECT_TRUE(report.Days().empty());
}

TEST(OutageReport, EquatorIsNorthAndQuarterHourZonesKeepTheirDigits)
{
    const struct {
        const char *name;
        double latitude, zone;
        const char *place;
    } cases[] = {
        {"Aequator", 0, 0, "  Ort          = 78.47 West, 0.00 Nord, UTC plus 0.0"},
        {"Nepal", 27.7, 5.75, "  Ort          = 78.47 West, 27.70 Nord, UTC plus 5.75"},
        {"Neufundland", -1, -3.5, "  Ort          = 78.47 West, 1.00 Süd, UTC minus 3.5"},
    };
    for (const auto &c : cases) {
        SunOutageRequest request;
        request.Latitude = c.latitude;
        request.Longitude = 78.47;
        request.Zone = c.zone;
        request.SatelliteLongitude = 61;
        request.Year = 2026;
        EXPECT_EQ(OutageReport(request, "", "", InterfaceLanguage::German).HeaderLines()[1], c.place) << c.name;
    }
}

// Reykjavik sees 88 degrees west at 1.5 degrees: in February the sun sets
// inside the beam, so the outage ends at sunset and is not lost.
TEST(OutageReport, ADayCutBySunsetSaysSo)
{
    SunOutageRequest request;
    request.Latitude = 64.15;
    request.Longitude = 21.94;
    request.SatelliteLongitude = 88;
    request.Year = 2027;
    // Beam width grows with wavelength: 4 GHz gives 11.7 / 4 = 2.9 times the width at 11.7 GHz, so
    // the sun is in the beam for longer.
    request.Dish.Frequency = 4.0;
    const OutageReport report(request, "", "Reykjavik", InterfaceLanguage::German);
    const std::vector<std::string> lines = report.DayLines();
    const auto line = std::find_if(lines.begin(), lines.end(),
                                   [](const std::string &l) { return l.find("23.02.2027") != std::string::npos; });
    ASSERT_NE(line, lines.end());
    // Middle and end are both 18:18 because the sun is still approaching the satellite's direction
    // when it sets.
    EXPECT_EQ(*line,
              "  23.02.2027    18:02     18:18     18:18     1.81°  bis Sonnenuntergang, Mitte über dem Horizont");
}

// Honolulu with the zone of another place: the pass runs over midnight and
// is one line, dated by its start.
TEST(OutageReport, APassOverMidnightIsOneLine)
{
    SunOutageRequest request;
    request.Latitude = 21.31;
    request.Longitude = 157.86;
    // Solar noon at 157.86 west falls near 12 + 157.86 / 15 = 22.5 h UTC. This zone makes that
    // about 23:46, and the equation of time in early March adds some 11 minutes: the middle is at
    // 23:57.
    request.Zone = 1.25;
    request.SatelliteLongitude = 158;
    request.Year = 2027;
    const OutageReport report(request, "", "Honolulu", InterfaceLanguage::German);
    const std::vector<std::string> lines = report.DayLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "  09.03.2027    23:51     23:57     00:04     0.65°"), lines.end());
    // The part after midnight must not appear again as a line of the next day.
    for (const std::string &line : lines)
        EXPECT_EQ(line.find("10.03.2027    00:00"), std::string::npos) << line;
}
