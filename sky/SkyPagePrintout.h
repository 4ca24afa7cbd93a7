// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Printout.h"

#include <QPoint>

// A sky view on one portrait page in tenths of a millimetre: the device
// default font, the page mapped anisotropically from its size in
// millimetres, a double frame around the page. The view draws the rest.
class SkyPagePrintout : public Printout
{
public:
    explicit SkyPagePrintout(const QString &title);

    // One page: the print dialog offers no page range.
    bool GetDialogInfo(int &pages) override;
    void PrintPage(DeviceContext &dc, int page, const QRect &pageRect) final;

protected:
    // The page in tenths of a millimetre and the font's character size.
    struct Page
    {
        int Width = 0;
        int Height = 0;
        int CharWidth = 0;
        int LineHeight = 0;
    };

    virtual void PrintView(DeviceContext &dc, const Page &page) = 0;

    // The largest chart whose compass points stay on the page within its
    // frame and between `top` and `bottom` (tenths of a millimetre): its
    // centre and horizon radius.
    struct PrintedChart
    {
        QPoint Centre;
        int Radius = 0;
    };
    static PrintedChart ChartBetween(const Page &page, int top, int bottom);
};
