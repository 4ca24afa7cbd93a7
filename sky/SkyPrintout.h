// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sky/SkyPagePrintout.h"

class SkyChart;

// A sky window on one portrait page in tenths of a millimetre: a double
// frame, the text lines of the window at the top and the chart below them,
// its horizon about five sixths of half the page wide.
class SkyPrintout : public SkyPagePrintout
{
public:
    SkyPrintout(const QString &title, SkyChart &chart);

protected:
    void PrintView(DeviceContext &dc, const Page &page) override;

private:
    void PrintTexts(DeviceContext &dc, int w, int h);

    SkyChart &Chart;
};
