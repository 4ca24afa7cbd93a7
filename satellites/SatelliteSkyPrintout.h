// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sky/SkyPagePrintout.h"

class SatelliteSkyChart;

// A satellite sky window on one portrait page in tenths of a millimetre:
// a double frame, the text lines at the top, the chart in the middle and
// the direction and elevation dials side by side below it.
class SatelliteSkyPrintout : public SkyPagePrintout
{
public:
    SatelliteSkyPrintout(const QString &title, SatelliteSkyChart &chart);

protected:
    void PrintView(DeviceContext &dc, const Page &page) override;

private:
    void PrintTexts(DeviceContext &dc, int w, int h);

    SatelliteSkyChart &Chart;
};
