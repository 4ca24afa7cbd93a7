// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "satellites/SatelliteSkyChart.h"
#include "sky/MarkTexts.h"
#include "testsupport/ChartPicture.h"

#include "kosmolib.h"

#include <gtest/gtest.h>

namespace {

const QColor Black(0, 0, 0);
const QColor White(255, 255, 255);
const QColor Yellow(255, 255, 0);
const QColor Red(255, 0, 0);
const QColor Magenta(255, 0, 255);

TEST(SatelliteSkyChart, ReadsTheSatelliteForThePlaceOfTheChart)
{
    // The engine is given a different place first. The figures below only come out if the chart
    // sets its own place before it asks for the satellite, instead of using what an earlier caller
    // left behind.
    SAT_SET_LAENGE(100.0);
    SAT_SET_BREITE(-10.0);
    SatelliteSkyChart chart;
    chart.SetSatelliteLongitude(-19.2);
    chart.SetSatelliteName(QStringLiteral("Astra 1 mit einem viel zu langen Namen"));
    Vienna(chart, 12.0);
    // Azimuth counts from north, so 180 is south and 3.79 less is east of south.
    EXPECT_NEAR(chart.SatelliteAzimuth(), 180.0 - 3.79, 0.01);
    EXPECT_NEAR(chart.SatelliteElevation(), 34.60, 0.01);
    EXPECT_TRUE(chart.SatelliteVisible());
    // The name is cut to 30 characters, the same limit as in MakeSatelliteRequest.
    EXPECT_EQ(chart.SatelliteName(), "Astra 1 mit einem viel zu lang");
    EXPECT_EQ(chart.SatelliteLongitude(), -19.2);
}

TEST(SatelliteSkyChart, VisibleSatelliteIsAYellowPointWithARedFlagOnItsLeft)
{
    SatelliteSkyChart chart;
    chart.SetSatelliteLongitude(-19.2);
    Vienna(chart, 0.0);
    // The magenta ground is none of the colours looked for below, so an unpainted pixel cannot
    // pass as point or flag.
    const QImage screen = DrawnChart(chart, DeviceInfo::Technology::RasterDisplay, Magenta);
    // Project leaves its result in ProjX and ProjY, so both are read before anything else is
    // projected.
    chart.Project(chart.SatelliteAzimuth(), chart.SatelliteElevation());
    const int x = chart.ProjX();
    const int y = chart.ProjY();
    EXPECT_EQ(screen.pixelColor(x, y), Yellow);
    EXPECT_EQ(screen.pixelColor(x + 1, y), Yellow);
    EXPECT_EQ(screen.pixelColor(x, y + 1), Yellow);
    EXPECT_EQ(screen.pixelColor(x - 12, y - 2), Red);
    // The mirrored spot must not be red, or a flag on both sides would pass as well.
    EXPECT_NE(screen.pixelColor(x + 12, y - 2), Red);
    const QImage paper = DrawnChart(chart, DeviceInfo::Technology::RasterPrinter, White);
    // On a printer the point turns black, while the flag stays red.
    EXPECT_EQ(paper.pixelColor(x, y), Black);
    EXPECT_EQ(paper.pixelColor(x - 12, y - 2), Red);

    SatelliteSkyChart below;
    below.SetSatelliteLongitude(170.0);
    Vienna(below, 0.0);
    // Makes sure that the satellite really is below the horizon, so that the missing flag has this
    // reason.
    ASSERT_LT(below.SatelliteElevation(), 0.0);
    EXPECT_FALSE(below.SatelliteVisible());
    EXPECT_EQ(PixelsOf(DrawnChart(below, DeviceInfo::Technology::RasterDisplay, Magenta), Red), 0);
}

TEST(SatelliteSkyChart, TheSatellitesMarkIsNamedUnderThePointer)
{
    constexpr int Radius = 160;
    const QPoint centre(200, 200);
    SatelliteSkyChart chart;
    chart.SetSatelliteLongitude(-19.2);
    chart.SetSatelliteName(QStringLiteral("Astra 1KR"));
    Vienna(chart, 19.0);
    // Centre and radius must be the same as in the call of Marks, otherwise the pointer would miss
    // the mark.
    const QPoint satellite = SkyChart::ProjectOn(centre, Radius, chart.SatelliteAzimuth(), chart.SatelliteElevation());
    // The mark's text may have further lines; the name is the first. If there is no mark, the
    // empty string makes the comparison fail without reading an empty optional.
    EXPECT_EQ(MarkTextAt(chart.Marks(centre, Radius), satellite, 4).value_or(QString()).section('\n', 0, 0),
              QStringLiteral("Astra 1KR"));
}

} // namespace
