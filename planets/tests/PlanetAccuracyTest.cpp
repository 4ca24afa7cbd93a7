// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The planet library against PyEphem (libastro's VSOP87 planets), an
// independent computation run by ephem_reference.py. Each row of the case
// table is one place and moment; every planet of every row is compared,
// and the largest difference of each quantity is printed even when the
// test passes, so that drift stays visible.

#include "planets/PlanetDay.h"
#include "planets/PlanetSky.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <random>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct AccuracyCase
{
    std::string Name;
    int Year, Month, Day;
    double HourUT;
    double Latitude;
    double Longitude; // west positive
};

const std::vector<AccuracyCase> Cases = {
    {"Jahrhundertwende 1900, Wien", 1900, 1, 1, 18.0, 48.2, -16.37},
    {"Krieg 1917, Berlin", 1917, 7, 15, 21.5, 52.52, -13.4},
    {"Saturn und Jupiter 1940, Kapstadt", 1940, 8, 20, 3.0, -33.9, -18.4},
    {"Venus groesste Helligkeit 1953, Quito", 1953, 2, 10, 23.0, -0.2, 78.5},
    {"Marsopposition 1971, Oslo", 1971, 8, 10, 22.0, 59.9, -10.75},
    {"Merkur Elongation 1985, Madrid", 1985, 4, 3, 19.5, 40.4, 3.7},
    {"Jahrtausend 2000, Greenwich", 2000, 1, 1, 12.0, 51.48, 0.0},
    {"Marsopposition 2003, Sydney", 2003, 8, 27, 14.0, -33.87, -151.2},
    {"Venus Jupiter 2023, Wien", 2023, 3, 1, 18.0, 48.2, -16.37},
    {"grosse Konjunktion 2020, Rom", 2020, 12, 21, 17.0, 41.9, -12.5},
    {"Neptun 2045, Reykjavik breitennah", 2045, 10, 5, 1.0, 60.0, 21.9},
    {"Jahrhundert 2071, Tokio", 2071, 5, 30, 10.0, 35.7, -139.7},
    {"Ende 2100, Buenos Aires", 2100, 12, 31, 0.5, -34.6, 58.4},
};

struct Reference
{
    double Ra, Dec, Alt, Az, Magnitude, Distance, Elongation, Illuminated, Rise, Set, Transit;
};

// The reference lines of every case and planet, in table order.
std::vector<Reference> RunPyEphem(const std::vector<AccuracyCase> &cases)
{
    const std::string input = ::testing::TempDir() + "planet_cases_"
                              + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt";
    {
        std::ofstream out(input);
        out.precision(10);
        for (const AccuracyCase &c : cases)
            out << c.Year << ' ' << c.Month << ' ' << c.Day << ' ' << c.HourUT << ' ' << c.Latitude << ' '
                << c.Longitude << '\n';
    }
    const std::string command = std::string(ORTOLAN_EPHEM_PYTHON) + " " + ORTOLAN_EPHEM_SCRIPT + " < " + input;
    std::vector<Reference> lines;
    FILE *pipe = popen(command.c_str(), "r");
    if (!pipe)
        return lines;
    char buffer[1024];
    while (std::fgets(buffer, sizeof buffer, pipe)) {
        std::istringstream in(buffer);
        Reference r{};
        if (in >> r.Ra >> r.Dec >> r.Alt >> r.Az >> r.Magnitude >> r.Distance >> r.Elongation >> r.Illuminated
                >> r.Rise >> r.Set >> r.Transit)
            lines.push_back(r);
    }
    pclose(pipe);
    return lines;
}

double ArcMinutes(double degrees)
{
    return std::fabs(degrees) * 60.0;
}

double RaArcMinutes(double hours, double declination)
{
    double d = std::remainder(hours, 24.0) * 15.0;
    return ArcMinutes(d * std::cos(declination * M_PI / 180.0));
}

// The model's own error budget: 1' for the inner planets and Neptune, 2'
// for Jupiter, Saturn and Uranus, whose theories in eraPlan94 are the
// roughest.
double PlaceTolerance(Planet planet)
{
    return planet == Planet::Jupiter || planet == Planet::Saturn || planet == Planet::Uranus ? 2.0 : 1.0;
}

// 0.1, Saturn 0.3 for its rings. PyEphem takes the absolute magnitudes of
// Harris (1961) where the Almanac's formulas have newer ones: Venus -4.29
// against -4.40 and Jupiter -9.25 against -9.40 shift every value by
// 0.11 and 0.15, and its Mercury differs by up to 0.4 near superior
// conjunction.
double MagnitudeTolerance(Planet planet)
{
    switch (planet) {
    case Planet::Merkur: return 0.4;
    case Planet::Venus: return 0.2;
    case Planet::Jupiter: return 0.2;
    case Planet::Saturn: return 0.3;
    default: return 0.1;
    }
}

// eraPlan94 and VSOP87 part by up to 3e-3 AU for Uranus and Neptune; the
// inner planets' light-time corrected distance differs from PyEphem's by
// their motion during the light time.
constexpr double DistanceTolerance = 4e-3;

constexpr double OneMinute = 1.0 / 60.0;

class Worst
{
public:
    void Note(const std::string &quantity, double value) { Max[quantity] = std::max(Max[quantity], value); }
    ~Worst()
    {
        for (const auto &[quantity, value] : Max)
            std::printf("max %-28s %.4f\n", quantity.c_str(), value);
    }

private:
    std::map<std::string, double> Max;
};

void CompareEvent(const char *what, const std::optional<double> &ours, double theirs, const std::string &where,
                  Worst &worst, const std::string &name, double tolerance = OneMinute)
{
    if (theirs < 0 || !ours) {
        // Both must agree that there is no such event that day, unless
        // it falls within a minute of midnight.
        const bool nearMidnight = theirs >= 0 ? (theirs < OneMinute || theirs > 24 - OneMinute)
                                              : (*ours < OneMinute || *ours > 24 - OneMinute);
        EXPECT_TRUE((theirs < 0) == !ours || nearMidnight) << where << ' ' << what;
        return;
    }
    EXPECT_NEAR(*ours, theirs, tolerance) << where << ' ' << what;
    worst.Note(name + " " + what + " (min)", std::fabs(*ours - theirs) * 60.0);
}

}

TEST(PlanetAccuracy, AgreesWithPyEphemOverTwoCenturies)
{
    const std::vector<Reference> reference = RunPyEphem(Cases);
    ASSERT_EQ(reference.size(), Cases.size() * AllPlanets.size()) << "PyEphem gave no reference";
    Worst worst;
    std::size_t line = 0;
    for (const AccuracyCase &c : Cases) {
        const Observer observer{c.Longitude, c.Latitude};
        const PlanetSky sky(MomentFromLocal(c.Day, c.Month, c.Year, c.HourUT, 0.0), observer);
        for (Planet planet : AllPlanets) {
            const Reference &r = reference[line++];
            const PlanetPlace place = sky.Place(planet);
            const std::string name(PlanetName(planet, InterfaceLanguage::German));
            const std::string where = c.Name + ", " + name;
            const double ra = RaArcMinutes(place.Sky.RightAscension - r.Ra, r.Dec);
            const double dec = ArcMinutes(place.Sky.Declination - r.Dec);
            const double alt = ArcMinutes(place.Sky.Elevation - r.Alt);
            EXPECT_LE(ra, PlaceTolerance(planet)) << where << " RA";
            EXPECT_LE(dec, PlaceTolerance(planet)) << where << " Dec";
            EXPECT_LE(alt, PlaceTolerance(planet)) << where << " Hoehe";
            EXPECT_NEAR(place.Magnitude, r.Magnitude, MagnitudeTolerance(planet)) << where << " Helligkeit";
            EXPECT_NEAR(place.Distance, r.Distance, DistanceTolerance) << where << " Entfernung";
            EXPECT_NEAR(place.Elongation, r.Elongation, 0.05) << where << " Elongation";
            EXPECT_NEAR(place.Illuminated, r.Illuminated, 0.005) << where << " beleuchtet";
            worst.Note(name + " RA (')", ra);
            worst.Note(name + " Dec (')", dec);
            worst.Note(name + " Hoehe (')", alt);
            worst.Note(name + " Helligkeit (mag)", std::fabs(place.Magnitude - r.Magnitude));
            worst.Note("Entfernung (AE)", std::fabs(place.Distance - r.Distance));
            worst.Note("Elongation (Grad)", std::fabs(place.Elongation - r.Elongation));
            worst.Note("beleuchteter Teil", std::fabs(place.Illuminated - r.Illuminated));
            if (std::fabs(c.Latitude) > 60.0)
                continue;
            const PlanetDay day = FindPlanetDays(observer, c.Day, c.Month, c.Year, 0.0)[std::size_t(planet)];
            CompareEvent("Aufgang", day.Rising, r.Rise, where, worst, "alle");
            CompareEvent("Untergang", day.Setting, r.Set, where, worst, "alle");
            CompareEvent("Kulmination", day.Culmination, r.Transit, where, worst, "alle");
        }
    }
}

namespace {

// Moments and places drawn from a fixed seed over the theory's years, all
// latitudes up to 80 degrees and every zone of the day, with the polar
// and grazing cases that a whole-hour search misses.
std::vector<AccuracyCase> SeededCases(int count)
{
    std::vector<AccuracyCase> cases = {
        {"Venus 40 Minuten unter dem Horizont, 63.3 N", 2036, 4, 13, 0.0, 63.3, -10.0},
        {"Venus mit Strahlenbrechung immer sichtbar, 63.9 N", 2036, 4, 13, 0.0, 63.9, -10.0},
        {"Polartag 78 N", 2023, 6, 21, 0.0, 78.0, -15.0},
        {"Polarnacht 78 N", 2023, 12, 21, 0.0, 78.0, -15.0},
        {"Antarktis 75 S", 2040, 9, 23, 0.0, -75.0, 120.0},
    };
    std::mt19937 random(31);
    std::uniform_int_distribution<int> year(1000, 3000), month(1, 12), day(1, 28);
    std::uniform_real_distribution<double> latitude(-80.0, 80.0), longitude(-180.0, 180.0);
    while (int(cases.size()) < count) {
        AccuracyCase c{"", year(random), month(random), day(random), 0.0, latitude(random), longitude(random)};
        c.Name = std::to_string(c.Day) + "." + std::to_string(c.Month) + "." + std::to_string(c.Year) + " bei "
                 + std::to_string(c.Latitude) + "/" + std::to_string(c.Longitude);
        cases.push_back(c);
    }
    return cases;
}

// Rising and setting are shown to the minute; they agree with the
// reference to well within it.
constexpr double EventTolerance = 0.5 / 60.0;

}

TEST(PlanetAccuracy, RisesAndSetsWithTheStandardRefractionAsPyEphem)
{
    const std::vector<AccuracyCase> cases = SeededCases(50);
    const std::vector<Reference> reference = RunPyEphem(cases);
    ASSERT_EQ(reference.size(), cases.size() * AllPlanets.size()) << "PyEphem gave no reference";
    Worst worst;
    std::size_t line = 0;
    for (const AccuracyCase &c : cases) {
        const Observer observer{c.Longitude, c.Latitude};
        const auto days = FindPlanetDays(observer, c.Day, c.Month, c.Year, 0.0);
        for (Planet planet : AllPlanets) {
            const Reference &r = reference[line++];
            const PlanetDay &day = days[std::size_t(planet)];
            const std::string where = c.Name + ", " + std::string(PlanetName(planet, InterfaceLanguage::German));
            CompareEvent("Aufgang", day.Rising, r.Rise, where, worst, "alle", EventTolerance);
            CompareEvent("Untergang", day.Setting, r.Set, where, worst, "alle", EventTolerance);
            CompareEvent("Kulmination", day.Culmination, r.Transit, where, worst, "alle", EventTolerance);
        }
    }
    // A dip under the horizon between two whole hours: 01:49 to 02:30 UT,
    // 02:04 to 02:45 in a zone a quarter of an hour east.
    const PlanetDay venus = FindPlanetDays(Observer{-10.0, 63.3}, 13, 4, 2036, 0.25)[std::size_t(Planet::Venus)];
    ASSERT_TRUE(venus.Setting && venus.Rising);
    EXPECT_LT(*venus.Setting, *venus.Rising);
    EXPECT_NEAR(*venus.Setting, 2.0 + 4.7 / 60, EventTolerance);
    EXPECT_NEAR(*venus.Rising, 2.0 + 45.1 / 60, EventTolerance);
}

namespace {

// The largest differences from PyEphem (VSOP87 in full) measured over
// 1000 to 3000 (4000 moments: 0.93', 0.63', 1.19', 1.31', 2.19', 2.04',
// 0.33'; other samplings found Mars at 1.30' and Saturn at 2.40'), per
// planet, in arc minutes on the sky: the help states these figures.
double MeasuredPlaceLimit(Planet planet)
{
    switch (planet) {
    case Planet::Merkur: return 1.0;
    case Planet::Venus: return 0.7;
    case Planet::Mars: return 1.3;
    case Planet::Jupiter: return 1.4;
    case Planet::Saturn: return 2.4;
    case Planet::Uranus: return 2.1;
    case Planet::Neptun: return 0.4;
    }
    return 0.0;
}

// Uranus's distance differs by up to 0.006 AU; the table shows 0.01 AU.
constexpr double MeasuredDistanceLimit = 0.006;

}

TEST(PlanetAccuracy, AgreesWithPyEphemOverTheTheorysYears)
{
    std::vector<AccuracyCase> cases = {
        {"1.1.1000", 1000, 1, 1, 0.0, 48.2, -16.37},
        {"31.12.3000", 3000, 12, 31, 23.9, 48.2, -16.37},
    };
    std::mt19937 random(1000);
    std::uniform_int_distribution<int> year(1000, 3000), month(1, 12), day(1, 28);
    std::uniform_real_distribution<double> hour(0.0, 24.0);
    while (cases.size() < 400)
        cases.push_back({"Zufall", year(random), month(random), day(random), hour(random), 48.2, -16.37});
    const std::vector<Reference> reference = RunPyEphem(cases);
    ASSERT_EQ(reference.size(), cases.size() * AllPlanets.size()) << "PyEphem gave no reference";
    Worst worst;
    std::size_t line = 0;
    for (const AccuracyCase &c : cases) {
        const PlanetSky sky(MomentFromLocal(c.Day, c.Month, c.Year, c.HourUT, 0.0), Observer{c.Longitude, c.Latitude});
        for (Planet planet : AllPlanets) {
            const Reference &r = reference[line++];
            const PlanetPlace place = sky.Place(planet);
            const std::string name(PlanetName(planet, InterfaceLanguage::German));
            const double ra = RaArcMinutes(place.Sky.RightAscension - r.Ra, r.Dec);
            const double dec = ArcMinutes(place.Sky.Declination - r.Dec);
            const double apart = std::hypot(ra, dec);
            EXPECT_LE(apart, MeasuredPlaceLimit(planet)) << c.Year << "-" << c.Month << "-" << c.Day << ' ' << name;
            EXPECT_LE(std::fabs(place.Distance - r.Distance), MeasuredDistanceLimit) << c.Year << ' ' << name;
            worst.Note(name + " Ort (')", apart);
            worst.Note(name + " Entfernung (AE)", std::fabs(place.Distance - r.Distance));
        }
    }
}
