// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The stars' places on the sky against PyEphem (libastro), an independent
// computation run by ephem_stars.py: every star of the shipped catalogue
// brighter than magnitude 3.0 that stands more than 5 degrees above the
// horizon, for three moments half a century apart at 50 N 10 E and at
// Sydney. The largest difference is printed even when the test passes, so
// that drift stays visible.

#include "starcatalogue/StarCatalogueFile.h"
#include "starcatalogue/StarSky.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct SkyCase
{
    const char *Name;
    int Year, Month, Day;
    double HourUT;
    Observer Place; // longitude west positive
};

const Observer MiddleOfGermany{-10.0, 50.0};
const Observer Sydney{-151.21, -33.87};

const std::vector<SkyCase> Cases = {
    {"Winterabend 1950, 50 N 10 O", 1950, 12, 24, 20.0, MiddleOfGermany},
    {"Frühjahr 2026, 50 N 10 O", 2026, 3, 1, 19.5, MiddleOfGermany},
    {"Sommernacht 2075, 50 N 10 O", 2075, 7, 15, 23.0, MiddleOfGermany},
    {"Winterabend 1950, Sydney", 1950, 12, 24, 11.0, Sydney},
    {"Frühjahr 2026, Sydney", 2026, 3, 1, 10.0, Sydney},
    {"Sommernacht 2075, Sydney", 2075, 7, 15, 12.5, Sydney},
};

constexpr double BrightestLimit = 3.0;
constexpr double LowestElevation = 5.0;
// Both computations agree to about an arc second; this leaves room for
// libastro's older precession and nutation and still catches a missing
// aberration (20 arc seconds) or nutation (17), let alone a frame error.
constexpr double Tolerance = 0.002; // degrees on the sky, 7 arc seconds

double Radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

// The angle between two directions given as elevation and azimuth, degrees.
double Separation(double elevation1, double azimuth1, double elevation2, double azimuth2)
{
    const double c = std::sin(Radians(elevation1)) * std::sin(Radians(elevation2))
                   + std::cos(Radians(elevation1)) * std::cos(Radians(elevation2)) * std::cos(Radians(azimuth1 - azimuth2));
    return std::acos(std::min(1.0, std::max(-1.0, c))) * 180.0 / std::numbers::pi;
}

struct Reference
{
    double Elevation, Azimuth;
};

// PyEphem's places of `stars` for every case, case after case.
std::vector<Reference> RunPyEphem(const std::vector<CatalogueStar> &stars)
{
    const std::string input = ::testing::TempDir() + "star_cases.txt";
    {
        std::ofstream out(input);
        out.precision(12);
        for (const SkyCase &c : Cases)
            out << "M " << c.Year << ' ' << c.Month << ' ' << c.Day << ' ' << c.HourUT << ' ' << c.Place.Latitude
                << ' ' << c.Place.Longitude << '\n';
        for (const CatalogueStar &s : stars)
            out << "S " << s.RightAscension << ' ' << s.Declination << ' ' << s.MotionRightAscension << ' '
                << s.MotionDeclination << '\n';
    }
    const std::string command = std::string(ORTOLAN_EPHEM_PYTHON) + " " + ORTOLAN_STAR_REFERENCE_SCRIPT + " < " + input;
    std::vector<Reference> lines;
    FILE *pipe = popen(command.c_str(), "r");
    if (!pipe)
        return lines;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) {
        std::istringstream in(buffer);
        Reference r{};
        if (in >> r.Elevation >> r.Azimuth)
            lines.push_back(r);
    }
    pclose(pipe);
    return lines;
}

}

TEST(StarSkyAccuracy, BrightStarsAgreeWithPyEphemNorthAndSouth)
{
    const StarCatalogueRead read = ReadStarCatalogue(ORTOLAN_SHIPPED_STARS, InterfaceLanguage::German);
    ASSERT_TRUE(read.Catalogue) << read.Message;
    std::vector<CatalogueStar> bright;
    std::vector<int> indexes;
    for (std::size_t i = 0; i < read.Catalogue->Stars().size(); ++i)
        if (read.Catalogue->Stars()[i].Magnitude < BrightestLimit) {
            bright.push_back(read.Catalogue->Stars()[i]);
            indexes.push_back(static_cast<int>(i));
        }
    ASSERT_GT(bright.size(), 150U);
    const std::vector<Reference> reference = RunPyEphem(bright);
    ASSERT_EQ(reference.size(), Cases.size() * bright.size()) << "PyEphem (python3-ephem) did not answer";

    StarSky sky(*read.Catalogue);
    double largest = 0.0;
    for (std::size_t c = 0; c < Cases.size(); ++c) {
        const SkyCase &sc = Cases[c];
        sky.Compute(MomentFromLocal(sc.Day, sc.Month, sc.Year, sc.HourUT, 0.0), sc.Place);
        int compared = 0;
        for (std::size_t s = 0; s < bright.size(); ++s) {
            const Reference &r = reference[c * bright.size() + s];
            if (r.Elevation <= LowestElevation)
                continue;
            const SkyPoint &p = sky.Stars()[static_cast<std::size_t>(indexes[s])];
            const double off = Separation(p.Elevation, p.Azimuth, r.Elevation, r.Azimuth);
            largest = std::max(largest, off);
            EXPECT_LT(off, Tolerance) << sc.Name << ", HIP " << bright[s].Hipparcos << ": " << p.Elevation << "/"
                                      << p.Azimuth << " against " << r.Elevation << "/" << r.Azimuth;
            ++compared;
        }
        EXPECT_GT(compared, 40) << sc.Name;
    }
    std::printf("largest difference from PyEphem: %.5f degrees (%.2f arc seconds)\n", largest, largest * 3600.0);
}
