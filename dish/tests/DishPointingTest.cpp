// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dish/DishPointing.h"
#include "dish/PointingReport.h"
#include "dish/WorldMagneticModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The model is read from disk at the first call and shared by the tests after that.
// ORTOLAN_SOURCE_DIR has to be set by then, because a std::string cannot be built from the null
// pointer that getenv returns for an unset variable.
const WorldMagneticModel &Model()
{
    static const WorldMagneticModel model(std::string(std::getenv("ORTOLAN_SOURCE_DIR")) + "/data", InterfaceLanguage::German);
    return model;
}

// A request for 1 July 2026, a date inside the model's years. Both longitudes are west positive,
// so Astra at 19.2 East is passed as -19.2. Dish, offset and horizon keep their defaults unless a
// test sets them.
DishPointingRequest Vienna(double satelliteLongitude)
{
    DishPointingRequest request;
    request.Latitude = 48.2;
    request.Longitude = -16.37;
    request.Zone = 1;
    request.SatelliteLongitude = satelliteLongitude;
    request.Day = 1;
    request.Month = 7;
    request.Year = 2026;
    return request;
}

// Compares whole lines, so indentation, padding and units count too; a part of a line is no match.
bool HasLine(const std::vector<std::string> &lines, const std::string &line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}

TEST(DishPointing, CompassMountDelayAndClearanceForAstraInVienna)
{
    // An unread model gives no declination, so the test stops here and shows the reason.
    ASSERT_TRUE(Model().Read()) << Model().Error();
    DishPointingRequest request = Vienna(-19.2);
    request.Offset = 25;
    const DishPointing pointing(request, Model());
    EXPECT_NEAR(pointing.Azimuth(), 176.21, 0.01);
    ASSERT_TRUE(pointing.Declination().has_value());
    // The declination is east positive and therefore subtracted: a needle pointing east of true
    // north reads a smaller angle for the same direction.
    EXPECT_NEAR(*pointing.CompassDirection(), pointing.Azimuth() - *pointing.Declination(), 1e-9);
    // An offset dish looks higher than its mount shows, by the offset angle: 34.60 - 25 = 9.60
    // degrees.
    EXPECT_NEAR(pointing.MountElevation(), 34.60 - 25, 0.01);
    // Light covers 299.792458 km in a millisecond, so 38281 km take 127.7 ms.
    EXPECT_NEAR(pointing.SignalDelay(), 38281 / 299.792458, 0.01);
    // An obstacle must stay below the lower edge of the beam, not just below its axis: 34.60 -
    // 2.99 / 2 = 33.1 degrees. At 5 m that allows 5 * tan(33.1) = 3.26 m.
    const double lowerEdge = (pointing.Satellite().Elevation - request.Dish.Width() / 2) * 3.141592653589793 / 180;
    const std::vector<ObstacleClearance> clearances = pointing.Clearances();
    ASSERT_EQ(clearances.size(), 4u);
    for (const ObstacleClearance &clearance : clearances) {
        ASSERT_TRUE(clearance.Height.has_value());
        EXPECT_NEAR(*clearance.Height, clearance.Distance * std::tan(lowerEdge), 1e-9);
    }
    EXPECT_NEAR(*clearances[0].Height, 3.26, 0.01);
    const std::vector<OutageSeason> &seasons = pointing.OutageSeasons();
    ASSERT_EQ(seasons.size(), 2u);
    // Seen from the north, the satellite stands a little south of the celestial equator, so the
    // sun passes behind it before the March equinox and after the September one.
    EXPECT_EQ(seasons[0].First.Month, 2);
    EXPECT_EQ(seasons[1].Last.Month, 10);
    EXPECT_GE(seasons[0].Days, 5);
}

TEST(DishPointing, ASatelliteTooLowForTheBeamIsBlockedByAnyObstacle)
{
    DishPointingRequest request;
    request.Latitude = 64.15;
    request.Longitude = 21.94;
    request.SatelliteLongitude = 88;
    request.Year = 2027;
    // The beam widens as the frequency falls, here so far that its lower edge reaches the horizon
    // or below, and no obstacle height can be given.
    request.Dish.Frequency = 4;
    const DishPointing pointing(request, Model());
    // Makes sure that the missing heights come from the wide beam and not from a satellite below
    // the horizon.
    ASSERT_TRUE(pointing.Satellite().Visible);
    for (const ObstacleClearance &clearance : pointing.Clearances())
        EXPECT_FALSE(clearance.Height.has_value()) << clearance.Distance;
    const PointingReport report(pointing, "", "Reykjavik", InterfaceLanguage::German);
    EXPECT_TRUE(HasLine(report.Lines(), "    in    5 m Entfernung: jedes Hindernis stört (Satellit zu tief)"));
}

TEST(PointingReport, LinesOfAnInstaller)
{
    DishPointingRequest request = Vienna(-19.2);
    request.Offset = 25;
    const DishPointing pointing(request, Model());
    const PointingReport report(pointing, "Astra 1KR", "Wien", InterfaceLanguage::German);
    EXPECT_EQ(report.Title(), "Antennenausrichtung für Astra 1KR in Wien");
    const std::vector<std::string> lines = report.Lines();
    EXPECT_TRUE(HasLine(lines, "  Ort              = Wien, 16.37 Ost, 48.20 Nord"));
    EXPECT_TRUE(HasLine(lines, "  Satellit         = Astra 1KR, 19.2° Ost"));
    EXPECT_TRUE(HasLine(lines, "  Richtung         = 3.79° Ost (von Süden)"));
    EXPECT_TRUE(HasLine(lines, "  Azimut           = 176.21° (von geographisch Nord über Ost)"));
    EXPECT_TRUE(HasLine(lines, "  Höhe             = 34.60°"));
    EXPECT_TRUE(HasLine(lines, "  Halterungshöhe   = 9.60° (Offsetwinkel 25.0°)"));
    EXPECT_TRUE(HasLine(lines, "  Feeddrehung      = 2.55° gegen den Uhrzeigersinn, von hinten gesehen"));
    EXPECT_TRUE(HasLine(lines, "  Entfernung       = 38281 km, Signallaufzeit 127.7 ms"));
    EXPECT_TRUE(HasLine(lines, "  Keulenbreite     = 2.99° (60 cm, 11.7 GHz)"));
    EXPECT_TRUE(HasLine(lines, "    in    5 m Entfernung: 3.26 m"));
    // The line is found by its beginning, because its number is not checked here, only the
    // direction word, the model and the date.
    const auto declination = std::find_if(lines.begin(), lines.end(),
                                          [](const std::string &l) { return l.rfind("  Missweisung", 0) == 0; });
    ASSERT_NE(declination, lines.end());
    EXPECT_NE(declination->find("° Ost (WMM2025, 01.07.2026)"), std::string::npos) << *declination;
    // The whole CSV text is one string. Searching for a name with its semicolon shows that the
    // name is a complete cell and that the requested separator is used.
    const std::vector<std::string> csv{report.Csv(';').Text()};
    EXPECT_NE(csv[0].find("Kompassrichtung;"), std::string::npos);
    EXPECT_NE(csv[0].find("Hindernis in 50 m;"), std::string::npos);
    EXPECT_NE(csv[0].find("Sonnenstörungen von;2026-02-"), std::string::npos);
}

TEST(PointingReport, OutsideTheModelsYearsTheCompassLineShowsNoNumber)
{
    DishPointingRequest request = Vienna(-19.2);
    // The model ends at 2030.0. Both compass lines stay in the report, with words in place of
    // numbers.
    request.Year = 2031;
    const DishPointing pointing(request, Model());
    EXPECT_FALSE(pointing.CompassDirection().has_value());
    const std::vector<std::string> lines = PointingReport(pointing, "", "", InterfaceLanguage::German).Lines();
    EXPECT_TRUE(HasLine(lines, "  Missweisung      = Das Magnetfeldmodell WMM2025 gilt nicht für den 01.07.2031"));
    EXPECT_TRUE(HasLine(lines, "  Kompassrichtung  = nicht bekannt"));
    // Without an offset the mount elevation equals the elevation, so the report does not repeat it
    // in this line.
    EXPECT_FALSE(HasLine(lines, "  Halterungshöhe   = 34.60° (Offsetwinkel 0.0°)"));
}

TEST(PointingReport, AHiddenSatelliteSaysSoAndNothingElse)
{
    const DishPointing pointing(Vienna(120), Model());
    const std::vector<std::string> lines = PointingReport(pointing, "Gegenseite", "Wien", InterfaceLanguage::German).Lines();
    ASSERT_EQ(lines.size(), 3u);
    // Only the minus sign is checked, not the elevation that follows it.
    EXPECT_EQ(lines[2].rfind("  Satellit ist nicht sichtbar (Höhe -", 0), 0u) << lines[2];
}

// The outage seasons leave out the minutes the sun stands behind the
// place's horizon: behind a wall of 40 degrees toward Astra (about 35
// degrees high from Wien) there are none; a flat horizon keeps them all.
TEST(DishPointing, OutageSeasonsLeaveOutTheSunBehindTheHorizon)
{
    DishPointingRequest request = Vienna(-19.2);
    const std::size_t open = DishPointing(request, Model()).OutageSeasons().size();
    // With no seasons in the open, the comparisons below would prove nothing.
    ASSERT_GE(open, 2u);
    // The points are pairs of azimuth and height, and two points at one azimuth make a vertical
    // edge. The wall spans 150 to 200 degrees, around Astra's azimuth of 176.21, and at 40 degrees
    // it is higher than Astra's 34.60.
    request.Horizon = HorizonProfile({{150, 0}, {150, 40}, {200, 40}, {200, 0}});
    EXPECT_TRUE(DishPointing(request, Model()).OutageSeasons().empty());
    // The same wall at 5 degrees ends far below the sun's path behind the satellite, so no season
    // is lost.
    request.Horizon = HorizonProfile({{150, 0}, {150, 5}, {200, 5}, {200, 0}});
    EXPECT_EQ(DishPointing(request, Model()).OutageSeasons().size(), open);
}
