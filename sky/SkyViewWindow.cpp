// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sky/SkyViewWindow.h"

#include "platform/MessageBox.h"
#include "platform/Printer.h"
#include "platform/ScreenContext.h"
#include "sky/SkyChart.h"

#include <QIcon>

namespace {

constexpr int ScrollUnit = 10;
constexpr int ScrollRangeX = 40;
constexpr int RingInset = SkyViewWindow::ChartCentre - SkyViewWindow::ChartRadius - 3;
constexpr int RingOuter = SkyViewWindow::ChartCentre + SkyViewWindow::ChartRadius + 3;

}

SkyViewWindow::SkyViewWindow(QWidget *parent, const QString &title, Printer *printer, const Look &look)
    : GraphicResultWindow(parent, title, printer)
{
    setObjectName(look.ClassName);
    setWindowIcon(QIcon(look.IconFile));
    CreateScroller(ScrollUnit, ScrollUnit, ScrollRangeX, look.ScrollRangeY);
    HelpContext = look.HelpContextNumber;
    ScreenContext screen;
    if (look.WindowFont)
        screen.DC().SelectObject(*look.WindowFont);
    const TextMetrics metrics = screen.DC().GetTextMetrics();
    FontCharWidth = metrics.tmAveCharWidth;
    FontLineHeight = metrics.tmHeight;
}

void SkyViewWindow::PrintPortrait(Printout &printout)
{
    if (!PrinterObject)
        return;
    if (PrinterObject->HasDeviceSettings() && PrinterObject->Orientation() != QPageLayout::Portrait) {
        ShowMessage(this, QStringLiteral("Wählen Sie Druckerinstallation und stellen Sie Ihren Drucker auf "
                                         "Hochformat um."),
                    QStringLiteral("      Information"), MessageButtons::Ok, MessageIcon::Information);
        return;
    }
    PrinterObject->Print(Frame(), printout);
}

void SkyViewWindow::PaintChartInRing(DeviceContext &dc, SkyChart &chart)
{
    const Brush old = dc.SelectObject(Brush::Hollow());
    dc.Ellipse(RingInset, RingInset, RingOuter, RingOuter);
    dc.SelectObject(old);
    chart.Draw(dc, ChartCentre, ChartCentre, ChartRadius);
}
