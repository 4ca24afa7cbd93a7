// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WindowPrintout.h"

#include <algorithm>
#include <cmath>

// Prints a window by describing the printer page as a device measured in the window's client
// pixels, then running the stored paint function on the context it is given. The client size is
// raised to at least 1 by 1, because PageDevice divides by both sides.
WindowPrintout::WindowPrintout(const QString &title, QSize clientSize, PaintFunction paint)
    : Printout(title), ClientSize(clientSize.expandedTo(QSize(1, 1))), PaintWindow(std::move(paint))
{
}

void WindowPrintout::PrintPage(DeviceContext &dc, int page, const QRect &pageRect)
{
    (void)page;
    (void)pageRect;
    PaintWindow(dc);
}

DeviceInfo WindowPrintout::PageDevice(const DeviceInfo &printerPage) const
{
    // The smaller ratio keeps both sides on the page: 4000 by 6000 printer pixels for an 800 by
    // 600 client give min(5, 10) = 5.
    const double scale = std::min(double(printerPage.Pixels.width()) / ClientSize.width(),
                                  double(printerPage.Pixels.height()) / ClientSize.height());
    const double millimetresPerPixel = scale * 25.4 / std::max(1, printerPage.DotsPerInch);
    DeviceInfo device = printerPage;
    device.Pixels = ClientSize;
    device.Millimetres = QSize(int(std::lround(ClientSize.width() * millimetresPerPixel)),
                               int(std::lround(ClientSize.height() * millimetresPerPixel)));
    device.DotsPerInch = 96;
    device.PainterScale = printerPage.PainterScale * scale;
    return device;
}
