// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sky/HorizonDrawing.h"
#include "sky/SkyChart.h"
#include "testsupport/ChartPicture.h"

#include <gtest/gtest.h>

namespace {

constexpr int Size = 400;
constexpr int Radius = 160;
const QPoint Centre(Size / 2, Size / 2);
const QColor Magenta(255, 0, 255);
const QColor Silhouette(32, 36, 32);

// Vienna at noon on 21 June 2027.
void Noon(SkyChart &chart)
{
    chart.SetPlaceAndMoment(-16.37, 48.2, 2.0, ChartMoment{12.0, 21, 6, 2027});
    chart.Calculate();
}

HorizonProfile EasternWall()
{
    return HorizonProfile({{60, 0}, {60, 20}, {150, 20}, {150, 0}});
}

}

// Off, or on with a flat profile, the chart is today's pixel for pixel;
// on with a wall, only the band between the horizon and the wall changes.
TEST(HorizonChart, TheSilhouetteCoversTheWallAndNothingElse)
{
    for (auto kind : {DeviceInfo::Technology::RasterDisplay, DeviceInfo::Technology::RasterPrinter}) {
        SkyChart chart;
        Noon(chart);
        EXPECT_FALSE(chart.Layers().Horizon) << "off for a new chart";
        const QImage today = DrawnChart(chart, kind, Magenta, Size, Radius);
        chart.SetLayers({.Horizon = true});
        EXPECT_EQ(DrawnChart(chart, kind, Magenta, Size, Radius), today) << "flat profile";
        chart.SetHorizonProfile(EasternWall());
        const QImage walled = DrawnChart(chart, kind, Magenta, Size, Radius);
        chart.SetLayers({});
        EXPECT_EQ(DrawnChart(chart, kind, Magenta, Size, Radius), today) << "layer off";
        if (kind == DeviceInfo::Technology::RasterDisplay) {
            EXPECT_EQ(walled.pixelColor(SkyChart::ProjectOn(Centre, Radius, 105, 10)), Silhouette);
            EXPECT_EQ(walled.pixelColor(SkyChart::ProjectOn(Centre, Radius, 105, 25)),
                      today.pixelColor(SkyChart::ProjectOn(Centre, Radius, 105, 25)));
            EXPECT_EQ(walled.pixelColor(SkyChart::ProjectOn(Centre, Radius, 250, 10)),
                      today.pixelColor(SkyChart::ProjectOn(Centre, Radius, 250, 10)));
        } else {
            // On paper the wall's top is an outline.
            EXPECT_EQ(walled.pixelColor(SkyChart::ProjectOn(Centre, Radius, 105, 20)), QColor(0, 0, 0));
        }
    }
}

TEST(HorizonChart, TheSilhouetteFollowsTheProfileAndStaysOnTheChart)
{
    const ChartProjection projection{Centre, Radius};
    const QPolygon outline = HorizonSilhouette(projection, EasternWall());
    EXPECT_TRUE(outline.containsPoint(projection.Project(105, 19), Qt::OddEvenFill));
    EXPECT_FALSE(outline.containsPoint(projection.Project(105, 21), Qt::OddEvenFill));
    EXPECT_FALSE(outline.containsPoint(projection.Project(59, 5), Qt::OddEvenFill));
    // A profile below the level is drawn at the horizon.
    const QPolygon sea = HorizonSilhouette(projection, HorizonProfile({{0, -2}, {180, -2}}));
    for (const QPoint &p : sea)
        EXPECT_LE(std::hypot(p.x() - Centre.x(), p.y() - Centre.y()), Radius + 1.0);
}
