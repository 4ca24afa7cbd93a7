// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dish/OutageReport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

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
    const OutageReport report(Vienna(-19.2), "Astra 1KR", "Wien");
    EXPECT_EQ(report.Title(), "Sonnenstörungen für Astra 1KR in Wien 2024");
    const std::vector<std::string> expected{
        "  Satellit     = Astra 1KR, 19.2° Ost, Richtung 3.79° Ost, Höhe 34.60°",
        "  Ort          = Wien, 16.37 Ost, 48.20 Nord, UTC plus 1.0",
        "  Feeddrehung  = -2.55° gegen den Uhrzeigersinn (von hinten gesehen)",
        "  Keulenbreite = 2.99° (60 cm, 11.7 GHz), Sonne näher als 1.76°",
        "  Datum         Beginn    Mitte     Ende      Abstand",
    };
    EXPECT_EQ(report.HeaderLines(), expected);
}

TEST(OutageReport, OneLinePerDayInColumns)
{
    const OutageReport report(Vienna(-19.2), "", "");
    EXPECT_EQ(report.Title(), "Sonnenstörungen für 19.2° Ost in 16.37 Ost, 48.20 Nord 2024");
    const std::vector<std::string> lines = report.DayLines();
    ASSERT_EQ(lines.size(), report.Days().size());
    const std::string head = report.HeaderLines().back();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const SunOutageDay &day = report.Days()[i];
        char date[16];
        std::snprintf(date, sizeof date, "%02d.%02d.2024", day.Day, day.Month);
        SCOPED_TRACE(date);
        EXPECT_EQ(lines[i].substr(0, 12), std::string("  ") + date);
        // Each time starts under its column head.
        EXPECT_EQ(lines[i][head.find("Beginn") + 2], ':');
        EXPECT_EQ(lines[i][head.find("Mitte") + 2], ':');
        EXPECT_EQ(lines[i][head.find("Ende") + 2], ':');
        EXPECT_EQ(lines[i].substr(lines[i].size() - 2), "°");
    }
}

TEST(OutageReport, HiddenSatelliteSaysSo)
{
    const OutageReport report(Vienna(120), "Gegenseite", "Wien");
    EXPECT_EQ(report.HeaderLines().front(), "  Satellit     = Gegenseite, 120.0° West");
    EXPECT_EQ(report.DayLines(), std::vector<std::string>{"  Satellit ist nicht sichtbar"});
    EXPECT_TRUE(report.Days().empty());
}
