// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dish/DailySwing.h"
#include "dish/DishPointing.h"
#include "dish/MultifeedReport.h"
#include "dish/PointingReport.h"
#include "dish/ReportText.h"
#include "dish/WorldMagneticModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// Checks the installer reports as finished text, together with the swing and pointing results
// behind them. Vienna() supplies the base request that a test may change before a DishPointing is
// built from it and the shared Model(), and PointingReport turns that result into lines or CSV.
// Inclined() supplies element sets for DailySwing and for a second implementation that OracleSwing
// runs as a Python process. Longitudes count west as positive here, so 16.37 east is -16.37. Most
// text checks compare only how a line starts, which leaves its later digits free.
const WorldMagneticModel &Model()
{
    // Built on the first call and then shared, so the files under data are read once for all
    // tests. ORTOLAN_SOURCE_DIR has to be set before that call.
    static const WorldMagneticModel model(std::string(std::getenv("ORTOLAN_SOURCE_DIR")) + "/data",
                                          InterfaceLanguage::German);
    return model;
}

// A made-up satellite drifting on a 3 degree inclination near 13 east.
ElementSet Inclined(double inclination, double epoch)
{
    // Apart from the name, these are exactly the elements OracleSwing passes on; any further field
    // keeps its default and never reaches the oracle.
    ElementSet set;
    set.Name = "TESTSAT";
    set.EpochJulianDate = epoch;
    // Turns per day: 1440 / 1.0027 = 1436.1 minutes, one sidereal day, so the satellite keeps its
    // place over the earth apart from the daily swing.
    set.MeanMotion = 1.0027;
    set.Eccentricity = 0.0003;
    set.Inclination = inclination;
    set.AscendingNode = 75;
    set.ArgumentOfPerigee = 260;
    set.MeanAnomaly = 120;
    return set;
}

DishPointingRequest Vienna()
{
    // Fields not set here, such as Elements, keep their defaults.
    DishPointingRequest request;
    request.Latitude = 48.2;
    request.Longitude = -16.37;
    request.Zone = 1;
    request.SatelliteLongitude = -19.2;
    request.Day = 1;
    request.Month = 3;
    request.Year = 2027;
    request.Offset = 23.5;
    return request;
}

std::vector<double> OracleSwing(const ElementSet &set, double latitude, double eastLongitude, double start)
{
    char command[512];
    // The oracle takes its arguments by position, so this order is fixed. Eight decimals of a day
    // are about a millisecond, fine enough for the start and the epoch.
    std::snprintf(command, sizeof command, "%s %s %.6f %.6f %.8f %.8f %.8f %.8f %.8f %.8f %.8f %.8f",
                  ORTOLAN_SGP4_PYTHON, ORTOLAN_SWING_ORACLE, latitude, eastLongitude, start, set.EpochJulianDate,
                  set.MeanMotion, set.Eccentricity, set.Inclination, set.AscendingNode, set.ArgumentOfPerigee,
                  set.MeanAnomaly);
    // The deleter closes the pipe on either return and is not called when popen gave null. The
    // exit status is not looked at; success is judged by what was printed.
    std::unique_ptr<FILE, int (*)(FILE *)> pipe(popen(command, "r"), pclose);
    double elevation = -1, azimuth = -1;
    // Anything but two leading numbers gives an empty vector, which the caller's check of the size
    // reports before indexing. Elevation comes first, then azimuth.
    if (!pipe || std::fscanf(pipe.get(), "%lf %lf", &elevation, &azimuth) != 2)
        return {};
    return {elevation, azimuth};
}

bool HasLineStarting(const std::vector<std::string> &lines, const std::string &start)
{
    // rfind with position 0 can match only at the start of the line, so this is a prefix test.
    return std::any_of(lines.begin(), lines.end(), [&](const std::string &l) { return l.rfind(start, 0) == 0; });
}

}

TEST(DailySwing, AnInclinedOrbitAgreesWithTheSecondImplementation)
{
    const double epoch = 2461450.5; // 14 February 2027, 0 h UTC
    const ElementSet set = Inclined(3, epoch);
    struct Place
    {
        double Latitude, Longitude;
    };
    // Places north and south of the equator, so an error in the sign of the latitude would show.
    for (const Place place : {Place{48.2, -16.37}, Place{-33.9, -18.4}, Place{60.2, -24.9}}) {
        // Starting 2.3 days after the epoch makes both implementations carry the orbit forward
        // instead of comparing the state at the epoch.
        const std::optional<DailySwing> swing = DailySwing::Compute(set, place.Latitude, place.Longitude, epoch + 2.3);
        ASSERT_TRUE(swing.has_value());
        // The oracle counts longitude east as positive, DailySwing west, hence the changed sign.
        const std::vector<double> oracle = OracleSwing(set, place.Latitude, -place.Longitude, epoch + 2.3);
        ASSERT_EQ(oracle.size(), 2u) << "python3-sgp4 (Debian) must be installed";
        EXPECT_NEAR(swing->Elevation, oracle[0], 0.05) << place.Latitude;
        EXPECT_NEAR(swing->Azimuth, oracle[1], 0.05) << place.Latitude;
        EXPECT_GT(swing->Elevation, 1.5); // of the order of the inclination
    }
    // For an inclination of 0.05 degrees the result is an empty optional, not a small swing.
    EXPECT_FALSE(DailySwing::Compute(Inclined(0.05, epoch), 48.2, -16.37, epoch).has_value());
}

TEST(ReportText, FeedRotationIsASizeWithItsSense)
{
    struct Case
    {
        double Angle;
        InterfaceLanguage Language;
        const char *Text;
    };
    // The sign turns into words, negative being anticlockwise. An angle that rounds to 0.00 loses
    // both its minus and its sense, as the last case shows.
    for (const Case &c : {Case{-7.7, InterfaceLanguage::German, "7.70° gegen den Uhrzeigersinn, von hinten gesehen"},
                          Case{-7.7, InterfaceLanguage::English, "7.70° anticlockwise, seen from behind"},
                          Case{12.345, InterfaceLanguage::German, "12.35° im Uhrzeigersinn, von hinten gesehen"},
                          Case{12.345, InterfaceLanguage::English, "12.35° clockwise, seen from behind"},
                          Case{-0.001, InterfaceLanguage::German, "0.00°"}})
        EXPECT_EQ(FeedRotationText(c.Angle, c.Language), c.Text);
}

TEST(PointingReport, InstallerLinesAfterTheFixedDishs)
{
    DishPointingRequest request = Vienna();
    const DishPointing pointing(request, Model());
    const std::vector<std::string> lines = PointingReport(pointing, "Astra", "Wien", InterfaceLanguage::German).Lines();
    const auto seasons = std::find_if(lines.begin(), lines.end(),
                                      [](const std::string &l) { return l.rfind("  Sonnenstörungen", 0) == 0; });
    // The expected line is built from the same mount, so this proves its wording and place in the
    // report, not the angle itself.
    const auto motor = std::find(lines.begin(), lines.end(),
                                 "  Motorwinkel (USALS)  = " + EastWestDegrees(pointing.Mount().MotorAngle(-19.2), 2,
                                                                               InterfaceLanguage::German));
    ASSERT_NE(motor, lines.end());
    // If no line about the seasons existed, the iterator would be end(), which is not before
    // motor, so this check covers that too.
    EXPECT_LT(seasons, motor); // after today's lines
    EXPECT_TRUE(HasLineStarting(lines, "  Achsenhöhe           = 48.20°"));
    // The offset follows from the latitude: atan(6378 sin 48.2 / (42164 - 6378 cos 48.2)) =
    // atan(4755 / 37913) = 7.15 degrees.
    EXPECT_TRUE(HasLineStarting(lines, "  Deklinationsversatz  = 7.15°"));
    EXPECT_TRUE(HasLineStarting(lines, "  Entfernung WGS84     = 38"));
    EXPECT_TRUE(HasLineStarting(lines, "  Neigungsmesser       = "));
    // The time is left open after its first digit, so any hour from 10 to 19 passes.
    EXPECT_TRUE(HasLineStarting(lines, "  Peilung mit dem Sonnenschatten: am 01.03.2027 steht die Sonne um 1"));
    EXPECT_TRUE(HasLineStarting(lines, "  Die Antenne zeigt auf die Sonne (größte Annäherung der Sonnenstörung):"));
    // Vienna() gives no elements, and without them no swing may be reported.
    EXPECT_FALSE(HasLineStarting(lines, "  Der Satellit schwankt"));
    ASSERT_EQ(pointing.OutageSeasons().size(), 2u);
    for (const OutageSeason &season : pointing.OutageSeasons()) {
        EXPECT_LE(season.Closest.Separation, season.First.Separation);
        EXPECT_LE(season.Closest.Separation, season.Last.Separation);
    }
    for (const std::string &line : lines)
        EXPECT_LE(line.size(), 90u) << line; // bytes: umlauts count twice
    const std::string csv = PointingReport(pointing, "Astra", "Wien", InterfaceLanguage::German).Csv(';').Text();
    // The text lines put east or west into words, while the CSV keeps a signed number; a satellite
    // east of the meridian has a negative motor angle.
    EXPECT_NE(csv.find("Motorwinkel;-"), std::string::npos);
    EXPECT_NE(csv.find("Feeddrehung;-2."), std::string::npos); // the CSV keeps the sign
    EXPECT_NE(csv.find("Antenne zeigt auf die Sonne;2027-"), std::string::npos);
}

TEST(PointingReport, AnInclinedOldElementSetSaysItsSwingAndAge)
{
    DishPointingRequest request = Vienna();
    // Moved to 13 east to match the orbit that Inclined() describes.
    request.SatelliteLongitude = -13;
    request.Elements = Inclined(3, 2461465.5 - 48.3); // 48.3 days before 1 March 2027, 0 h UTC
    const DishPointing pointing(request, Model());
    ASSERT_TRUE(pointing.Swing().has_value());
    // The age is in whole days: 48.3 gives 48.
    EXPECT_EQ(pointing.ElementAge(), 48);
    for (const InterfaceLanguage language : {InterfaceLanguage::German, InterfaceLanguage::English}) {
        // The lines are joined so that a phrase may stand in any of them.
        std::string text;
        for (const std::string &line : PointingReport(pointing, "", "", language).Lines())
            text += line + "\n";
        const bool german = language == InterfaceLanguage::German;
        EXPECT_NE(text.find(german ? "  Der Satellit schwankt täglich um ±" : "  The satellite swings daily by ±"),
                  std::string::npos) << text;
        EXPECT_NE(text.find(german ? "mehr als die halbe" : "more than half the beam"), std::string::npos) << text;
        EXPECT_NE(text.find(german ? "sind 48 Tage alt" : "are 48 days old"), std::string::npos) << text;
    }
}

TEST(MultifeedReport, NamesTheSideOfEachFeedAndASatelliteOutOfSight)
{
    MultifeedSetup setup;
    setup.Latitude = 48.2;
    setup.Longitude = -16.37;
    setup.Satellites = {{"Astra", -19.2}, {"Hotbird", -13}, {"Astra 3B", -23.5}};
    setup.Dish = {80, 11.7};
    std::vector<std::string> lines = MultifeedReport(setup, "Wien", InterfaceLanguage::German).Lines();
    std::vector<std::string> sides;
    for (const std::string &line : lines)
        if (line.rfind("  Seite (von hinten)", 0) == 0)
            sides.push_back(line);
    // The first satellite sits in the focus, so three satellites give two side lines, in the order
    // of the setup.
    ASSERT_EQ(sides.size(), 2u);
    EXPECT_NE(sides[0].find("mm links"), std::string::npos) << sides[0]; // Hotbird west of Astra: right, feed left
    EXPECT_NE(sides[1].find("mm rechts"), std::string::npos) << sides[1];
    EXPECT_FALSE(HasLineStarting(lines, "  Nicht sichtbar"));
    // 170 west is on the far side of the earth from Vienna, so its elevation is negative, which
    // the minus after "Höhe" checks.
    setup.Satellites[1] = {"Gegenseite", 170};
    lines = MultifeedReport(setup, "Wien", InterfaceLanguage::German).Lines();
    EXPECT_TRUE(HasLineStarting(lines, "  Nicht sichtbar: Gegenseite (170.0° West) (Höhe -"));
}
