// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "satellites/SatelliteSkyPrintout.h"

#include "satellites/DirectionDial.h"
#include "satellites/ElevationDial.h"
#include "satellites/PointingTexts.h"
#include "satellites/SatelliteSkyChart.h"
#include "sky/SkyTexts.h"

#include <QCoreApplication>

namespace {

// Prints the satellite page: texts at the top left, the sky chart below them and two dials for
// direction and elevation at the bottom. Text rows are counted in line heights from TextTop, and
// the space for a star map is worked out from the same row numbers, so moving a row also moves the
// chart.
constexpr int TextX = 200;   // 20 mm
constexpr int TextTop = 100; // 10 mm
constexpr int ValueColumn = 10; // characters
constexpr int DateLine = 1;
constexpr int PlaceLine = 3;
constexpr int PositionLine = 4;
constexpr int SatelliteLine = 8; // then direction and elevation

}

SatelliteSkyPrintout::SatelliteSkyPrintout(const QString &title, SatelliteSkyChart &chart)
    : SkyPagePrintout(title), Chart(chart)
{
}

void SatelliteSkyPrintout::PrintView(DeviceContext &dc, const Page &page)
{
    PrintTexts(dc, page.CharWidth, page.LineHeight);
    const int hw = page.Width / 2;
    const int hh = page.Height / 2;
    const int dialRadius = hw / 3;
    // On a page 1900 wide and 2800 high with lines of 40, the dial radius is 316 and the two
    // limits are 100 + 12 * 40 = 580 and 700 + 1400 - 316 = 1784.
    if (Chart.StarMapDrawn()) {
        // The star map as large as it fits between the texts and the dials.
        const PrintedChart chart = ChartBetween(page, TextTop + (SatelliteLine + 4) * page.LineHeight,
                                                hh / 2 + hh - dialRadius);
        Chart.Draw(dc, chart.Centre.x(), chart.Centre.y(), chart.Radius);
    } else {
        Chart.Draw(dc, hw, hh - hh / 6, hw / 2);
    }
    // Adding 180 turns the azimuth from north into one from south; due south, 180, becomes 360 and
    // is not reduced.
    DirectionDial(dc, hw / 2, hh / 2 + hh, dialRadius, Chart.SatelliteAzimuth() + 180.0);
    // The centre lies half a radius lower than that of the direction dial.
    ElevationDial(dc, hw / 2 + hw, dialRadius / 2 + hh / 2 + hh, dialRadius, Chart.SatelliteElevation());
}

void SatelliteSkyPrintout::PrintTexts(DeviceContext &dc, int w, int h)
{
    const auto line = [h](int k) { return TextTop + k * h; };
    const auto positions = PositionLines(Chart);
    const LabelledValue satellite[] = {
        {QCoreApplication::translate("SatelliteSkyPrintout", "Satellit: "), Chart.SatelliteName()},
        {QCoreApplication::translate("SatelliteSkyPrintout", "Richtung: "), DirectionText(Chart.SatelliteAzimuth())},
        {QCoreApplication::translate("SatelliteSkyPrintout", "Höhe:     "), ElevationText(Chart.SatelliteElevation())},
    };
    // Labels of both blocks are gathered before anything is printed, so that one value column
    // suits them all.
    QStringList labels;
    for (const LabelledValue &value : positions)
        labels << value.Label;
    for (const LabelledValue &value : satellite)
        labels << value.Label;
    const int valueX = TextX + ValueColumnFor(labels, ValueColumn) * w;
    dc.TextOut(TextX, line(DateLine), DateTimeLine(Chart));
    dc.TextOut(TextX, line(PlaceLine), Chart.PlaceName());
    int k = PositionLine;
    for (const LabelledValue &position : positions) {
        dc.TextOut(TextX, line(k), position.Label);
        dc.TextOut(valueX, line(k++), position.Value);
    }
    // The satellite block starts at its fixed row however many positions were printed; rows 4 to 7
    // hold four of them at most.
    k = SatelliteLine;
    for (const LabelledValue &value : satellite) {
        dc.TextOut(TextX, line(k), value.Label);
        dc.TextOut(valueX, line(k++), value.Value);
    }
}
