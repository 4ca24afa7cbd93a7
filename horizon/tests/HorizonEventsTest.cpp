// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The moments sun and moon clear a profile and sink behind it: against
// PyEphem's upper limb at the profile's altitude (ephem_horizon.py), and
// against the rise/set list's own texts where the profile is flat.
#include "horizon/BodyPath.h"
#include "horizon/HorizonCover.h"
#include "horizon/HorizonEvents.h"

#include "kosmolib.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

const HorizonPlace Vienna{48.21, -16.37, 1};
constexpr double OneSecond = 1.0 / 3600;

// 10 degrees from azimuth 60 to 150, flat elsewhere.
HorizonProfile EasternWall()
{
    HorizonProfile profile;
    EXPECT_TRUE(profile.AddObstacle(std::tan(10 * M_PI / 180), 1, 60, 150));
    return profile;
}

std::string TimeText(double hours)
{
    char buffer[TIME_TOA_SIZE];
    return TIME_TOA(hours, buffer, 0);
}

// The rise/set list's line of a date at a place: moon and sun rising and
// setting as it shows them ("hh:mm", "-----", or the start of an "immer"
// text).
struct ListLine
{
    std::string MoonRise, MoonSet, SunRise, SunSet;
    std::string MoonColumn, SunColumn; // rising, gap and setting, or the "immer" text
};

ListLine ListLineOf(const HorizonPlace &place, const HorizonDate &date)
{
    RISE_INIT(1);
    RISE_SET_LAENGE(place.Longitude);
    RISE_SET_BREITE(place.Latitude);
    RISE_SET_ZEITZONE(place.Zone);
    RISE_SET_TMJ(static_cast<int16_t>(date.Day), static_cast<int16_t>(date.Month), static_cast<int16_t>(date.Year));
    RISE_SET_TIME(12);
    RISE_CALCULATE();
    const std::string line = RISE_GET_LINE();
    return {line.substr(19, 5), line.substr(28, 5), line.substr(38, 5), line.substr(47, 5), line.substr(19, 14),
            line.substr(38, 14)};
}

std::string Shown(const std::optional<double> &time)
{
    return time ? TimeText(*time) : "-----";
}

// The day's events as the list's column would show them.
std::string ColumnOf(HorizonBody body, const HorizonDayEvents &events)
{
    const bool sun = body == HorizonBody::Sun;
    switch (events.State) {
    case HorizonDayState::Crossings: return Shown(events.Clears) + "    " + Shown(events.Sinks);
    case HorizonDayState::ClearAllDay: return sun ? "  immer hell  " : "immer sichtbar";
    default: return sun ? " immer dunkel " : "immer unsichtb";
    }
}

struct EphemCase
{
    const char *Name;
    HorizonBody Body;
    HorizonDate Date;
    double Altitude; // of the horizon PyEphem is given
};

struct EphemEvents
{
    double Rise, RiseAzimuth, Set, SetAzimuth;
};

std::vector<EphemEvents> RunPyEphem(const std::vector<EphemCase> &cases)
{
    // One file per test: the tests run side by side.
    const std::string input = ::testing::TempDir() + "horizon_cases_"
                              + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt";
    {
        std::ofstream out(input);
        for (const EphemCase &c : cases)
            out << (c.Body == HorizonBody::Sun ? "sun " : "moon ") << c.Date.Year << ' ' << c.Date.Month << ' '
                << c.Date.Day << ' ' << Vienna.Latitude << ' ' << Vienna.Longitude << ' ' << Vienna.Zone << ' '
                << c.Altitude << '\n';
    }
    const std::string command = std::string(ORTOLAN_EPHEM_PYTHON) + " " + ORTOLAN_EPHEM_SCRIPT + " < " + input;
    std::vector<EphemEvents> lines;
    FILE *pipe = popen(command.c_str(), "r");
    if (!pipe)
        return lines;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) {
        std::istringstream in(buffer);
        EphemEvents e{};
        if (in >> e.Rise >> e.RiseAzimuth >> e.Set >> e.SetAzimuth)
            lines.push_back(e);
    }
    pclose(pipe);
    return lines;
}

// The engine's sun theory is good to about an arc minute, a few seconds of
// time at these altitudes (15 s allowed); its moon to a few arc minutes,
// and the moon's parallax and radius are taken at their mean: a minute.
double Tolerance(HorizonBody body)
{
    return body == HorizonBody::Sun ? 0.25 / 60 : 1.0 / 60;
}

const HorizonCrossing *RisingOver(const HorizonDayEvents &events, double altitude)
{
    for (const HorizonCrossing &crossing : events.Crossings)
        if (crossing.Rising && std::fabs(crossing.ProfileAltitude - altitude) < 1e-6)
            return &crossing;
    return nullptr;
}

}

// The body rises behind the wall and clears its top at 10 degrees (in
// June the sun rises north of it, is hidden by its edge at azimuth 60 and
// clears it later); it sets where the profile is 0, at the list's time.
TEST(HorizonEvents, ClearingAWallAgreesWithPyEphemAndTheSettingWithTheList)
{
    const std::vector<EphemCase> cases = {
        {"Tagundnachtgleiche", HorizonBody::Sun, {20, 3, 2027}, 10},
        {"Sommeranfang", HorizonBody::Sun, {21, 6, 2027}, 10},
        {"Herbstanfang", HorizonBody::Sun, {23, 9, 2027}, 10},
        {"Winteranfang", HorizonBody::Sun, {21, 12, 2027}, 10},
        {"Mond im Osten, Maerz", HorizonBody::Moon, {10, 3, 2027}, 10},
        {"Mond im Osten, Juni", HorizonBody::Moon, {10, 6, 2027}, 10},
        {"Mond im Suedosten, Januar", HorizonBody::Moon, {10, 1, 2027}, 10},
        {"Mond im Osten, November", HorizonBody::Moon, {10, 11, 2027}, 10},
    };
    // June's sun rises north of the wall, is hidden by its edge at azimuth
    // 60 and clears its top later.
    const std::set<std::string> risesNorthOfTheWall = {"Sommeranfang"};
    const std::vector<EphemEvents> reference = RunPyEphem(cases);
    ASSERT_EQ(reference.size(), cases.size()) << "PyEphem gave no reference";
    const HorizonProfile wall = EasternWall();
    double worst[2] = {0, 0};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const EphemCase &c = cases[i];
        const EphemEvents &r = reference[i];
        const HorizonDayEvents events = HorizonEventsOf(c.Body, Vienna, c.Date, wall);
        ASSERT_EQ(events.State, HorizonDayState::Crossings) << c.Name;
        const HorizonCrossing *over = RisingOver(events, 10);
        ASSERT_NE(over, nullptr) << c.Name;
        EXPECT_NEAR(over->Time, r.Rise, Tolerance(c.Body)) << c.Name;
        EXPECT_NEAR(over->Azimuth, r.RiseAzimuth, 0.5) << c.Name;
        worst[c.Body == HorizonBody::Moon] = std::max(worst[c.Body == HorizonBody::Moon], std::fabs(over->Time - r.Rise));
        const ListLine list = ListLineOf(Vienna, c.Date);
        EXPECT_EQ(Shown(events.Sinks), c.Body == HorizonBody::Sun ? list.SunSet : list.MoonSet) << c.Name;
        if (!risesNorthOfTheWall.contains(c.Name)) {
            EXPECT_EQ(events.Clears, over->Time) << c.Name;
            EXPECT_EQ(events.Crossings.size(), 2u) << c.Name;
        } else {
            EXPECT_EQ(Shown(events.Clears), c.Body == HorizonBody::Sun ? list.SunRise : list.MoonRise) << c.Name;
            ASSERT_EQ(events.Crossings.size(), 4u) << c.Name;
            EXPECT_FALSE(events.Crossings[1].Rising) << c.Name;
            EXPECT_NEAR(events.Crossings[1].Azimuth, 60, 0.01) << c.Name << ": hidden by the wall's edge";
        }
    }
    std::printf("max Sonne ueber der Wand (s) %.1f\nmax Mond ueber der Wand (s) %.1f\n", worst[0] * 3600,
                worst[1] * 3600);
}

// A profile of 5 degrees all round (one point): both the rising and the
// setting are PyEphem's at 5 degrees.
TEST(HorizonEvents, OnePointProfileRaisesBothSides)
{
    const std::vector<EphemCase> cases = {
        {"Sonne im Mai", HorizonBody::Sun, {5, 5, 2027}, 5},
        {"Sonne im Dezember", HorizonBody::Sun, {5, 12, 2027}, 5},
        {"Mond im Juli", HorizonBody::Moon, {20, 7, 2027}, 5},
    };
    const std::vector<EphemEvents> reference = RunPyEphem(cases);
    ASSERT_EQ(reference.size(), cases.size()) << "PyEphem gave no reference";
    const HorizonProfile five({{200, 5}});
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const HorizonDayEvents events = HorizonEventsOf(cases[i].Body, Vienna, cases[i].Date, five);
        ASSERT_TRUE(events.Clears && events.Sinks) << cases[i].Name;
        EXPECT_NEAR(*events.Clears, reference[i].Rise, Tolerance(cases[i].Body)) << cases[i].Name;
        EXPECT_NEAR(*events.Sinks, reference[i].Set, Tolerance(cases[i].Body)) << cases[i].Name;
    }
}

// With a flat profile the times are the list's: Vienna every third day of
// a year, moon days without a rising or a setting included, and far north
// days with two settings, one just after midnight (the list shows that
// one) and one before the next.
TEST(HorizonEvents, FlatProfileGivesTheListsTimes)
{
    std::vector<std::pair<HorizonPlace, HorizonDate>> days;
    CAL_SET_ZEITZONE(1);
    CAL_SET_TIME(12);
    CAL_SET_TMJ(1, 1, 2027);
    for (int day = 0; day < 366; ++day, CAL_INC())
        if (day % 3 == 0)
            days.push_back({Vienna, {CAL_GET_DAY(), CAL_GET_MONTH(), CAL_GET_YEAR()}});
    const HorizonPlace reykjavik{64.1, 21.9, 0};
    const HorizonPlace tromso{69.6, -18.9, 1};
    days.push_back({reykjavik, {28, 6, 2026}}); // the sun sets at 00:00 and at 23:59
    days.push_back({reykjavik, {15, 7, 2026}}); // the moon sets at 00:01 and at 23:45
    days.push_back({tromso, {31, 5, 2027}});    // the moon rises at 00:20 and at 23:55
    const HorizonProfile flat;
    for (const auto &[place, date] : days) {
        const ListLine list = ListLineOf(place, date);
        const HorizonDayEvents sun = HorizonEventsOf(HorizonBody::Sun, place, date, flat);
        const HorizonDayEvents moon = HorizonEventsOf(HorizonBody::Moon, place, date, flat);
        const std::string when = std::to_string(place.Latitude) + " " + std::to_string(date.Day) + "."
                                 + std::to_string(date.Month) + "." + std::to_string(date.Year);
        EXPECT_EQ(ColumnOf(HorizonBody::Sun, sun), list.SunColumn) << when;
        EXPECT_EQ(ColumnOf(HorizonBody::Moon, moon), list.MoonColumn) << when;
    }
}

// Polar day, polar night and a body that never clears a high profile are
// told apart; a wall at 89 degrees all round ends without an endless loop.
TEST(HorizonEvents, DaysWithoutCrossingsSayWhy)
{
    const HorizonPlace north{70, -20, 1};
    const HorizonProfile flat;
    const HorizonProfile wall89({{0, 89}});
    const HorizonProfile lowWall({{0, 2}});
    const struct
    {
        const char *Name;
        HorizonPlace Place;
        HorizonDate Date;
        const HorizonProfile &Profile;
        HorizonDayState State;
    } cases[] = {
        {"Polartag", north, {21, 6, 2027}, flat, HorizonDayState::ClearAllDay},
        {"Polartag ueber niedriger Wand", north, {21, 6, 2027}, lowWall, HorizonDayState::ClearAllDay},
        {"Polartag hinter der Wand", north, {21, 6, 2027}, wall89, HorizonDayState::BehindAllDay},
        {"Polarnacht", north, {21, 12, 2027}, flat, HorizonDayState::BelowAllDay},
        {"Polarnacht hinter der Wand", north, {21, 12, 2027}, wall89, HorizonDayState::BelowAllDay},
        {"Wien hinter der Wand", Vienna, {21, 6, 2027}, wall89, HorizonDayState::BehindAllDay},
        {"Wien im Winter hinter 20 Grad", Vienna, {21, 12, 2027}, HorizonProfile({{0, 20}}),
         HorizonDayState::BehindAllDay},
    };
    for (const auto &c : cases) {
        const HorizonDayEvents events = HorizonEventsOf(HorizonBody::Sun, c.Place, c.Date, c.Profile);
        EXPECT_EQ(events.State, c.State) << c.Name;
        EXPECT_TRUE(events.Crossings.empty() && !events.Clears && !events.Sinks) << c.Name;
    }
    EXPECT_EQ(HorizonEventsOf(HorizonBody::Moon, Vienna, {21, 6, 2027}, wall89).State, HorizonDayState::BehindAllDay);
}

// A jagged profile: the crossings alternate, each one is a change of
// SunBehind, and between two of them the sun keeps its side.
TEST(HorizonEvents, JaggedProfileCrossingsAlternate)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> altitude(-1, 25);
    for (int round = 0; round < 4; ++round) {
        std::vector<HorizonPoint> points;
        for (double azimuth = 0; azimuth < 360; azimuth += 2.5)
            points.push_back({azimuth, altitude(random)});
        const HorizonProfile jagged(points);
        ASSERT_FALSE(jagged.Flat());
        for (HorizonBody body : {HorizonBody::Sun, HorizonBody::Moon}) {
            const HorizonDayEvents events = HorizonEventsOf(body, Vienna, {1, 4 + 2 * round, 2027}, jagged);
            ASSERT_EQ(events.State, HorizonDayState::Crossings);
            for (std::size_t i = 0; i + 1 < events.Crossings.size(); ++i) {
                const HorizonCrossing &a = events.Crossings[i];
                const HorizonCrossing &b = events.Crossings[i + 1];
                EXPECT_NE(a.Rising, b.Rising) << i;
                EXPECT_LT(a.Time, b.Time) << i;
            }
            if (body != HorizonBody::Sun)
                continue;
            ASSERT_TRUE(events.Clears && events.Sinks);
            EXPECT_EQ(*events.Clears, events.Crossings.front().Time);
            EXPECT_EQ(*events.Sinks, events.Crossings.back().Time);
            const BodyPath path(HorizonBody::Sun, Vienna, {1, 4 + 2 * round, 2027});
            const auto behind = [&](double time) {
                const BodyPath::Direction sun = path.At(time);
                return SunBehind(jagged, sun.Azimuth, sun.Elevation);
            };
            for (const HorizonCrossing &c : events.Crossings) {
                EXPECT_EQ(behind(c.Time - 2 * OneSecond), c.Rising) << c.Time;
                EXPECT_EQ(behind(c.Time + 2 * OneSecond), !c.Rising) << c.Time;
            }
        }
    }
}
