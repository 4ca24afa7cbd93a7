// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/CalendarPrintout.h"

#include "calendar/MonthGrid.h"

#include <QCoreApplication>
#include <QDate>

namespace {

// The heads stand in row 5 and the weeks follow from row 6, below the title.
constexpr int HeadRow = 5;
// HorzSize and VertSize are in millimetres, so a page 210 mm wide becomes 2100 units.
constexpr int TenthsPerMillimetre = 10;
// The font height is this fraction of the page width: 2100 / 15 = 140 units, or 14 mm.
constexpr int FontDivisor = 15;

// Uses the same corner arithmetic as CalendarWindow::Paint: a cell at left 10 with width 20 is
// passed as 10 to 29.
void FramedCell(DeviceContext &dc, const QRect &cell)
{
    dc.Rectangle(cell.left(), cell.top(), cell.left() + cell.width() - 1, cell.top() + cell.height() - 1);
}

}

CalendarPrintout::CalendarPrintout(const QString &title, int month, int year)
    : Printout(title), Month(month), Year(year)
{
}

// Page number and page rectangle are ignored; the whole layout follows from the device's size and
// resolution.
void CalendarPrintout::PrintPage(DeviceContext &dc, int, const QRect &)
{
    const int W = dc.GetDeviceCaps(DeviceCap::HorzSize) * TenthsPerMillimetre;
    const int H = dc.GetDeviceCaps(DeviceCap::VertSize) * TenthsPerMillimetre;
    // The window and viewport extents take effect only in a scalable mapping mode, so the mode is
    // set before them.
    dc.SetMapMode(MapMode::Anisotropic);
    dc.SetWindowExt(W, H);
    dc.SetViewportExt(dc.GetDeviceCaps(DeviceCap::HorzRes), dc.GetDeviceCaps(DeviceCap::VertRes));
    dc.SetWindowOrg(0, 0);
    dc.SetViewportOrg(0, 0);

    // With a hollow brush the inner frame does not paint over the outer one, nor a day's frame
    // over the number drawn just before it.
    dc.SelectObject(Brush::Hollow());
    dc.Rectangle(1, 1, W, H);
    dc.Rectangle(5, 5, W - 5, H - 5);

    Font font;
    font.FaceName = QStringLiteral("Courier New");
    font.Weight = 700;
    font.Height = W / FontDivisor;
    dc.SelectObject(font);
    dc.SetTextColor(Qt::black);
    const TextMetrics metrics = dc.GetTextMetrics();
    // One and a half average characters in whole numbers: a width of 85 gives 42 + 85 = 127.
    const int u = metrics.tmAveCharWidth / 2 + metrics.tmAveCharWidth;
    const int h = metrics.tmHeight;

    dc.DrawText(QCoreApplication::translate("CalendarPrintout", "%1 %2").arg(MonthGrid::MonthName(Month)).arg(Year),
                QRect(1, h, W - 1, h),
                TextFormat::Center | TextFormat::SingleLine);
    for (int column = 1; column <= 7; ++column)
        dc.DrawText(MonthGrid::WeekdayHead(column), MonthGrid::CellRect(column, HeadRow, u, h),
                    TextFormat::Center | TextFormat::SingleLine);
    // Today's date only affects the cell colours, which are not read here, so today and Sundays
    // print black as well.
    const MonthGrid grid(Month, Year, QDate::currentDate());
    for (const MonthGrid::Cell &day : grid.Cells()) {
        // Grid rows are shifted below the heads: row 1 lands in page row 6.
        const QRect cell = MonthGrid::CellRect(day.Column, HeadRow + day.Row, u, h);
        dc.DrawText(QString::number(day.Day), cell, TextFormat::Center | TextFormat::SingleLine);
        FramedCell(dc, cell);
    }
}
