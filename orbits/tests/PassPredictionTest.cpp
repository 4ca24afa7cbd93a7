// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The pass search and the list's longitudes against a second judge
// (pass_oracle.py: python3-sgp4 scanned second by second, PyEphem's sun).
#include "orbits/ElementSet.h"
#include "orbits/PassPrediction.h"
#include "orbits/SatelliteListUpdate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Compares the pass search and the list's longitudes with numbers from an external script, and
// checks broken orbits and the brightness formula against fixed expectations. Both comparisons
// read an element file, run the script on the same file and match its rows with the program's
// results. The arguments given to the script must therefore stay in step with the values set on
// the C++ side.
constexpr double SecondsPerDay = 86400.0;
// Julian dates count in days, so five seconds are about 5.8e-5.
constexpr double TimeTolerance = 5.0 / SecondsPerDay;
constexpr double AltitudeTolerance = 0.1; // degrees
constexpr double AzimuthTolerance = 0.5;  // degrees, of the oracle's moments within a second
constexpr double LongitudeTolerance = 0.01;
constexpr double SteepPass = 60;          // degrees

// Vienna; the days begin at 0:00 CET on 12 March 2027 (23:00 UTC the day before).
constexpr double Latitude = 48.2082, EastLongitude = 16.3738;
constexpr double Start = 2461476.4583333335;

// Runs the script through the shell and returns one row of numbers per line of output. A line must
// fit the buffer, or its rest would become a row of its own. If the command cannot start or prints
// nothing, the result is empty, and the callers check for that before they compare.
std::vector<std::vector<double>> Oracle(const std::string &arguments)
{
    const std::string command = std::string(ORTOLAN_SGP4_PYTHON) + " " + ORTOLAN_PASS_ORACLE + " " + arguments;
    std::unique_ptr<FILE, int (*)(FILE *)> pipe(popen(command.c_str(), "r"), pclose);
    std::vector<std::vector<double>> rows;
    char buffer[4096];
    while (pipe && std::fgets(buffer, sizeof buffer, pipe.get())) {
        std::istringstream fields(buffer);
        std::vector<double> row;
        // Reading stops at the first field that is no number, so a line of text gives a short or
        // empty row.
        for (double x; fields >> x;)
            row.push_back(x);
        rows.push_back(row);
    }
    return rows;
}

std::string Data(const char *name)
{
    return std::string(ORTOLAN_ORBITS_DATA) + "/" + name;
}

// Opened in binary so that the line ends reach the reader as they are in the file.
ElementSetList Read(const char *name)
{
    std::ifstream file(Data(name), std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return ReadElementSets(text.str());
}

// The shorter way round the circle: 359.9 and 0.1 differ by 359.8, which the remainder turns into
// -0.2, and so by 0.2 degrees.
double AngleDifference(double a, double b)
{
    return std::abs(std::remainder(a - b, 360.0));
}

}

TEST(PassPrediction, AgreesWithASecondBySecondScanOverTenDays)
{
    const ElementSetList sets = Read("iss-like.tle");
    ASSERT_EQ(sets.Sets.size(), 1u);
    PassSearch search;
    search.Latitude = Latitude;
    // The search counts longitude positive to the west, the script to the east.
    search.WestLongitude = -EastLongitude;
    search.StartJulianDate = Start;
    search.Days = 10;
    search.MinimumAltitude = 10;
    const PassPrediction prediction = PredictPasses(MeanElementsOf(sets.Sets[0]), search);
    EXPECT_EQ(prediction.Error, Sgp4Error::None);
    char arguments[256];
    // The two tens at the end repeat Days and MinimumAltitude from above and must change with
    // them. Ten decimals of a day are about 9 microseconds, far below the tolerance.
    std::snprintf(arguments, sizeof arguments, "passes %s %.4f %.4f %.10f 10 10", Data("iss-like.tle").c_str(),
                  Latitude, EastLongitude, Start);
    const std::vector<std::vector<double>> judged = Oracle(arguments);
    // Guards against a comparison with nothing: a script that fails to run gives no rows.
    ASSERT_GT(judged.size(), 30u) << "python3-sgp4 and python3-ephem (Debian) must be installed";
    // The loop below pairs passes and rows by index, so it must not start with unequal counts.
    ASSERT_EQ(prediction.Passes.size(), judged.size());
    int visible = 0, changes = 0;
    for (std::size_t i = 0; i < judged.size(); ++i) {
        const SatellitePass &pass = prediction.Passes[i];
        const std::vector<double> &j = judged[i];
        SCOPED_TRACE("pass " + std::to_string(i));
        EXPECT_NEAR(pass.Start.JulianDate, j[0], TimeTolerance);
        EXPECT_NEAR(pass.Culmination.JulianDate, j[1], TimeTolerance);
        EXPECT_NEAR(pass.End.JulianDate, j[2], TimeTolerance);
        EXPECT_NEAR(pass.Culmination.Altitude, j[3], AltitudeTolerance);
        EXPECT_LE(AngleDifference(pass.Start.Azimuth, j[4]), AzimuthTolerance);
        // At culmination the azimuth turns fastest: a degree a second at 50 degrees, more near the zenith.
        if (j[3] < SteepPass) {
            // Two degrees of tolerance here, and steeper passes are left out altogether, because a
            // second's difference in the moment would shift the azimuth too far.
            EXPECT_LE(AngleDifference(pass.Culmination.Azimuth, j[5]), 4 * AzimuthTolerance);
        }
        EXPECT_LE(AngleDifference(pass.End.Azimuth, j[6]), AzimuthTolerance);
        EXPECT_EQ(pass.SunlitAtStart, j[7] != 0);
        EXPECT_EQ(pass.Visible, j[8] != 0);
        // A row has nine fixed values and then two for each shadow change, its time and whether
        // the satellite enters. A row of 13 thus holds two changes, the second in columns 11 and
        // 12; the size must be checked before those are read.
        ASSERT_EQ(pass.ShadowChanges.size() * 2, j.size() - 9);
        for (std::size_t k = 0; k < pass.ShadowChanges.size(); ++k) {
            EXPECT_NEAR(pass.ShadowChanges[k].JulianDate, j[9 + 2 * k], TimeTolerance);
            EXPECT_EQ(pass.ShadowChanges[k].Entering, j[10 + 2 * k] != 0);
        }
        visible += pass.Visible;
        changes += int(pass.ShadowChanges.size());
    }
    // The days hold both kinds, so that the comparison means something.
    EXPECT_GT(visible, 0);
    EXPECT_GT(changes, 0);
}

TEST(PassPrediction, ABrokenOrbitGivesItsErrorAndNoPass)
{
    PassSearch search;
    search.Latitude = Latitude;
    search.WestLongitude = -EastLongitude;
    search.StartJulianDate = Start;
    // Three ways to fail: strong drag with an epoch one day before the search begins, an
    // eccentricity a hair below one, and an eccentricity that is NaN. Each must reach the caller
    // as an error with an empty list, not as a list that merely looks quiet.
    MeanElements decaying{Start - 1, 0.9, 16.4, 0.001, 51.6, 10, 20, 30};
    MeanElements eccentric{Start, 0, 15.5, 0.9999999, 51.6, 10, 20, 30};
    MeanElements nothing{Start, 0, 15.5, std::nan(""), 51.6, 10, 20, 30};
    for (const MeanElements &elements : {decaying, eccentric, nothing}) {
        const PassPrediction prediction = PredictPasses(elements, search);
        EXPECT_NE(prediction.Error, Sgp4Error::None);
        EXPECT_TRUE(prediction.Passes.empty());
    }
}

TEST(PassPrediction, BrightnessFollowsRangeAndPhase)
{
    // At 1000 km and a phase angle of 90 degrees the standard magnitude comes back unchanged.
    EXPECT_NEAR(ApparentMagnitude(-1.8, 1000, M_PI / 2), -1.8, 1e-12);
    // Half the range gives four times the light, so the magnitude falls by 1.505 to about -3.305.
    EXPECT_NEAR(ApparentMagnitude(-1.8, 500, M_PI / 2), -1.8 - 5 * std::log10(2.0), 1e-12);
    EXPECT_NEAR(ApparentMagnitude(0, 1000, 0), -2.5 * std::log10(M_PI), 1e-12); // full: pi times half
    // A larger phase angle shows less of the lit side, and fainter means a greater magnitude.
    EXPECT_GT(ApparentMagnitude(0, 1000, 2.5), ApparentMagnitude(0, 1000, 1.5));
    // With no lit side in view the logarithm of zero would be infinite; the result must still be a
    // number.
    EXPECT_TRUE(std::isfinite(ApparentMagnitude(0, 1000, M_PI)));
}

TEST(SatelliteListUpdate, LongitudesAgreeWithTheSecondJudgeForElementsUpToNinetyDaysOld)
{
    const ElementSetList sets = Read("geo-elements.tle");
    std::map<std::pair<int, int>, double> judged; // (catalog, age) -> west longitude
    // The ages in days asked for here must include those of the loop below, or the lookup there
    // fails.
    for (const std::vector<double> &row : Oracle("longitudes " + Data("geo-elements.tle") + " 0 14 30 60 90"))
        if (row.size() == 3)
            judged[{int(row[0]), int(row[1])}] = row[2];
    ASSERT_FALSE(judged.empty()) << "python3-sgp4 (Debian) must be installed";
    std::map<std::string, int> catalog;
    // Entries carry shortened names, so the key is cut to the same length; two sets whose names
    // agree that far would overwrite each other here.
    for (const ElementSet &set : sets.Sets)
        catalog[set.Name.substr(0, SatelliteListUpdate::NameLength)] = set.CatalogNumber;
    const double epoch = sets.Sets.front().EpochJulianDate; // all sets share it
    for (int age : {0, 14, 30, 60, 90}) {
        const SatelliteListUpdate update = SatelliteListUpdate::Make(sets, epoch + age, {});
        ASSERT_EQ(update.Entries.size(), 9u);
        for (const SatelliteListEntry &entry : update.Entries) {
            // at() throws for an unknown name or age, where operator[] would put in a zero and
            // compare with that.
            const double expected = judged.at({catalog.at(entry.Name), age});
            EXPECT_LE(AngleDifference(entry.Longitude, expected), LongitudeTolerance) << entry.Name << " " << age;
        }
    }
}
