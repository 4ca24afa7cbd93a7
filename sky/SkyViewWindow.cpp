// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sky/SkyViewWindow.h"

#include "platform/MessageBox.h"
#include "platform/Printer.h"
#include "platform/ScreenContext.h"
#include "platform/Scroller.h"
#include "sky/MarkTexts.h"
#include "sky/SkyChart.h"

#include <QHelpEvent>
#include <QIcon>
#include <QToolTip>

#include <algorithm>

namespace {

constexpr int ScrollUnit = 10;
constexpr int ScrollRangeX = 40;
constexpr int RingGap = 3;
// Room between the horizon and the chart's edge for the compass points.
constexpr int CompassRoom = 16;
// How near (pixels) the pointer must rest to a mark for its tooltip.
constexpr int MarkReach = 4;

}

SkyViewWindow::SkyViewWindow(QWidget *parent, const QString &title, Printer *printer, const Look &look)
    : GraphicResultWindow(parent, title, printer)
{
    setObjectName(look.ClassName);
    setWindowIcon(QIcon(look.IconFile));
    CreateScroller(ScrollUnit, ScrollUnit, ScrollRangeX, look.ScrollRangeY);
    HelpContext = look.HelpContextNumber;
    ScreenContext screen;
    // The font must be selected before the metrics are read, or the text columns would be spaced
    // for another font.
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
    // Orientation is asked only when the printer has device settings; without them the job goes
    // ahead.
    if (PrinterObject->HasDeviceSettings() && PrinterObject->Orientation() != QPageLayout::Portrait) {
        ShowMessage(this, tr("Wählen Sie Druckerinstallation und stellen Sie Ihren Drucker auf Hochformat um."),
                    tr("      Information"), MessageButtons::Ok, MessageIcon::Information);
        return;
    }
    PrinterObject->Print(Frame(), printout);
}

SkyViewWindow::ChartPlacement SkyViewWindow::Placement() const
{
    if (!FillsWindow)
        return {QPoint(ChartCentre, ChartCentre), ChartRadius, 0};
    const QSize room = ClientRect().size() - sizeHint();
    const int grow = std::max(0, std::min(room.width(), room.height()) / 2);
    return {QPoint(ChartCentre + grow, ChartCentre + grow), ChartRadius + grow - CompassRoom, 2 * grow};
}

void SkyViewWindow::PaintChartInRing(DeviceContext &dc, SkyChart &chart) const
{
    const ChartPlacement place = Placement();
    const int ring = place.Radius + RingGap;
    const Brush old = dc.SelectObject(Brush::Hollow());
    dc.Ellipse(place.Centre.x() - ring, place.Centre.y() - ring, place.Centre.x() + ring, place.Centre.y() + ring);
    dc.SelectObject(old);
    PaintChart(dc, chart);
}

void SkyViewWindow::PaintChart(DeviceContext &dc, SkyChart &chart) const
{
    const ChartPlacement place = Placement();
    chart.Draw(dc, place.Centre.x(), place.Centre.y(), place.Radius);
}

void SkyViewWindow::SetLayers(const ChartLayers &layers)
{
    ViewedChart().SetLayers(layers);
    FillsWindow = ViewedChart().StarMapDrawn();
    update();
}

void SkyViewWindow::SetHorizon(const HorizonProfile &profile)
{
    ViewedChart().SetHorizonProfile(profile);
    update();
}

bool SkyViewWindow::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return GraphicResultWindow::event(event);
    auto *help = static_cast<QHelpEvent *>(event);
    const QPoint origin = WindowScroller ? WindowScroller->Origin() : QPoint();
    const ChartPlacement place = Placement();
    const std::optional<QString> text =
        MarkTextAt(ViewedChart().Marks(place.Centre, place.Radius), help->pos() + origin, MarkReach);
    if (text)
        QToolTip::showText(help->globalPos(), *text, this);
    else
        QToolTip::hideText();
    return true;
}
