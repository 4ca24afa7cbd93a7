// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "testsupport/QStringPrinter.h"
#include "sky/MoonPhaseText.h"
#include "sky/SkyChart.h"
#include "testsupport/ChartPicture.h"

#include "kosmolib.h"

#include <gtest/gtest.h>

namespace {

// The tests check the sky chart by its calculated values and by single pixels of a drawn picture.
// Most set a chart to a fixed hour with Vienna(), draw it with DrawnChart() and then let Project()
// say which pixel a body should occupy. Project() leaves its result in ProjX() and ProjY(), where
// the next call overwrites it, so a position needed later has to be copied first. The calculation
// goes through kosmolib, whose selection and results are shared by all charts. The last test
// covers the wording of the moon phase and needs no chart.
const QColor Blue(0, 0, 255);
const QColor Grey(128, 128, 128);
const QColor Black(0, 0, 0);
const QColor White(255, 255, 255);
const QColor Yellow(255, 255, 0);
const QColor Orange(255, 128, 0);
const QColor Red(255, 0, 0);
// Serves as the background on the screen pictures, so a pixel the chart did not paint can be told
// from sky, stars and bodies.
const QColor Magenta(255, 0, 255);

// The circle spans pixels 40 to 360, which leaves a margin of 40 around it. The expected pixel
// positions below depend on the drawn picture having this geometry.
constexpr int Size = 400;
constexpr int Centre = Size / 2;
constexpr int Radius = 160;

// Beyond the horizon circle and its outline.
bool OutsideRing(int x, int y)
{
    // Compares squares, so no root is needed. In the row through the centre, x = 38 is 162 away
    // and counts as outside, while x = 39 is 161 away and does not.
    return (x - Centre) * (x - Centre) + (y - Centre) * (y - Centre) > (Radius + 1) * (Radius + 1);
}

}

TEST(SkyChart, DiscColourFollowsTheSunsAltitude)
{
    // `low` and `high` bound the altitude that each hour must give. The last two rows enclose the
    // change from grey to black: still grey near 17 degrees below the horizon, black near 19.
    const struct { const char *name; double hours, low, high; QColor disc; } cases[] = {
        {"Sonne 5 Grad hoch", 6.5, 4.5, 5.5, Blue},
        {"Sonne 10 Grad unter dem Horizont", 5.0, -10.5, -9.5, Grey},
        {"Sonne 20 Grad unter dem Horizont", 20.25, -21.5, -20.5, Black},
        {"Sonne 19 Grad unter dem Horizont", 4.0, -19.9, -19.0, Black},
        {"Sonne 17 Grad unter dem Horizont", 4.25, -17.5, -16.5, Grey},
    };
    for (const auto &c : cases) {
        SkyChart chart;
        Vienna(chart, c.hours);
        // Confirms that the hour really produces the altitude in the row's name; otherwise the
        // colour check would prove nothing.
        ASSERT_GT(chart.Sun().Elevation, c.low) << c.name;
        ASSERT_LT(chart.Sun().Elevation, c.high) << c.name;
        const QImage image = DrawnChart(chart, DeviceInfo::Technology::RasterDisplay, Magenta);
        // The search stays 4 pixels inside the circle to avoid its outline, and taking the
        // dominant colour keeps stars and moon from mattering.
        EXPECT_EQ(DominantColour(image, QPoint(Centre, Centre), Radius - 4), c.disc) << c.name;
        // At x = 38, two pixels left of the circle, the background must be untouched: the disc's
        // colour may not spill over.
        EXPECT_EQ(image.pixelColor(Centre - Radius - 2, Centre), Magenta) << c.name;
    }
}

TEST(SkyChart, SunIsOrangeJustAfterRisingAndYellowHigherUp)
{
    const struct { const char *name; double hours; QColor sun; } cases[] = {
        {"eben aufgegangen", 6.0, Orange},
        {"kurz vor dem Untergang", 18.0, Orange},
        {"2.5 Grad hoch", 6.25, Yellow},
        {"Mittag", 12.0, Yellow},
    };
    for (const auto &c : cases) {
        SkyChart chart;
        Vienna(chart, c.hours);
        ASSERT_TRUE(chart.Sun().Visible) << c.name;
        // Both sides are booleans, so this checks two things: orange rows lie below the limit and
        // yellow rows at or above it.
        EXPECT_EQ(chart.Sun().SinAltitudeMargin < 0.0396, c.sun == Orange) << c.name;
        const QImage image = DrawnChart(chart, DeviceInfo::Technology::RasterDisplay, Magenta);
        chart.Project(chart.Sun().Azimuth, chart.Sun().Elevation);
        EXPECT_EQ(image.pixelColor(chart.ProjX(), chart.ProjY()), c.sun) << c.name;
        // Radius / 32 is 5, so this pixel is 4 left of the sun's centre, just inside its outline.
        // The whole disc is filled, not just the middle.
        EXPECT_EQ(image.pixelColor(chart.ProjX() - Radius / 32 + 1, chart.ProjY()), c.sun) << c.name;
    }
}

TEST(SkyChart, ProjectionPutsTheZenithInTheCentreNorthUpAndEastLeft)
{
    SkyChart chart;
    Vienna(chart, 0.0);
    // The picture itself is not needed. The chart is drawn so that Project() works with the
    // picture's centre and radius.
    DrawnChart(chart, DeviceInfo::Technology::RasterDisplay, Magenta);
    // The distance from the centre grows evenly with the distance from the zenith: Radius * (90 -
    // elevation) / 90. At 30 degrees that is 106.7 pixels, and to the north-east 75 each way; at
    // -9 degrees it is 176, which is 16 beyond the circle. At the zenith the azimuth has no
    // effect.
    const struct { const char *name; double azimuth, elevation; QPoint at; } cases[] = {
        {"Zenit", 123.0, 90.0, QPoint(Centre, Centre)},
        {"Nord", 0.0, 0.0, QPoint(Centre, Centre - Radius)},
        {"Ost", 90.0, 0.0, QPoint(Centre - Radius, Centre)},
        {"Süd", 180.0, 0.0, QPoint(Centre, Centre + Radius)},
        {"West", 270.0, 0.0, QPoint(Centre + Radius, Centre)},
        {"Ost 45 Grad hoch", 90.0, 45.0, QPoint(Centre - Radius / 2, Centre)},
        {"Nordost 30 Grad hoch", 45.0, 30.0, QPoint(Centre - 75, Centre - 75)},
        {"unter dem Horizont im Süden", 180.0, -9.0, QPoint(Centre, Centre + Radius + 16)},
    };
    for (const auto &c : cases) {
        chart.Project(c.azimuth, c.elevation);
        EXPECT_EQ(QPoint(chart.ProjX(), chart.ProjY()), c.at) << c.name;
    }
}

TEST(SkyChart, VisibleStarsAreThreeWhitePixelsAndHiddenOnesAreNotDrawn)
{
    SkyChart chart;
    Vienna(chart, 0.0);
    const QImage image = DrawnChart(chart, DeviceInfo::Technology::RasterDisplay, Magenta);
    int visible = 0;
    int hidden = 0;
    for (int row = 0; row < SkyChart::StarCount; ++row) {
        const ChartStar &star = chart.Star(row);
        EXPECT_EQ(star.Visible, star.Elevation > 0) << row;
        if (!star.Visible) {
            ++hidden;
            continue;
        }
        ++visible;
        chart.Project(star.Azimuth, star.Elevation);
        // Copied because projecting the moon below overwrites ProjX() and ProjY().
        const int x = chart.ProjX();
        const int y = chart.ProjY();
        chart.Project(chart.Moon().Azimuth, chart.Moon().Elevation);
        // The moon's disc reaches 5 pixels from its centre; with one more for the star's own
        // width, a star within 6 pixels both ways may be covered.
        if (std::abs(x - chart.ProjX()) <= Radius / 32 + 1 && std::abs(y - chart.ProjY()) <= Radius / 32 + 1)
            continue; // under the moon
        EXPECT_EQ(image.pixelColor(x, y), White) << row;
        EXPECT_EQ(image.pixelColor(x + 1, y), White) << row;
        EXPECT_EQ(image.pixelColor(x, y + 1), White) << row;
    }
    // Guards the loop above: with few visible or hidden stars its checks would say little.
    EXPECT_GT(visible, 20);
    EXPECT_GT(hidden, 20);
    // Hidden stars project outside the disc: nothing white is there.
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x)
            if (OutsideRing(x, y)) {
                ASSERT_NE(image.pixelColor(x, y), White) << x << "," << y;
            }
}

TEST(SkyChart, PolarisStandsAtTheLatitudeAboveNorthAndRow124IsAnOrdinaryStar)
{
    SkyChart chart;
    Vienna(chart, 22.0);
    const ChartStar &polaris = chart.Star(0);
    EXPECT_DOUBLE_EQ(polaris.Declination, 89.3);
    // The chart holds right ascension in hours, and 15 degrees make one hour: 37.8 / 15 = 2.52.
    EXPECT_NEAR(polaris.RightAscension, 37.8 / 15, 1e-12);
    // At declination 89.3 the star circles the pole at 0.7 degrees, so its elevation stays within
    // about that much of the latitude, 48.2.
    EXPECT_NEAR(polaris.Elevation, 48.2, 0.75);
    EXPECT_TRUE(polaris.Visible);
    EXPECT_DOUBLE_EQ(chart.Star(123).Declination, 8.3);
    const ChartStar &last = chart.Star(124);
    EXPECT_EQ(last.RightAscension, 0.0);
    EXPECT_EQ(last.Declination, 0.0);
    // The library works on one selected star: select, then calculate, then read. It still holds
    // the place and moment from Vienna(), so the results must equal the chart's exactly.
    STAR_SELECT(124);
    STAR_CALCULATE();
    EXPECT_EQ(last.Azimuth, STAR_GET_AZ());
    EXPECT_EQ(last.Elevation, STAR_GET_EL());
}

TEST(SkyChart, MoonIsAWhiteCircleOfASixteenthOfTheRadius)
{
    SkyChart chart;
    Vienna(chart, 0.0);
    ASSERT_TRUE(chart.Moon().Visible);
    const QImage image = DrawnChart(chart, DeviceInfo::Technology::RasterDisplay, Magenta);
    chart.Project(chart.Moon().Azimuth, chart.Moon().Elevation);
    const int x = chart.ProjX();
    const int y = chart.ProjY();
    // The diameter is 10 pixels, so the outline lies 5 from the centre and the points tested at 7
    // to the left and 6 below are already outside.
    const int d = Radius / 16;
    EXPECT_EQ(image.pixelColor(x, y), White);
    EXPECT_EQ(image.pixelColor(x - d / 2, y), Black); // outline with the black pen
    EXPECT_EQ(image.pixelColor(x, y - d / 2), Black);
    EXPECT_NE(image.pixelColor(x - d / 2 - 2, y), White);
    EXPECT_NE(image.pixelColor(x, y + d / 2 + 1), White);
}

TEST(SkyChart, OnAPrinterOnlyOutlinesAndBlackDotsExceptTheFilledSun)
{
    SkyChart chart;
    Vienna(chart, 16.0);
    ASSERT_TRUE(chart.Sun().Visible);
    ASSERT_TRUE(chart.Moon().Visible);
    const QImage image = DrawnChart(chart, DeviceInfo::Technology::RasterPrinter, White);
    EXPECT_EQ(image.pixelColor(Centre, Centre - Radius), Black);
    EXPECT_EQ(image.pixelColor(Centre - Radius, Centre), Black);
    // Counts over the whole picture: on paper the disc gets no filling, whatever the sun's
    // altitude.
    EXPECT_EQ(PixelsOf(image, Blue), 0);
    EXPECT_EQ(PixelsOf(image, Grey), 0);

    chart.Project(chart.Star(0).Azimuth, chart.Star(0).Elevation);
    EXPECT_EQ(image.pixelColor(chart.ProjX(), chart.ProjY()), Black);
    EXPECT_EQ(image.pixelColor(chart.ProjX() + 1, chart.ProjY()), Black);

    chart.Project(chart.Moon().Azimuth, chart.Moon().Elevation);
    // Paper and moon are both white, so the black outline 5 pixels to the left is what shows the
    // moon.
    EXPECT_EQ(image.pixelColor(chart.ProjX(), chart.ProjY()), White);
    EXPECT_EQ(image.pixelColor(chart.ProjX() - Radius / 32, chart.ProjY()), Black);

    chart.Project(chart.Sun().Azimuth, chart.Sun().Elevation);
    EXPECT_EQ(image.pixelColor(chart.ProjX(), chart.ProjY()), Yellow);
    EXPECT_EQ(image.pixelColor(chart.ProjX() - Radius / 32, chart.ProjY()), Black);
}

TEST(SkyChart, DrawingUsesTheStoredValuesOnly)
{
    SkyChart chart;
    Vienna(chart, 16.0);
    const QImage before = DrawnChart(chart, DeviceInfo::Technology::RasterDisplay, Magenta);
    SkyChart other;
    // A second chart with another place and moment replaces the values inside the library. If
    // drawing fetched anything from there, the first chart's second picture would differ.
    other.SetPlaceAndMoment(-16.37, -33.9, 1.0, ChartMoment{3.0, 21, 3, 2024});
    other.Calculate();
    EXPECT_EQ(DrawnChart(chart, DeviceInfo::Technology::RasterDisplay, Magenta), before);
}

TEST(SkyChart, CalculateReadsTheTwilightDayFirstAndEachBodysOwnTexts)
{
    SkyChart chart;
    Vienna(chart, 16.0);
    const ChartSun &sun = chart.Sun();
    // The day including twilight is clearly longer than the day itself, so the two lengths cannot
    // have been read from the same result.
    EXPECT_GT(sun.TwilightDayLength, sun.DayLength + 3.0);
    EXPECT_NEAR(sun.DayLength + sun.NightLength, 24.0, 1e-9);
    EXPECT_EQ(sun.RisingText, "05:54");
    EXPECT_EQ(sun.SettingText, "18:09");
    EXPECT_EQ(sun.EventCode, 1);
    // From 16:00 to the setting at 18:09 it is 2 hours 9 minutes, or 2.15 hours.
    EXPECT_NEAR(sun.TimeToEvent, 2.15, 0.01);
    const ChartMoon &moon = chart.Moon();
    EXPECT_EQ(moon.RisingText, "14:07");
    EXPECT_EQ(moon.EventCode, 2);
    EXPECT_TRUE(moon.Waxing);
    // The moon is waxing, so the four days lead to the full moon.
    EXPECT_EQ(moon.DaysToEvent, 4);
    EXPECT_EQ(chart.DateText(), "21.3.2024,DO");
    EXPECT_EQ(chart.TimeText(), "16:00");
    EXPECT_EQ(chart.Longitude(), -16.37);
    EXPECT_EQ(chart.Latitude(), 48.2);
    EXPECT_EQ(chart.Zone(), 1.0);
}

TEST(SkyChart, PlaceNameIsEmptyAtFirstAndKeepsFiftyCharacters)
{
    SkyChart chart;
    EXPECT_TRUE(chart.PlaceName().isEmpty());
    // The letter takes two bytes in UTF-8, so the result shows that the limit of fifty counts
    // characters, not bytes.
    chart.SetPlaceName(QString(60, QChar(u'ö')));
    EXPECT_EQ(chart.PlaceName(), QString(50, QChar(u'ö')));
}

TEST(MoonPhaseText, FourForms)
{
    // One day takes the singular, and zero days has a sentence of its own for each phase.
    const struct { bool waxing; int days; const char *text; } cases[] = {
        {true, 1, "1 Tag bis Vollmond"},
        {true, 3, "3 Tage bis Vollmond"},
        {false, 1, "1 Tag bis Neumond"},
        {false, 12, "12 Tage bis Neumond"},
        {true, 0, "Es ist Vollmond."},
        {false, 0, "Neumond."},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MoonPhaseText(c.waxing, c.days), QString::fromUtf8(c.text)) << c.days;
}
