// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sky/SkyPrintout.h"

#include "sky/SkyChart.h"
#include "sky/SkyTexts.h"

namespace {

constexpr int TextX = 200; // 20 mm
constexpr int TextTop = 100; // 10 mm
constexpr int PositionColumn = 10; // characters
constexpr int TimesColumn = 19;
constexpr int PositionLine = 2;
constexpr int RiseSetLine = 6;
constexpr int PhaseLine = 11;
constexpr int ChartLinesDown = 8;
constexpr int PageFrame = 5;

}

SkyPrintout::SkyPrintout(const QString &title, SkyChart &chart) : SkyPagePrintout(title), Chart(chart)
{
}

void SkyPrintout::PrintView(DeviceContext &dc, const Page &page)
{
    PrintTexts(dc, page.CharWidth, page.LineHeight);
    if (Chart.StarMapDrawn()) {
        // The star map fills the page's width below the texts.
        const PrintedChart chart =
            ChartBetween(page, TextTop + (PhaseLine + 2) * page.LineHeight, page.Height - PageFrame);
        Chart.Draw(dc, chart.Centre.x(), chart.Centre.y(), chart.Radius);
        return;
    }
    const int half = page.Width / 2;
    Chart.Draw(dc, half, page.Height / 2 + ChartLinesDown * page.LineHeight, half / 3 + half / 2);
}

void SkyPrintout::PrintTexts(DeviceContext &dc, int w, int h)
{
    const auto line = [h](int k) { return TextTop + k * h; };
    dc.TextOut(TextX, line(0), DateTimeLine(Chart));
    dc.TextOut(TextX, line(1), Chart.PlaceName());
    int k = PositionLine;
    for (const LabelledValue &position : PositionLines(Chart)) {
        dc.TextOut(TextX, line(k), position.Label);
        dc.TextOut(TextX + PositionColumn * w, line(k++), position.Value);
    }
    k = RiseSetLine;
    for (const LabelledValue &times : RiseSetLines(Chart.Sun(), Chart.Moon())) {
        dc.TextOut(TextX, line(k), times.Label);
        dc.TextOut(TextX + TimesColumn * w, line(k++), times.Value);
    }
    dc.TextOut(TextX, line(PhaseLine), MoonPhaseLine(Chart));
}
