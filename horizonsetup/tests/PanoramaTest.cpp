// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "horizonsetup/HorizonPanoramaWindow.h"
#include "horizonsetup/PanoramaScene.h"

#include <QImage>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

const QColor SunColour(255, 128, 0);
const QColor Ground(32, 36, 32);
const QColor SatelliteColour(255, 0, 0);

// Vienna on 21 June 2027 (summer time, zone 2), Astra at 19.2° east, and
// a 30° wall in the south-west.
PanoramaScene ViennaMidsummer()
{
    return PanoramaSceneOf({48.2, -16.37, 2.0}, {21, 6, 2027},
                           HorizonProfile({{200, 0}, {200, 30}, {240, 30}, {240, 0}}), -19.2);
}

PanoramaTexts Texts()
{
    PanoramaTexts texts;
    texts.Title = QStringLiteral("Horizont-Panorama für Wien am 21.06.2027");
    texts.SatelliteName = QStringLiteral("Astra");
    return texts;
}

QImage Shown(HorizonPanoramaWindow &window)
{
    window.resize(window.sizeHint());
    window.show();
    return window.ClientPicture();
}

}

// PyEphem (libastro) puts the sun's centre, without refraction, at most
// 65.236° high over Vienna that day (at 10:56 UT): the highest pixel of the
// drawn path is within a pixel of that altitude.
TEST(HorizonPanorama, TheSunsPathReachesItsNoonAltitude)
{
    const PanoramaScene scene = ViennaMidsummer();
    HorizonPanoramaWindow window(nullptr, nullptr, scene, Texts());
    EXPECT_EQ(window.objectName(), QStringLiteral("OXHORIZONPANWIN"));
    EXPECT_EQ(window.HelpContext, 2575);
    const QImage picture = Shown(window);
    const PanoramaFrame frame = HorizonPanoramaWindow::Frame();
    int top = picture.height();
    for (int y = frame.Plot.top(); y <= frame.Plot.bottom() && top == picture.height(); ++y) {
        for (int x = frame.Plot.left(); x <= frame.Plot.right(); ++x) {
            if (picture.pixelColor(x, y) == SunColour) {
                top = y;
                break;
            }
        }
    }
    EXPECT_LE(std::abs(top - frame.At(180, 65.236).y()), 1) << top;
    const auto highest = std::max_element(scene.SunPath.begin(), scene.SunPath.end(),
                                          [](const PanoramaPoint &l, const PanoramaPoint &r) { return l.Altitude < r.Altitude; });
    EXPECT_NEAR(highest->Altitude, 65.236, 0.02);
    EXPECT_NEAR(highest->Azimuth, 180, 1.5);
}

TEST(HorizonPanorama, TheProfileHidesWhatIsBehindItAndTheSatelliteIsMarked)
{
    const PanoramaScene scene = ViennaMidsummer();
    HorizonPanoramaWindow window(nullptr, nullptr, scene, Texts());
    const QImage picture = Shown(window);
    const PanoramaFrame frame = HorizonPanoramaWindow::Frame();
    EXPECT_EQ(picture.pixelColor(frame.At(220, 20)), Ground);
    EXPECT_NE(picture.pixelColor(frame.At(220, 35)), Ground);
    EXPECT_EQ(picture.pixelColor(frame.At(100, -5)), Ground) << "below the level";
    ASSERT_TRUE(scene.Satellite);
    EXPECT_NEAR(scene.Satellite->Azimuth, 176.2, 0.1);
    EXPECT_NEAR(scene.Satellite->Altitude, 34.6, 0.1);
    const QPoint at = frame.At(*scene.Satellite);
    EXPECT_EQ(picture.pixelColor(at + QPoint(5, 0)), SatelliteColour);
    // The arc runs through the satellite, from the east to the west.
    ASSERT_FALSE(scene.GeostationaryArc.empty());
    EXPECT_LT(scene.GeostationaryArc.front().Azimuth, 180);
    EXPECT_GT(scene.GeostationaryArc.back().Azimuth, 180);
}

// The night of 21 to 22 June in Vienna lasts about eight hours from sunset
// to sunrise: each planet's path has that many ten-minute samples, the rest
// of the day broken off; some planets stand above the horizon then.
TEST(HorizonPanorama, ThePlanetsPathsAreThoseOfTheNight)
{
    const PanoramaScene scene = ViennaMidsummer();
    ASSERT_EQ(scene.PlanetPaths.size(), AllPlanets.size());
    int above = 0;
    for (const PanoramaPlanetPath &planet : scene.PlanetPaths) {
        const auto night = std::count_if(planet.Path.begin(), planet.Path.end(),
                                         [](const PanoramaPoint &p) { return p.Altitude > -90; });
        EXPECT_GE(night, 46);
        EXPECT_LE(night, 52);
        above += int(std::count_if(planet.Path.begin(), planet.Path.end(),
                                   [](const PanoramaPoint &p) { return p.Altitude > 5; }));
    }
    EXPECT_GT(above, 20);
    const PanoramaScene ancient = PanoramaSceneOf({48.2, -16.37, 1.0}, {1, 1, 200}, HorizonProfile(), -19.2);
    EXPECT_TRUE(ancient.PlanetPaths.empty()) << "outside the planetary theory's years";
}
