// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/GraphicResultWindow.h"
#include "platform/DrawingObjects.h"
#include "horizon/HorizonProfile.h"
#include "sky/ChartLayers.h"

#include <optional>

class Printout;
class SkyChart;

// The common ground of the windows that show a sky chart: registered
// name, icon, scroller and help context, the character size of the
// window's font measured once at construction, and printing on one
// portrait page only.
class SkyViewWindow : public GraphicResultWindow
{
    Q_OBJECT

public:
    struct Look
    {
        QString ClassName;
        QString IconFile;
        int ScrollRangeY = 0;
        qint32 HelpContextNumber = 0;
        std::optional<Font> WindowFont; // the screen's own font without one
    };

    // Where the chart stands (pixels, scrolled with the window).
    static constexpr int ChartCentre = 170;
    static constexpr int ChartRadius = 150;

    // Draws the chart with these layers from now on.
    void SetLayers(const ChartLayers &layers);
    // The profile of the chart's place, for the horizon layer.
    void SetHorizon(const HorizonProfile &profile);

    // Where the chart stands and how far what the window shows beside and
    // below it moves (pixels, scrolled with the window). The chart stands
    // at ChartCentre with ChartRadius; with the star map it fills the
    // window instead: it grows with the room the window has beyond its
    // size hint, keeping room outside the horizon for the compass points.
    struct ChartPlacement
    {
        QPoint Centre;
        int Radius = 0;
        int Shift = 0;
    };
    ChartPlacement Placement() const;

    // Average character width and height of the window's font.
    int CharWidth() const { return FontCharWidth; }
    int LineHeight() const { return FontLineHeight; }

protected:
    // The chart this window shows.
    virtual SkyChart &ViewedChart() = 0;
    // A resting mouse on a mark of the chart shows its name and values.
    bool event(QEvent *event) override;

    SkyViewWindow(QWidget *parent, const QString &title, Printer *printer, const Look &look);

    // Prints `printout` unless the printer is set to landscape, which it
    // refuses with a hint to turn it to portrait.
    void PrintPortrait(Printout &printout);
    // The chart in its outer ring, 3 pixels outside the horizon.
    void PaintChartInRing(DeviceContext &dc, SkyChart &chart) const;
    // The chart where Placement puts it.
    void PaintChart(DeviceContext &dc, SkyChart &chart) const;

private:
    bool FillsWindow = false;
    int FontCharWidth = 0;
    int FontLineHeight = 0;
};
