// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dish/WorldMagneticModel.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The published values are rounded to 0.01 degree.
constexpr double DeclinationTolerance = 0.01;

std::string SourceDir()
{
    // Without the variable the paths are relative to the working directory, which then has to be
    // the source root.
    const char *dir = std::getenv("ORTOLAN_SOURCE_DIR");
    return dir ? dir : ".";
}

std::string ModelFolder()
{
    // The shipped model. Tests only read it here; those that damage files work on the copies made
    // by ModelFiles.
    return SourceDir() + "/data";
}

// Kept in the units of the table, kilometres and degrees east. WorldMagneticModel wants metres and
// west positive, so the caller converts.
struct TestValue
{
    double Year, Height, Latitude, EastLongitude, Declination;
};

// NOAA's test values of WMM2025: decimal year, height above the ellipsoid
// in km, latitude, longitude east, ..., declination in the eleventh column.
std::vector<TestValue> PublishedValues()
{
    // A file that cannot be opened gives an empty list, which the check for 100 values catches.
    std::ifstream file(SourceDir() + "/dish/tests/data/WMM2025TestValues.csv");
    std::vector<TestValue> values;
    std::string line;
    // Skips the heading, whose cells are no numbers and would make std::stod throw.
    std::getline(file, line);
    while (std::getline(file, line)) {
        std::vector<double> cells;
        std::stringstream row(line);
        for (std::string cell; std::getline(row, cell, ',');)
            cells.push_back(std::stod(cell));
        // A blank line has no cells and is passed over; cells[10] needs at least eleven.
        if (cells.size() >= 11)
            values.push_back({cells[0], cells[1], cells[2], cells[3], cells[10]});
    }
    return values;
}

// Gives each test a folder of its own with fresh copies of both model files, to be damaged at
// will. Tests with a table call SetUp() again for each row, so that one row's damage does not
// reach the next.
class ModelFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The test's name is part of the path and keeps the tests of this fixture apart.
        Folder = std::filesystem::temp_directory_path()
            / ("ortolan-wmm-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-"
               + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Needed for the repeated calls: copy_file fails when the target exists, and a changed
        // file from the row before must go.
        std::filesystem::remove_all(Folder);
        std::filesystem::create_directories(Folder);
        for (const char *name : {"wmm2025.wmm", "wmm2025.wmm.cof"})
            std::filesystem::copy_file(ModelFolder() + "/" + name, Folder / name);
    }
    void TearDown() override { std::filesystem::remove_all(Folder); }

    std::string Path(const char *name) const { return (Folder / name).string(); }

    std::filesystem::path Folder;
};

}

TEST(WorldMagneticModel, ReproducesThePublishedTestValues)
{
    const WorldMagneticModel model(ModelFolder(), InterfaceLanguage::German);
    ASSERT_TRUE(model.Read()) << model.Error();
    const std::vector<TestValue> values = PublishedValues();
    // Without this an empty or shortened table would pass, as the loop would have little or
    // nothing to compare.
    ASSERT_EQ(values.size(), 100u);
    double worst = 0, squares = 0;
    for (const TestValue &value : values) {
        // Converts the table's units: a longitude of 120 east becomes -120, and a height of 28 km
        // becomes 28000 m.
        const auto declination =
            model.Declination(value.Latitude, -value.EastLongitude, value.Year, value.Height * 1000);
        ASSERT_TRUE(declination.has_value());
        EXPECT_NEAR(*declination, value.Declination, DeclinationTolerance)
            << value.Year << " " << value.Latitude << " " << value.EastLongitude;
        const double difference = std::fabs(*declination - value.Declination);
        worst = std::max(worst, difference);
        squares += difference * difference;
    }
    // For the reader of the log only; the tolerance above decides each value.
    std::printf("WMM2025 test values: %zu, rms=%.4f, max=%.4f degrees\n", values.size(),
                std::sqrt(squares / static_cast<double>(values.size())), worst);
}

TEST(WorldMagneticModel, CoversItsFiveYearsOnly)
{
    const WorldMagneticModel model(ModelFolder(), InterfaceLanguage::German);
    EXPECT_DOUBLE_EQ(model.FirstYear(), 2025);
    EXPECT_DOUBLE_EQ(model.LastYear(), 2030);
    // Both ends belong to the range: 2025.0 and 2030.0 give a value, a hundredth of a year outside
    // gives none.
    EXPECT_TRUE(model.Declination(48.2, -16.37, 2025.0).has_value());
    EXPECT_TRUE(model.Declination(48.2, -16.37, 2030.0).has_value());
    EXPECT_FALSE(model.Declination(48.2, -16.37, 2024.99).has_value());
    EXPECT_FALSE(model.Declination(48.2, -16.37, 2030.01).has_value());
    // Vienna: about 5 degrees east in 2026.
    EXPECT_NEAR(*model.Declination(48.2, -16.37, 2026.0), 5.2, 0.3);
}

TEST(WorldMagneticModel, DecimalYearCountsDaysFromNewYear)
{
    EXPECT_DOUBLE_EQ(DecimalYear(1, 1, 2025), 2025.0);
    // Days gone by, not the day's number: before 2 July lie 181 days of January to June and 1
    // July, 182 in all. In the leap year 2028, 31 + 29 = 60 days lie before 1 March, and the
    // divisor is 366.
    EXPECT_DOUBLE_EQ(DecimalYear(2, 7, 2025), 2025 + 182 / 365.0);
    EXPECT_DOUBLE_EQ(DecimalYear(1, 3, 2028), 2028 + 60 / 366.0);
    EXPECT_DOUBLE_EQ(DecimalYear(31, 12, 2028), 2028 + 365 / 366.0);
}

TEST_F(ModelFiles, OddFilesLeaveTheModelUnreadWithAMessage)
{
    // A literal turned into std::string ends at its first zero byte, so the cut-off case holds
    // just nine bytes. The case of the huge degree passes its length, 8 + 4 + 4 = 16, to keep its
    // zeros.
    const struct {
        const char *name;
        const char *file;
        std::string content;
    } cases[] = {
        {"leere Koeffizienten", "wmm2025.wmm.cof", ""},
        {"abgeschnittene Koeffizienten", "wmm2025.wmm.cof", "WMM2025A\x0c\0\0\0"},
        {"riesiger Grad", "wmm2025.wmm.cof", std::string("WMM2025A\xff\xff\xff\x7f\x01\0\0\0", 16)},
        {"fremde Metadaten", "wmm2025.wmm", "kein Modell\n"},
        {"negative Modellzahl", "wmm2025.wmm", "WMMF-1\nNumModels -5\nID WMM2025A\n"},
        {"Modellzahl ohne Zahl", "wmm2025.wmm", "WMMF-1\nNumModels viele\n"},
    };
    for (const auto &c : cases) {
        SetUp();
        // The temporary stream is closed at the end of this statement, so the content is on disk
        // before the model reads it.
        std::ofstream(Path(c.file), std::ios::binary | std::ios::trunc) << c.content;
        const WorldMagneticModel model(Folder.string(), InterfaceLanguage::German);
        EXPECT_FALSE(model.Read()) << c.name;
        EXPECT_NE(model.Error().find("Das Magnetfeldmodell"), std::string::npos) << c.name;
        EXPECT_FALSE(model.Declination(48.2, -16.37, 2026).has_value()) << c.name;
    }
    SetUp();
    // mkfifo fails if the name exists, so the copy has to go first.
    std::filesystem::remove(Path("wmm2025.wmm.cof"));
    // Opening a FIFO for reading normally waits for a writer, and there is none here. The model
    // has to notice that this is no regular file, or the test would hang.
    ASSERT_EQ(mkfifo(Path("wmm2025.wmm.cof").c_str(), 0600), 0);
    const WorldMagneticModel fifo(Folder.string(), InterfaceLanguage::German);
    EXPECT_FALSE(fifo.Read());
    EXPECT_EQ(fifo.Error(), "Das Magnetfeldmodell " + Path("wmm2025.wmm.cof") + " fehlt oder ist keine Datei.");
    const WorldMagneticModel missing((Folder / "nirgends").string(), InterfaceLanguage::German);
    EXPECT_FALSE(missing.Read());
}

// The coefficient file with the value at coefficient `index` (0: the term
// of degree 0, 1: g(1,0), ...) of the main field replaced.
std::string WithCoefficient(const std::string &bytes, std::size_t index, double value)
{
    // The coefficients start after the 8-byte name and two 4-byte integers, so index 1 lies at
    // byte 16 + 8 = 24. The string must reach to the end of the replaced value; memcpy does not
    // check.
    std::string changed = bytes;
    std::memcpy(changed.data() + 16 + index * sizeof value, &value, sizeof value);
    return changed;
}

// A coefficient file of two harmonics of degree and order `degree`, every
// coefficient 0.
std::string ZeroCoefficients(std::int32_t degree)
{
    std::string bytes = "WMM2025A";
    // Degree n has (n + 1)(n + 2) / 2 cosine terms and as many sine terms, less the n + 1 sine
    // terms of order 0, which are not stored. For degree 100 that is 10302 - 101 = 10201.
    const std::size_t count = std::size_t((degree + 1) * (degree + 2) - (degree + 1));
    for (int harmonic = 0; harmonic < 2; ++harmonic) {
        bytes.append(reinterpret_cast<const char *>(&degree), sizeof degree);
        bytes.append(reinterpret_cast<const char *>(&degree), sizeof degree);
        bytes.append(count * sizeof(double), '\0');
    }
    return bytes;
}

// Every damage is refused with the file it is in and what is wrong, in
// both languages: no damaged model gives a compass direction.
TEST_F(ModelFiles, DamageIsRefusedNamingTheFileAndTheReason)
{
    std::ifstream shipped(ModelFolder() + "/wmm2025.wmm.cof", std::ios::binary);
    // The undamaged bytes, from which most rows make a copy with a single change.
    const std::string cof((std::istreambuf_iterator<char>(shipped)), std::istreambuf_iterator<char>());
    const double nan = std::nan(""), infinity = HUGE_VAL;
    // Each row is meant to meet one particular check. -1e5 shows that the bound itself is refused
    // and that the sign does not matter. 9.9e4 is below that bound, so only the strength of the
    // resulting field gives it away; in a model of degree 12, index 90 is the last of the 91
    // cosine terms. The zero file of degree 100 has 163240 bytes, well under 1 MiB, so it is not
    // refused for its size.
    const struct {
        const char *name;
        const char *file;
        std::string content;
        const char *german;
        const char *english;
    } cases[] = {
        {"riesiger Koeffizient", "wmm2025.wmm.cof", WithCoefficient(cof, 1, 1e308), "ein Koeffizient ist keine Zahl",
         "a coefficient is no number"},
        {"NaN", "wmm2025.wmm.cof", WithCoefficient(cof, 5, nan), "ein Koeffizient ist keine Zahl", "a coefficient is no number"},
        {"unendlich", "wmm2025.wmm.cof", WithCoefficient(cof, 7, -infinity), "ein Koeffizient ist keine Zahl",
         "a coefficient is no number"},
        {"an der Schranke", "wmm2025.wmm.cof", WithCoefficient(cof, 1, -1e5), "nicht kleiner als 100000 nT",
         "not below 100000 nT"},
        {"Glied vom Grad 0", "wmm2025.wmm.cof", WithCoefficient(cof, 0, 3.0), "ein Glied vom Grad 0", "a term of degree 0"},
        {"Grad 100", "wmm2025.wmm.cof", ZeroCoefficients(100), "Magnetfeld außerhalb von 10000 bis 100000 nT",
         "magnetic field outside 10000 to 100000 nT"},
        {"hoher Grad zu stark", "wmm2025.wmm.cof", WithCoefficient(cof, 90, 9.9e4), "Magnetfeld außerhalb",
         "magnetic field outside"},
        {"Koeffizienten über 1 MiB", "wmm2025.wmm.cof", cof + std::string(1 << 20, '\0'), "größer als 1 MiB",
         "larger than 1 MiB"},
        {"Metadaten über 1 MiB", "wmm2025.wmm", std::string(1 << 20, '#') + "\n", "größer als 1 MiB", "larger than 1 MiB"},
        {"fremder Radius", "wmm2025.wmm", "WMMF-1\nRadius 1\nID WMM2025A\n", "ist beschädigt", "is damaged"},
    };
    for (const auto &c : cases) {
        SetUp();
        std::ofstream(Path(c.file), std::ios::binary | std::ios::trunc) << c.content;
        const WorldMagneticModel german(Folder.string(), InterfaceLanguage::German);
        const WorldMagneticModel english(Folder.string(), InterfaceLanguage::English);
        EXPECT_FALSE(german.Read()) << c.name;
        EXPECT_FALSE(german.Declination(48.2, -16.37, 2026.5).has_value()) << c.name;
        // The message has to begin with the path of the damaged file, while the reason may stand
        // anywhere after it.
        EXPECT_EQ(german.Error().rfind("Das Magnetfeldmodell " + Path(c.file) + " ", 0), 0u) << c.name << ": " << german.Error();
        EXPECT_NE(german.Error().find(c.german), std::string::npos) << c.name << ": " << german.Error();
        EXPECT_EQ(english.Error().rfind("The magnetic model " + Path(c.file) + " ", 0), 0u) << c.name << ": " << english.Error();
        EXPECT_NE(english.Error().find(c.english), std::string::npos) << c.name << ": " << english.Error();
    }
}

TEST_F(ModelFiles, ALinkToTheModelIsRead)
{
    // The links have a folder to themselves under the expected names, so the model can be reached
    // only through them.
    const std::filesystem::path linked = Folder / "link";
    std::filesystem::create_directory(linked);
    std::filesystem::create_symlink(Folder / "wmm2025.wmm", linked / "wmm2025.wmm");
    std::filesystem::create_symlink(Folder / "wmm2025.wmm.cof", linked / "wmm2025.wmm.cof");
    EXPECT_TRUE(WorldMagneticModel(linked.string(), InterfaceLanguage::German).Read());
}

// A second implementation of the model, the npm package geomagnetism (its
// own spherical harmonics in JavaScript, run by node), agrees at random
// places and dates.
TEST(WorldMagneticModel, AgreesWithAnIndependentImplementationAtRandomPlaces)
{
    const std::string modules = ORTOLAN_NPM_DIR;
    // The package is installed only when it is not there yet, so later runs with the same folder
    // need no network.
    if (!std::filesystem::exists(modules + "/node_modules/geomagnetism/package.json")) {
        const std::string install = "npm install --silent --no-audit --no-fund --prefix '" + modules
            + "' geomagnetism@0.2.0 >/dev/null 2>&1";
        ASSERT_EQ(std::system(install.c_str()), 0) << "npm could not install geomagnetism 0.2.0";
    }
    // The fixed seed repeats the same places on every run with the same standard library. The
    // ranges stay clear of the poles, where declination loses its meaning, and of the end of the
    // model's period.
    std::mt19937 random(20250101);
    std::uniform_real_distribution<double> latitude(-89, 89), longitude(-180, 180), year(2025.0, 2029.8);
    struct Place
    {
        double Latitude, EastLongitude, Year;
    };
    std::vector<Place> places;
    std::string script = "const g = require('geomagnetism');\n";
    for (int i = 0; i < 200; ++i) {
        // Values in braces are evaluated from left to right, so latitude, longitude and year are
        // always drawn in this order.
        places.push_back({latitude(random), longitude(random), year(random)});
        const Place &p = places.back();
        char line[200];
        // The package counts the decimal year in days of 365 from the
        // year's first midnight (UTC).
        std::snprintf(line, sizeof line,
                      "console.log(g.model(new Date(Date.UTC(%d) + %.9f * 365 * 86400000)).point([%.6f, %.6f])"
                      ".decl.toFixed(6));\n",
                      static_cast<int>(p.Year), p.Year - std::floor(p.Year), p.Latitude, p.EastLongitude);
        script += line;
    }
    const std::string scriptPath = modules + "/compare.js";
    // Written and closed within this statement, before node opens it.
    std::ofstream(scriptPath) << script;
    const std::string command = "NODE_PATH='" + modules + "/node_modules' node '" + scriptPath + "'";
    FILE *node = popen(command.c_str(), "r");
    ASSERT_NE(node, nullptr);
    std::vector<double> theirs;
    char buffer[64];
    while (std::fgets(buffer, sizeof buffer, node))
        theirs.push_back(std::atof(buffer));
    // pclose waits for node and returns its status, so a script that failed midway is reported as
    // such before the counts are compared.
    ASSERT_EQ(pclose(node), 0) << "node failed";
    // The results are matched by position, one printed line per place, so the counts must agree
    // before indexing.
    ASSERT_EQ(theirs.size(), places.size());
    const WorldMagneticModel model(ModelFolder(), InterfaceLanguage::German);
    double worst = 0;
    for (std::size_t i = 0; i < places.size(); ++i) {
        const Place &p = places[i];
        // The package takes longitude east, the model west positive, hence the minus.
        const double ours = *model.Declination(p.Latitude, -p.EastLongitude, p.Year);
        EXPECT_NEAR(ours, theirs[i], DeclinationTolerance) << p.Latitude << " " << p.EastLongitude << " " << p.Year;
        worst = std::max(worst, std::fabs(ours - theirs[i]));
    }
    std::printf("geomagnetism 0.2.0 at %zu random places: max difference %.5f degrees\n", places.size(), worst);
}
