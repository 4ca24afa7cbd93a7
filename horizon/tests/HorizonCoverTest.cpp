// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Satellites, a dish's beam and the sun behind the profile, and the sun
// outages of a satellite seen through a wall.
#include "horizon/HorizonCover.h"
#include "horizon/HorizonEvents.h"
#include "horizon/SunBehindProfile.h"

#include "dish/SatelliteView.h"
#include "dish/SunOutage.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const HorizonPlace Vienna{48.21, -16.37, 1};
constexpr double SatelliteEast19 = -19.2; // west positive

// A wall whose top stands `altitude` degrees high from azimuth `from` to `to`.
HorizonProfile Wall(double altitude, double from, double to)
{
    HorizonProfile profile;
    EXPECT_TRUE(profile.AddObstacle(std::tan(altitude * M_PI / 180), 1, from, to));
    return profile;
}

SunOutageRequest OutageRequest()
{
    SunOutageRequest request;
    request.Latitude = Vienna.Latitude;
    request.Longitude = Vienna.Longitude;
    request.Zone = Vienna.Zone;
    request.SatelliteLongitude = SatelliteEast19;
    request.Year = 2027;
    return request;
}

}

TEST(HorizonCover, SatelliteBehindAWallAndTheBeamsClearance)
{
    const SatelliteView satellite = SatelliteView::Compute(Vienna.Latitude, Vienna.Longitude, SatelliteEast19);
    ASSERT_GT(satellite.Elevation, 30);
    ASSERT_LT(satellite.Elevation, 40);
    const double azimuth = satellite.Direction.Azimuth;
    const struct
    {
        const char *Name;
        HorizonProfile Profile;
        bool Behind;
        double Clearance; // for a beam 3 degrees wide
    } cases[] = {
        {"flacher Horizont", HorizonProfile(), false, satellite.Elevation - 1.5},
        {"Wand 40 Grad im Sueden", Wall(40, 150, 210), true, satellite.Elevation - 1.5 - 40},
        {"Wand 40 Grad im Osten", Wall(40, 60, 150), false, satellite.Elevation - 1.5},
        {"Wand ueber Norden", Wall(40, 300, 200), true, satellite.Elevation - 41.5},
        {"ein Punkt, 89 Grad", HorizonProfile({{10, 89}}), true, satellite.Elevation - 90.5},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Behind(c.Profile, azimuth, satellite.Elevation), c.Behind) << c.Name;
        EXPECT_NEAR(BeamClearance(c.Profile, azimuth, satellite.Elevation, 3), c.Clearance, 1e-9) << c.Name;
        EXPECT_EQ(Behind(c.Profile, azimuth + 360, satellite.Elevation), c.Behind) << c.Name;
    }
    // On the edge counts as behind; a beam just clearing has a small
    // positive clearance.
    const HorizonProfile wall = Wall(30, 150, 210);
    EXPECT_TRUE(Behind(wall, 180, wall.AltitudeAt(180)));
    EXPECT_FALSE(Behind(wall, 180, wall.AltitudeAt(180) + 1e-9));
    EXPECT_TRUE(Behind(wall, std::nan(""), 10));
    EXPECT_NEAR(BeamClearance(wall, 180, 32, 3.6), 0.2, 1e-9);
}

// The sun counts as behind while its refracted upper limb is not above
// the edge: -50' at a flat horizon, the moment the list calls sunrise.
TEST(HorizonCover, SunBehindFollowsTheClearingAltitude)
{
    const HorizonProfile flat;
    EXPECT_TRUE(SunBehind(flat, 90, -0.8334));
    EXPECT_FALSE(SunBehind(flat, 90, -0.8333));
    const HorizonProfile wall = Wall(10, 60, 150);
    EXPECT_TRUE(SunBehind(wall, 100, ClearingAltitude(HorizonBody::Sun, wall.AltitudeAt(100))));
    EXPECT_FALSE(SunBehind(wall, 100, 10));
    EXPECT_FALSE(SunBehind(wall, 200, 0));
}

// The refraction of the model: 34' at the horizon, Bennett's fall with
// altitude, none in the zenith; the clearing altitude rises with the
// profile's altitude and is the engine's threshold at 0.
TEST(HorizonCover, ClearingAltitudeModel)
{
    EXPECT_DOUBLE_EQ(Refraction(0), 34.0 / 60);
    EXPECT_NEAR(Refraction(10) * 60, 5.32, 0.01);
    EXPECT_NEAR(Refraction(45) * 60, 0.98, 0.01);
    EXPECT_EQ(Refraction(90), 0);
    EXPECT_EQ(Refraction(-3), Refraction(-1));
    EXPECT_EQ(ClearingAltitude(HorizonBody::Sun, 0), -0.8333333333333334);
    EXPECT_EQ(ClearingAltitude(HorizonBody::Moon, 0), 0.13333333333333333);
    EXPECT_NEAR(ClearingAltitude(HorizonBody::Sun, 10), 10 - (5.32 + 16) / 60, 0.001);
    for (HorizonBody body : {HorizonBody::Sun, HorizonBody::Moon})
        for (double a = -5; a < 90; a += 0.5)
            EXPECT_LT(ClearingAltitude(body, a), ClearingAltitude(body, a + 0.5)) << a;
}

// The sun rises behind an eastern wall on 21 December: from sunrise to
// its clearing it is behind, then clear.
TEST(HorizonCover, SunBehindProfileEndsAtTheClearing)
{
    const HorizonProfile wall = Wall(10, 60, 150);
    const HorizonDate date{21, 12, 2027};
    const HorizonDayEvents events = HorizonEventsOf(HorizonBody::Sun, Vienna, date, wall);
    ASSERT_TRUE(events.Clears);
    const std::vector<HorizonSpan> spans = SunBehindProfile(Vienna, date, 6, 12, wall);
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_EQ(spans[0].From, 6);
    EXPECT_NEAR(spans[0].To, *events.Clears, 1.0 / 3600);
    EXPECT_TRUE(SunBehindProfile(Vienna, date, 10, 12, wall).empty());
    EXPECT_EQ(SunBehindProfile(Vienna, date, 7, 7, wall).size(), 1u);
}

// The outages of a satellite behind a 40 degree wall are wholly dropped;
// over a 20 degree wall none is touched; a wall that ends inside the beam
// cuts each outage of a few minutes at one border.
TEST(HorizonCover, SunOutagesThroughAWall)
{
    const std::vector<SunOutageDay> outages = SunOutage(OutageRequest()).Days();
    ASSERT_FALSE(outages.empty());
    const double satellite = SatelliteView::Compute(Vienna.Latitude, Vienna.Longitude, SatelliteEast19).Direction.Azimuth;
    const HorizonProfile high = Wall(40, 150, 210);
    const HorizonProfile low = Wall(20, 150, 210);
    const HorizonProfile east = Wall(40, 90, satellite);
    for (const SunOutageDay &outage : outages) {
        const HorizonDate date{outage.Day, outage.Month, outage.Year};
        const std::string when = std::to_string(outage.Day) + "." + std::to_string(outage.Month);
        const std::vector<HorizonSpan> behind = SunBehindProfile(Vienna, date, outage.Start, outage.End, high);
        ASSERT_EQ(behind.size(), 1u) << when;
        EXPECT_EQ(behind[0].From, outage.Start) << when;
        EXPECT_EQ(behind[0].To, outage.End) << when;
        EXPECT_TRUE(SunBehindProfile(Vienna, date, outage.Start, outage.End, low).empty()) << when;
        if (outage.End - outage.Start < 4.0 / 60)
            continue;
        const std::vector<HorizonSpan> cut = SunBehindProfile(Vienna, date, outage.Start, outage.End, east);
        ASSERT_EQ(cut.size(), 1u) << when;
        EXPECT_EQ(cut[0].From, outage.Start) << when;
        EXPECT_GT(cut[0].To, outage.Start + 1.0 / 60) << when;
        EXPECT_LT(cut[0].To, outage.End - 1.0 / 60) << when;
    }
}
