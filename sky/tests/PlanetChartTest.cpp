// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "testsupport/QStringPrinter.h"
#include "sky/MarkTexts.h"
#include "sky/PlanetLook.h"
#include "sky/SkyChart.h"
#include "sky/StarNames.h"
#include "testsupport/ChartPicture.h"

#include <gtest/gtest.h>

namespace {

constexpr int Size = 400;
// With the centre at 200 the circle reaches from 40 to 360, leaving 40 pixels on each side for
// what is drawn outside the horizon.
constexpr int Radius = 160;
const QPoint Centre(Size / 2, Size / 2);
const QColor Magenta(255, 0, 255);
const QColor White(255, 255, 255);

// Vienna at 19:00 on 25 February 2023, zone 1: Venus and Jupiter 4.5
// degrees apart low in the west, an hour after sunset.
void Gathering(SkyChart &chart, int year = 2023)
{
    // Longitudes east of Greenwich are negative here: Vienna lies at 16.37 degrees east.
    chart.SetPlaceAndMoment(-16.37, 48.2, 1.0, ChartMoment{19.0, 25, 2, year});
    chart.Calculate();
}

// Azimuth and altitude at that moment by PyEphem (libastro's VSOP87),
// without refraction: an independent computation.
struct IndependentPlace
{
    Planet Body;
    // In degrees from north through east, so that 270 is due west.
    double Azimuth;
    double Elevation;
};
const IndependentPlace Venus{Planet::Venus, 260.1801, 11.1859};
const IndependentPlace Jupiter{Planet::Jupiter, 257.8839, 15.0907};

// The points the planets' discs cover: a few pixels around each planet
// above the horizon.
bool NearAPlanet(const SkyChart &chart, QPoint p)
{
    // Asks the chart's own records, not the independent places: this tells where changes may
    // appear, not whether the planets stand correctly.
    for (Planet planet : AllPlanets) {
        const ChartPlanet &record = chart.PlanetRecord(planet);
        const QPoint at = SkyChart::ProjectOn(Centre, Radius, record.Azimuth, record.Elevation);
        // Three pixels each way make a square of 7 by 7, room enough for discs of up to 4 across.
        // Planets that are not visible excuse no change.
        if (record.Visible && std::abs(p.x() - at.x()) <= 3 && std::abs(p.y() - at.y()) <= 3)
            return true;
    }
    return false;
}

}

// The pixels are looked up at the independent places, so a chart that put a planet several pixels
// off would fail even though it agreed with its own records.
TEST(PlanetChart, TheGatheringShowsVenusAndJupiterWhereAnIndependentComputationPutsThem)
{
    SkyChart chart;
    Gathering(chart);
    // The layer is switched on after Calculate and without another one: layers change what is
    // drawn, not what is computed.
    chart.SetLayers({.Planets = true});
    const QImage screen = DrawnChart(chart, DeviceInfo::Technology::RasterDisplay, Magenta, Size, Radius);
    for (const IndependentPlace &p : {Venus, Jupiter}) {
        const QPoint at = SkyChart::ProjectOn(Centre, Radius, p.Azimuth, p.Elevation);
        EXPECT_EQ(screen.pixelColor(at), PlanetColour(p.Body)) << PlanetName(p.Body, InterfaceLanguage::German);
        // The brightest planets are discs of four pixels across.
        EXPECT_EQ(screen.pixelColor(at + QPoint(-1, 1)), PlanetColour(p.Body)) << PlanetName(p.Body, InterfaceLanguage::German);
        EXPECT_EQ(screen.pixelColor(at + QPoint(1, -1)), PlanetColour(p.Body)) << PlanetName(p.Body, InterfaceLanguage::German);
        // Three pixels off on both axes lies outside a disc of 4, which shows that the colour
        // belongs to a small disc and not to a larger area.
        EXPECT_NE(screen.pixelColor(at + QPoint(3, 3)), PlanetColour(p.Body)) << PlanetName(p.Body, InterfaceLanguage::German);
    }
    // On paper the planets are black, whatever their colour on the screen.
    const QImage paper = DrawnChart(chart, DeviceInfo::Technology::RasterPrinter, White, Size, Radius);
    for (const IndependentPlace &p : {Venus, Jupiter})
        EXPECT_EQ(paper.pixelColor(SkyChart::ProjectOn(Centre, Radius, p.Azimuth, p.Elevation)), QColor(0, 0, 0));
}

// Compares every pixel with the layer off and on, for screen and printer, so that the planets can
// change nothing but their own surroundings.
TEST(PlanetChart, SwitchedOffTheChartIsTheSkyOfSunMoonAndStarsPixelForPixel)
{
    for (auto kind : {DeviceInfo::Technology::RasterDisplay, DeviceInfo::Technology::RasterPrinter}) {
        SkyChart chart;
        Gathering(chart);
        EXPECT_FALSE(chart.Layers().Planets) << "off for a new chart";
        const QImage off = DrawnChart(chart, kind, Magenta, Size, Radius);
        chart.SetLayers({.Planets = true});
        const QImage on = DrawnChart(chart, kind, Magenta, Size, Radius);
        int planetPixels = 0;
        for (int y = 0; y < Size; ++y) {
            for (int x = 0; x < Size; ++x) {
                if (off.pixel(x, y) == on.pixel(x, y))
                    continue;
                ++planetPixels;
                EXPECT_TRUE(NearAPlanet(chart, QPoint(x, y))) << x << "," << y;
            }
        }
        // Without this the loop would also pass if the layer drew nothing at all.
        EXPECT_GT(planetPixels, 20) << "the planets above the horizon were drawn";

        // Switching off again must bring back the first picture, so nothing of the planets may
        // stay behind in the chart.
        chart.SetLayers({.Planets = false});
        EXPECT_EQ(DrawnChart(chart, kind, Magenta, Size, Radius), off);
    }
}

// The year 3500 is refused and 2999 accepted. The layer is switched on for the refused year too,
// since the picture must stay the same although planets were asked for.
TEST(PlanetChart, OutsideTheTheorysYearsNoPlanetIsDrawn)
{
    SkyChart chart;
    Gathering(chart, 3500);
    EXPECT_FALSE(chart.PlanetsInModelYears());
    const QImage off = DrawnChart(chart, DeviceInfo::Technology::RasterDisplay, Magenta, Size, Radius);
    chart.SetLayers({.Planets = true});
    EXPECT_EQ(DrawnChart(chart, DeviceInfo::Technology::RasterDisplay, Magenta, Size, Radius), off);

    SkyChart inside;
    Gathering(inside, 2999);
    EXPECT_TRUE(inside.PlanetsInModelYears());
}

// The marks are read as a list and searched with a pointer position and a reach in pixels, without
// a window or mouse events.
TEST(PlanetChart, TooltipsNameTheMarkUnderThePointer)
{
    SkyChart chart;
    Gathering(chart);
    chart.SetLayers({.Planets = true});
    // Fetched while the planets are shown; a later change of layers needs a new list, as the last
    // check does.
    const std::vector<ChartMark> marks = chart.Marks(Centre, Radius);
    const QPoint venus = SkyChart::ProjectOn(Centre, Radius, Venus.Azimuth, Venus.Elevation);
    // One pixel beside the planet, to show that the pointer need not hit the mark exactly.
    const std::optional<QString> text = MarkTextAt(marks, venus + QPoint(1, 0), 4);
    ASSERT_TRUE(text);
    // Only the first decimal is compared, against the independent altitude of 11.1859.
    EXPECT_TRUE(text->startsWith(QStringLiteral("Venus\nHöhe 11.1"))) << text->toStdString();
    // The text counts the direction from south: azimuth 260.18 less 180 is 80.18, towards the
    // west.
    EXPECT_TRUE(text->contains(QStringLiteral("Richtung 80.1"))) << text->toStdString();
    EXPECT_TRUE(text->contains(QStringLiteral("West\nHelligkeit -4.0 mag"))) << text->toStdString();

    // Capella (row 85) stands high in the south on a February evening.
    ASSERT_EQ(StarName(85), QStringLiteral("Capella"));
    const ChartStar &capella = chart.Star(85);
    ASSERT_TRUE(capella.Visible);
    const QPoint star = SkyChart::ProjectOn(Centre, Radius, capella.Azimuth, capella.Elevation);
    const std::optional<QString> starText = MarkTextAt(marks, star, 4);
    ASSERT_TRUE(starText);
    EXPECT_TRUE(starText->startsWith(QStringLiteral("Capella\nHöhe "))) << starText->toStdString();
    // The engine's stars are shown with name and place but without a brightness line, which
    // planets have.
    EXPECT_FALSE(starText->contains(QStringLiteral("Helligkeit")));

    // This point is 20 pixels outside the circle, so no mark on or inside it comes within the
    // reach of 4.
    EXPECT_FALSE(MarkTextAt(marks, Centre + QPoint(Radius + 20, 0), 4)) << "beyond the horizon";

    chart.SetLayers({.Planets = false});
    const std::optional<QString> hidden = MarkTextAt(chart.Marks(Centre, Radius), venus, 2);
    // Another mark may happen to be near, so any text but that of Venus is accepted, and none at
    // all as well.
    EXPECT_FALSE(hidden && hidden->startsWith(QStringLiteral("Venus"))) << "no tooltip for a planet not drawn";
}

TEST(PlanetChart, DiscSizeFollowsTheBrightness)
{
    // The pairs enclose the two steps: 4 pixels at -1.6 but 3 at -1.5, and 3 at 0.9 but 2 at 1.0.
    // The outer values show that the size neither grows nor shrinks beyond them.
    const struct { double magnitude; int size; } cases[] = {{-4.4, 4}, {-1.6, 4}, {-1.5, 3}, {0.9, 3}, {1.0, 2}, {7.9, 2}};
    for (const auto &c : cases)
        EXPECT_EQ(PlanetDiscSize(c.magnitude), c.size) << c.magnitude;
    // Each planet needs a colour other than pure white, which the star colours can reach.
    for (Planet planet : AllPlanets)
        EXPECT_NE(PlanetColour(planet), White) << PlanetName(planet, InterfaceLanguage::German);
}
