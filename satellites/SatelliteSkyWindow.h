// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "orbits/SatelliteListEntry.h"
#include "satellites/SatelliteRequest.h"
#include "satellites/SatelliteSkyChart.h"
#include "sky/SkyViewWindow.h"

#include <vector>

// The satellite sky window "OXSATHIMMELWIN": where one geostationary
// satellite stands in the sky of a place at a moment. The sky chart with
// the satellite's flag, beside it the place, moment, direction and
// elevation, below it the direction and elevation dials to point an
// antenna by. Computed when it is made, and again when an updated list
// moves its satellite; prints on one portrait page.
class SatelliteSkyWindow : public SkyViewWindow
{
    Q_OBJECT

public:
    static constexpr int HelpContextNumber = 2535;

    // Where the text panel and the dials stand (pixels,
    // scrolled with the window).
    static constexpr int TextX = 350;
    static constexpr int TextY = 25;
    static constexpr int ValueColumn = 10; // characters
    static constexpr int DirectionDialY = 500;
    static constexpr int ElevationDialX = 385;
    static constexpr int ElevationDialY = 575;
    static constexpr int DialRadius = 150;

    SatelliteSkyWindow(QWidget *parent, const QString &title, Printer *printer, const SatelliteRequest &request);

    void Print(const QString &title) override;
    // Room for the chart, the text panel and both dials.
    QSize sizeHint() const override;

    const SatelliteSkyChart &Chart() const { return SkyState; }
    // The satellite's position taken from `lines` (the list as updated)
    // when they name it, without regard to case, and the sky computed
    // again; a satellite the list no longer names stays where it was.
    void TakePositionFrom(const std::vector<SatelliteListLine> &lines);

protected:
    SkyChart &ViewedChart() override { return SkyState; }
    void SetupWindow() override;
    void Paint(DeviceContext &dc) override;

private:
    void PaintTexts(DeviceContext &dc);

    SatelliteSkyChart SkyState;
};
