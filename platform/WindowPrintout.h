// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Printout.h"

#include <functional>

// Prints a window on one page by running its paint with a context whose
// device units are the window's client pixels, scaled as a whole to fill
// the printable page with the window's proportions kept. It asks for no
// print dialog.
class WindowPrintout : public Printout
{
public:
    using PaintFunction = std::function<void(DeviceContext &)>;

    WindowPrintout(const QString &title, QSize clientSize, PaintFunction paint);

    void PrintPage(DeviceContext &dc, int page, const QRect &pageRect) override;
    DeviceInfo PageDevice(const DeviceInfo &printerPage) const override;

private:
    QSize ClientSize;
    PaintFunction PaintWindow;
};
