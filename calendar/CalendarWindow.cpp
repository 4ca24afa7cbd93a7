// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/CalendarWindow.h"

#include "app/StatusWindow.h"
#include "calendar/CalendarPrintout.h"
#include "calendar/DayPanel.h"
#include "calendar/DayPanelPlacement.h"
#include "calendar/DayPanelText.h"
#include "calendar/MonthGrid.h"
#include "app/NumberFields.h"
#include "app/Standort.h"
#include "app/StandortClock.h"
#include "platform/DeviceContext.h"
#include "platform/InterfaceTexts.h"
#include "platform/MessageBox.h"
#include "platform/Printer.h"
#include "platform/ScreenContext.h"
#include "platform/Scroller.h"

#include <QIcon>
#include <QMouseEvent>

namespace {

// Shows one month as a grid of day cells and, while the left button is held on a cell, a panel
// with that day's times. Paint lays out the month and records the rectangle and day number of the
// cells it draws; DayAt searches those records on a press, so there is nothing to hit before the
// first paint. The press opens the panel as a child of the frame and fills the status line, and
// the release undoes both. The constructor has to measure the font first, because cell sizes and
// scroller units derive from it.
constexpr int FontHeight = 45;
constexpr int UnitExtra = 5; // a cell is two units of character width + 5 pixels
// Height of the system's mouse cursor; the panel opens half of it below the pointer.
constexpr int CursorHeight = 32;
// The scroller starts with these units and range; its units then become the font's.
constexpr int StartUnitX = 8;
constexpr int StartUnitY = 15;
constexpr int StartRangeX = 80;
constexpr int StartRangeY = 60;

Font CalendarFont()
{
    Font font;
    font.FaceName = QStringLiteral("Courier New");
    font.Weight = 700;
    font.Height = FontHeight;
    return font;
}

int FieldNumber(const QString &text)
{
    // The parser works on a copy, so the request's text stays as it was.
    QString field = text;
    return ParseIntField(field).Value;
}

QColor DayColour(MonthGrid::DayColour colour)
{
    switch (colour) {
    case MonthGrid::DayColour::Today:
        return QColor(0, 0, 255);
    case MonthGrid::DayColour::Sunday:
        return QColor(255, 0, 0);
    case MonthGrid::DayColour::Plain:
        break;
    }
    return QColor(0, 0, 0);
}

}

CalendarWindow::CalendarWindow(QWidget *parent, const QString &title, Printer *printer, StatusWindow *statusLine,
                               const CalendarRequest &request, const Standort &place, const HorizonProfile &profile)
    : GraphicResultWindow(parent, title, printer), StatusLine(statusLine), Place(place), Profile(profile),
      WindowFont(CalendarFont()),
      ShownMonth(FieldNumber(request.Month)), ShownYear(FieldNumber(request.Year))
{
    setObjectName(QStringLiteral("OXKALENDERWIN"));
    setWindowIcon(QIcon(QStringLiteral(":/calendar/KALENDERICON.png")));
    setCursor(QCursor(QPixmap(QStringLiteral(":/calendar/KALENDER.png")), 0, 0));
    HelpContext = HelpContextNumber;
    ScreenContext screen;
    // The font is measured on the screen here, since no paint has supplied a device context yet.
    screen.DC().SelectObject(WindowFont);
    const TextMetrics metrics = screen.DC().GetTextMetrics();
    FontCharWidth = metrics.tmAveCharWidth;
    FontLineHeight = metrics.tmHeight;
    CreateScroller(StartUnitX, StartUnitY, StartRangeX, StartRangeY);
    WindowScroller->SetUnits(FontCharWidth, FontLineHeight);
}

CalendarWindow::~CalendarWindow()
{
    // The frame is the panel's parent and may have deleted it already; the QPointer is null then,
    // and deleting null does nothing.
    delete ShownPanel;
}

void CalendarWindow::SetupWindow()
{
    GraphicResultWindow::SetupWindow();
    setWindowTitle(tr("Kalender für %1 %2").arg(MonthGrid::MonthName(ShownMonth)).arg(ShownYear));
}

void CalendarWindow::Paint(DeviceContext &dc)
{
    // With an average character width of 27, u is 32: column 1 starts at 2·32·1 = 64 and is 64
    // pixels wide.
    const int u = FontCharWidth + UnitExtra;
    const int h = FontLineHeight;
    dc.SetBkMode(BackgroundMode::Transparent);
    dc.SelectObject(WindowFont);
    for (int column = 1; column <= 7; ++column)
        dc.DrawText(MonthGrid::WeekdayHead(column), MonthGrid::CellRect(column, 0, u, h),
                    TextFormat::Center | TextFormat::SingleLine);

    // The cell frames are drawn after the numbers, so the brush has to be hollow; a filled one
    // would paint over the day just written.
    dc.SelectObject(Brush::Hollow());
    const MonthGrid grid(ShownMonth, ShownYear, QDate::currentDate());
    // Cells count from 1 and entry 0 stays unused. A month of 31 days leaves DrawnCells at 32,
    // which is why the arrays hold MaxDays + 1 entries and DayAt stops before DrawnCells.
    DrawnCells = 1;
    for (const MonthGrid::Cell &day : grid.Cells()) {
        const QRect cell = MonthGrid::CellRect(day.Column, day.Row, u, h);
        CellDays[DrawnCells] = day.Day;
        DayCells[DrawnCells++] = cell;
        dc.SetTextColor(DayColour(day.Colour));
        dc.DrawText(QString::asprintf("%2d", day.Day), cell, TextFormat::Center | TextFormat::SingleLine);
        dc.Rectangle(cell.left(), cell.top(), cell.left() + cell.width() - 1, cell.top() + cell.height() - 1);
    }
    WindowScroller->SetRange(grid.EndColumn(), grid.EndRow());
}

int CalendarWindow::DayAt(const QPoint &documentPoint) const
{
    // The day shown in the cell, not its place in the drawing order, so that
    // a press on the 15th of October 1582 (the cell after the 4th) shows the 15th.
    for (int cell = 1; cell < DrawnCells; ++cell) {
        if (DayCells[cell].contains(documentPoint))
            return CellDays[cell];
    }
    // No day has the number 0, so it stands for a point outside the drawn cells.
    return 0;
}

void CalendarWindow::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        GraphicResultWindow::mousePressEvent(event);
        return;
    }
    // The press grabs the mouse for this window until the button is released.
    const int day = DayAt(event->position().toPoint() + WindowScroller->Origin());
    // A press outside the days does nothing; while a panel is open, another press leaves that
    // panel and the selection as they are.
    if (day == 0 || ShownPanel)
        return;
    Selected = day;
    ShowDayPanel(event->globalPosition().toPoint());
    SetStatus(tr("Auf-/Untergangszeiten gelten für %1").arg(Place.Ort));
}

void CalendarWindow::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        GraphicResultWindow::mouseReleaseEvent(event);
        return;
    }
    // This also runs when the press hit no day; CloseDayPanel then returns before it touches the
    // status line.
    CloseDayPanel();
}

void CalendarWindow::ShowDayPanel(const QPoint &mouseOnScreen)
{
    QWidget *frame = Frame();
    const ClockZone clock = ClockOf(Place);
    QString heading = DayPanelHeading(Selected, ShownMonth, ShownYear);
    if (clock.HasRegion())
        heading += QStringLiteral(" (%1)").arg(DayPanelZone(Selected, ShownMonth, ShownYear, clock, ShownLanguage()));
    // The panel sizes itself by the line breaks: the heading and five lines hold five of them and
    // make six lines, and a profile that is not flat adds three for nine. The horizon text brings
    // its own leading CR LF, so none is added before it.
    auto *panel = new DayPanel(frame, heading + QStringLiteral("\r\n")
                                          + DayPanelText(Selected, ShownMonth, ShownYear, Place, clock)
                                          + DayPanelHorizonText(Selected, ShownMonth, ShownYear, Place, Profile));
    // The test for overflow needs the frame in screen coordinates, while move() takes coordinates
    // relative to the parent; that is why the mouse position is passed in both systems.
    const QRect frameOnScreen(frame->mapToGlobal(QPoint(0, 0)), frame->size());
    panel->move(DayPanelPosition(mouseOnScreen, frame->mapFromGlobal(mouseOnScreen), panel->size(), frameOnScreen,
                                 CursorHeight));
    // A child created after its parent was shown stays hidden until show() is called.
    panel->show();
    ShownPanel = panel;
}

void CalendarWindow::CloseDayPanel()
{
    if (!ShownPanel)
        return;
    ShownPanel->hide();
    // Deleting the panel also clears the QPointer, which lets the next press open a new one.
    delete ShownPanel;
    SetStatus(QString());
}

void CalendarWindow::SetStatus(const QString &text)
{
    if (StatusLine)
        StatusLine->SetStatusText(text);
}

void CalendarWindow::Print(const QString &title)
{
    if (!PrinterObject)
        return;
    // The orientation is tested only where the printer has device settings; without them printing
    // goes ahead. A printer not set to portrait gets the message and no page.
    if (PrinterObject->HasDeviceSettings() && PrinterObject->Orientation() != QPageLayout::Portrait) {
        ShowMessage(Frame(), tr("Wählen Sie Druckerinstallation und stellen Sie Ihren Drucker auf Hochformat um."),
                    tr("      Information"), MessageButtons::Ok, MessageIcon::Information);
        return;
    }
    CalendarPrintout printout(title, ShownMonth, ShownYear);
    PrinterObject->Print(Frame(), printout);
}
