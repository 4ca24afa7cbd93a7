// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sky/SkyChart.h"
#include "sky/SkyViewWindow.h"

#include <QImage>

struct Standort;

// The real-time sky window "OXREALHIMMELWIN": the sky over a location at
// the present moment of the PC clock, with a compass rose and panels of
// the times to the next rising and setting, the day length and the moon
// phase. Refresh computes it again for the location as it is then; the
// frame's timer calls it every 30 seconds.
class RealTimeSkyWindow : public SkyViewWindow
{
    Q_OBJECT

public:
    static constexpr int HelpContextNumber = 2525;
    static constexpr QSize InitialSize{620, 380};

    // `location` is read now and at every Refresh; it outlives the window.
    RealTimeSkyWindow(QWidget *parent, const QString &title, Printer *printer, const Standort &location);

    void Refresh() override;
    QSize sizeHint() const override { return InitialSize; }

    const SkyChart &Chart() const { return SkyState; }
    // The colour around and between the panels: the workspace's.
    QColor BackgroundColour() const;

protected:
    SkyChart &ViewedChart() override { return SkyState; }
    void SetupWindow() override;
    void Paint(DeviceContext &dc) override;

private:
    void Compute();
    void ShowTitle();
    void PaintFrames(DeviceContext &dc);
    void PaintPanels(DeviceContext &dc);

    const Standort &Location;
    SkyChart SkyState;
    const Font WindowFont = Font::AnsiVariable();
    QImage CompassRose;
};
