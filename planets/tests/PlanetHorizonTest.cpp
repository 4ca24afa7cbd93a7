// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "planets/PlanetHorizon.h"

#include "horizon/BodyClearing.h"
#include "planets/PlanetTable.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const Observer Wien{-16.37, 48.2};
// A wall of 30 degrees in the east, from azimuth 60 to 150.
const HorizonProfile EastWall({{60, 0}, {60, 30}, {150, 30}, {150, 0}});

// True altitude above the profile's edge in the planet's direction, the
// edge lowered by the refraction that lifts it.
double Margin(Planet planet, double hours)
{
    const Direction place = PlanetSky(MomentFromLocal(1, 3, 2023, hours, 1), Wien).Place(planet).Sky;
    const double edge = EastWall.AltitudeAt(place.Azimuth);
    return place.Elevation - (edge - Refraction(edge));
}

}

// On 1 March 2023 Venus and Jupiter rise behind the wall in the east and
// clear it hours later, and set in the west, where the profile is 0, as
// the table's setting says; at each moment found the planet stands on the
// profile's edge.
TEST(PlanetHorizon, TheMomentsAPlanetClearsTheProfileAndSinksBehindIt)
{
    const auto times = PlanetHorizonTimesOf(Wien, 1, 3, 2023, 1, EastWall);
    const PlanetTable table = ComputePlanetTable(Wien, 1, 3, 2023, 19.0, 1);
    for (const Planet planet : {Planet::Venus, Planet::Jupiter}) {
        const PlanetHorizonTimes &found = times[std::size_t(planet)];
        const PlanetRow &row = table.Rows[std::size_t(planet)];
        ASSERT_TRUE(found.Clears && found.Sinks && row.Day.Rising && row.Day.Setting);
        EXPECT_GT(*found.Clears, *row.Day.Rising + 2) << int(planet);
        EXPECT_NEAR(*found.Sinks, *row.Day.Setting, 1.0 / 60) << int(planet);
        EXPECT_NEAR(Margin(planet, *found.Clears), 0, 0.01) << int(planet);
        EXPECT_NEAR(Margin(planet, *found.Sinks), 0, 0.01) << int(planet);
    }
    for (const PlanetHorizonTimes &none : PlanetHorizonTimesOf(Wien, 1, 3, 2023, 1, HorizonProfile()))
        EXPECT_FALSE(none.Clears || none.Sinks);
    const std::vector<std::string> lines = PlanetHorizonLines(times, InterfaceLanguage::German);
    ASSERT_EQ(lines.size(), 1 + AllPlanets.size());
    EXPECT_EQ(lines[0], "  Über dem Horizont des Standorts:");
    EXPECT_EQ(lines[2].substr(0, 20), "  Venus     frei ab ");
    EXPECT_EQ(PlanetHorizonLines(times, InterfaceLanguage::English)[2].substr(0, 22), "  Venus     clear from");
}

// The night verdicts count a planet as seen only above the profile: behind
// a wall of 75 degrees all round (Mars culminates at 67) nothing is seen, with the
// wall in the east Jupiter, low in the west, is still the evening planet.
TEST(PlanetHorizon, TheNightVerdictsLookOverTheProfile)
{
    const PlanetTable open = ComputePlanetTable(Wien, 1, 3, 2023, 19.0, 1);
    ASSERT_EQ(open.Rows[std::size_t(Planet::Jupiter)].Night.Kind, PlanetNight::Verdict::Evening);
    const PlanetTable walled = ComputePlanetTable(Wien, 1, 3, 2023, 19.0, 1, EastWall);
    EXPECT_EQ(walled.Rows[std::size_t(Planet::Jupiter)].Night.Kind, PlanetNight::Verdict::Evening);
    const PlanetTable enclosed = ComputePlanetTable(Wien, 1, 3, 2023, 19.0, 1, HorizonProfile({{0, 75}}));
    for (const PlanetRow &row : enclosed.Rows) {
        const PlanetNight::Verdict kind = row.Night.Kind;
        EXPECT_TRUE(kind == PlanetNight::Verdict::BelowHorizon || kind == PlanetNight::Verdict::NearSun) << int(row.Place.Body);
    }
}
