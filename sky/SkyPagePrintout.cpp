// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sky/SkyPagePrintout.h"

#include <algorithm>

namespace {

constexpr int TenthsPerMillimetre = 10;
// Room outside the horizon for the compass points and the page's frame:
// 9 mm.
constexpr int CompassRoom = 90;

}

SkyPagePrintout::SkyPagePrintout(const QString &title) : Printout(title)
{
}

bool SkyPagePrintout::GetDialogInfo(int &pages)
{
    pages = 0;
    return true;
}

void SkyPagePrintout::PrintPage(DeviceContext &dc, int, const QRect &)
{
    dc.SelectObject(Font::DeviceDefault());
    Page page;
    // A width of 190 mm becomes 1900 units.
    page.Width = dc.GetDeviceCaps(DeviceCap::HorzSize) * TenthsPerMillimetre;
    page.Height = dc.GetDeviceCaps(DeviceCap::VertSize) * TenthsPerMillimetre;
    dc.SetMapMode(MapMode::Anisotropic);
    dc.SetWindowExt(page.Width, page.Height);
    dc.SetViewportExt(dc.GetDeviceCaps(DeviceCap::HorzRes), dc.GetDeviceCaps(DeviceCap::VertRes));
    dc.SetWindowOrg(0, 0);
    // Measured after font and mapping are set, so the sizes come out in page units.
    const TextMetrics metrics = dc.GetTextMetrics();
    page.LineHeight = metrics.tmHeight;
    page.CharWidth = metrics.tmAveCharWidth;

    const Brush old = dc.SelectObject(Brush::Hollow());
    dc.Rectangle(1, 1, page.Width, page.Height);
    dc.Rectangle(5, 5, page.Width - 5, page.Height - 5);
    dc.SelectObject(old);

    PrintView(dc, page);
}

SkyPagePrintout::PrintedChart SkyPagePrintout::ChartBetween(const Page &page, int top, int bottom)
{
    const int radius = std::max(0, std::min(page.Width / 2 - CompassRoom, (bottom - top) / 2 - CompassRoom));
    return {QPoint(page.Width / 2, (top + bottom) / 2), radius};
}
