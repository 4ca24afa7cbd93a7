// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/GraphicResultWindow.h"
#include "app/Standort.h"
#include "calendar/CalendarRequest.h"
#include "calendar/DayPanel.h"
#include "horizon/HorizonProfile.h"

#include <QPointer>

#include <array>

class StatusWindow;

// The monthly calendar window "OXKALENDERWIN": the month as a grid of days
// in weeks from Monday to Sunday, today in blue, Sundays in red. While the
// left button is held on a day, a panel shows that day's sun and moon
// times at the current location. It prints itself on one portrait page.
class CalendarWindow : public GraphicResultWindow
{
    Q_OBJECT

public:
    static constexpr int HelpContextNumber = 2505;
    static constexpr int MaxDays = 31;

    // `statusLine` may be null. Month and year come from `request`; the day
    // panel is for `place` as it is when a day is held, so `place` lives
    // longer than the window.
    CalendarWindow(QWidget *parent, const QString &title, Printer *printer, StatusWindow *statusLine,
                   const CalendarRequest &request, const Standort &place, const HorizonProfile &profile = {});
    ~CalendarWindow() override;

    void Print(const QString &title) override;

    int Month() const { return ShownMonth; }
    int Year() const { return ShownYear; }
    // Cell i (1 ..) in document coordinates in the order the last paint drew
    // them; it holds day i of the month, except after the days the calendar
    // reform of October 1582 left out.
    QRect DayCell(int cell) const { return DayCells.at(cell); }
    // Number of drawn cells plus one, 0 before the first paint.
    int CellCount() const { return DrawnCells; }
    int CharWidth() const { return FontCharWidth; }
    int LineHeight() const { return FontLineHeight; }
    // The day panel while the button is held on a day, else null.
    DayPanel *Panel() const { return ShownPanel; }
    int SelectedDay() const { return Selected; }

protected:
    void SetupWindow() override;
    void Paint(DeviceContext &dc) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int DayAt(const QPoint &documentPoint) const;
    void ShowDayPanel(const QPoint &mouseOnScreen);
    void CloseDayPanel();
    void SetStatus(const QString &text);

    StatusWindow *StatusLine;
    const Standort &Place;
    HorizonProfile Profile; // of the place when the window opened
    QPointer<DayPanel> ShownPanel;
    std::array<QRect, MaxDays + 1> DayCells{};
    std::array<int, MaxDays + 1> CellDays{}; // day of month shown in each cell
    int DrawnCells = 0;
    Font WindowFont;
    int FontCharWidth = 0;
    int FontLineHeight = 0;
    int Selected = 0;
    int ShownMonth = 0;
    int ShownYear = 0;
};
