// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sky/SkyWindow.h"

#include "platform/DeviceContext.h"
#include "sky/SkyPrintout.h"
#include "sky/SkyTexts.h"

namespace {

constexpr int ScrollRangeY = 30;
constexpr int PositionColumn = 10; // characters
constexpr int TimesColumn = 18;
// Only the size hint uses this width; the painted lines are not cut to it, so a longer date and
// time line needs a larger number here.
constexpr int WidestLine = 36; // characters of the date and time line
constexpr int Margin = 20;

}

// The request must reach the chart before Calculate, which has only that to work from. The clock's
// name is kept apart because SetupWindow needs it later for the title.
SkyWindow::SkyWindow(QWidget *parent, const QString &title, Printer *printer, const SkyRequest &request)
    : SkyViewWindow(parent, title, printer,
                    {QStringLiteral("OXHIMMELWIN"), QStringLiteral(":/shell/icons/SONNE1ICON.bmp"), ScrollRangeY,
                     HelpContextNumber, std::nullopt})
{
    SkyState.SetRequest(request);
    ClockName = request.ClockName;
    SkyState.Calculate();
}

// With characters 8 pixels wide this gives 350 + 36 * 8 + 20 = 658 pixels across and 2 * 170 + 20
// = 360 down.
QSize SkyWindow::sizeHint() const
{
    return QSize(TextX + WidestLine * CharWidth() + Margin, 2 * ChartCentre + Margin);
}

void SkyWindow::SetupWindow()
{
    GraphicResultWindow::SetupWindow();
    QString title = tr("Himmel über %1 %2 %3").arg(SkyState.PlaceOrPosition(), SkyState.DateText(), SkyState.TimeText());
    // The clock of the place's region, when the moment is read on it.
    if (!ClockName.isEmpty())
        title += QStringLiteral(" (%1)").arg(ClockName);
    setWindowTitle(title);
}

void SkyWindow::Paint(DeviceContext &dc)
{
    PaintChartInRing(dc, SkyState);
    // Letters are written without filling their background; the mode found here is put back
    // afterwards so that later painting is not affected.
    const BackgroundMode mode = dc.SetBkMode(BackgroundMode::Transparent);
    PaintTexts(dc);
    dc.SetBkMode(mode);
}

void SkyWindow::PaintTexts(DeviceContext &dc)
{
    const int h = LineHeight();
    // Shift is added to x alone: a chart that has grown pushes the text sideways while its heights
    // stay as they are.
    const int x = TextX + Placement().Shift;
    int y = HeaderY;
    dc.TextOut(x, y, DateTimeLine(SkyState));
    dc.TextOut(x, y + h, SkyState.PlaceName());
    y += 2 * h;
    for (const LabelledValue &line : PositionLines(SkyState)) {
        dc.TextOut(x, y, line.Label);
        dc.TextOut(x + PositionColumn * CharWidth(), y, line.Value);
        y += h;
    }
    // A fixed height, not the y reached above, so this block stands still however many position
    // lines there are.
    y = RiseSetY;
    for (const LabelledValue &line : RiseSetLines(SkyState.Sun(), SkyState.Moon())) {
        dc.TextOut(x, y, line.Label);
        dc.TextOut(x + TimesColumn * CharWidth(), y, line.Value);
        y += h;
    }
    // One line is left blank between the rising and setting times and the moon phase.
    dc.TextOut(x, y + h, MoonPhaseLine(SkyState));
}

void SkyWindow::Print(const QString &title)
{
    SkyPrintout printout(title, SkyState);
    PrintPortrait(printout);
}
