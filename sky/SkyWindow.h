// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sky/SkyChart.h"
#include "sky/SkyRequest.h"
#include "sky/SkyViewWindow.h"

// The sky window "OXHIMMELWIN": the chart of one place at one moment with
// the date, place, coordinates, zone, rising and setting of sun and moon
// and the moon phase beside it. It is computed once, when it is made, and
// prints itself on one portrait page.
class SkyWindow : public SkyViewWindow
{
    Q_OBJECT

public:
    static constexpr int HelpContextNumber = 2515;

    SkyWindow(QWidget *parent, const QString &title, Printer *printer, const SkyRequest &request);

    void Print(const QString &title) override;
    // Wide enough for the chart and the longest text line beside it.
    QSize sizeHint() const override;

    const SkyChart &Chart() const { return SkyState; }

    // Where the text blocks beside the chart start (pixels, scrolled with the chart).
    static constexpr int TextX = 350;
    static constexpr int HeaderY = 25;
    static constexpr int RiseSetY = 110;

protected:
    SkyChart &ViewedChart() override { return SkyState; }
    void SetupWindow() override;
    void Paint(DeviceContext &dc) override;

private:
    void PaintTexts(DeviceContext &dc);

    SkyChart SkyState;
    QString ClockName;
};
