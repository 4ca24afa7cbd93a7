// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/MonthGrid.h"

#include "kosmolib.h"

#include <QCoreApplication>

namespace {

// A month never has more days than this; it also bounds the walk should the
// engine ever fail to reach the 1st of the next month.
constexpr int MaxDaysInMonth = 31;

// The engine numbers Sunday 0; moving it to 7 puts it at the end of the week, while Monday to
// Saturday keep 1 to 6.
int ColumnOf(int weekday)
{
    return weekday == 0 ? 7 : weekday;
}

// An invalid QDate reports month and day 0, so it marks no cell as today.
bool IsToday(const QDate &today)
{
    return CAL_GET_YEAR() == today.year() && CAL_GET_MONTH() == today.month()
        && CAL_GET_DAY() == today.day();
}

// Today is tested first, so a Sunday that is also today counts as Today. The result describes the
// engine's current day and must be taken before CAL_INC.
MonthGrid::DayColour ColourOfCurrentDay(const QDate &today)
{
    if (IsToday(today))
        return MonthGrid::DayColour::Today;
    if (CAL_GET_WEEKDAY() == 0)
        return MonthGrid::DayColour::Sunday;
    return MonthGrid::DayColour::Plain;
}

}

MonthGrid::MonthGrid(int month, int year, const QDate &today)
{
    CAL_SET_TMJ(1, month, year);
    int row = 1;
    int column = 1;
    // The outer loop runs once per week, the inner once per day. Both test after advancing, so the
    // starting 1st is stored before a day number of 1 can end the walk. A 31-day month starting on
    // a Wednesday fills 5 + 7 + 7 + 7 + 5 cells and ends with column 6 and row 6.
    do {
        column = ColumnOf(CAL_GET_WEEKDAY());
        do {
            DayCells.append(Cell{CAL_GET_DAY(), column, row, ColourOfCurrentDay(today)});
            CAL_INC();
            ++column;
        } while (CAL_GET_WEEKDAY() != 1 && CAL_GET_DAY() != 1 && DayCells.size() < MaxDaysInMonth);
        ++row;
    } while (CAL_GET_DAY() != 1 && DayCells.size() < MaxDaysInMonth);
    // Both values lie one past the last day's cell; a month ending on a Sunday leaves column 8.
    LastColumn = column;
    LastRow = row;
}

QRect MonthGrid::CellRect(int column, int row, int unit, int lineHeight)
{
    // With unit 10 and line height 20, column 3 in row 2 starts at (60, 40) and measures 20 by 20.
    // Since columns start at 1, one cell's width stays free on the left.
    return QRect(2 * unit * column, lineHeight * row, 2 * unit, lineHeight);
}

QString MonthGrid::WeekdayHead(int column)
{
    static const char *const heads[] = {
        QT_TRANSLATE_NOOP("MonthGrid", "MO"), QT_TRANSLATE_NOOP("MonthGrid", "DI"),
        QT_TRANSLATE_NOOP("MonthGrid", "MI"), QT_TRANSLATE_NOOP("MonthGrid", "DO"),
        QT_TRANSLATE_NOOP("MonthGrid", "FR"), QT_TRANSLATE_NOOP("MonthGrid", "SA"),
        QT_TRANSLATE_NOOP("MonthGrid", "SO")};
    if (column < 1 || column > 7)
        return QString();
    return QCoreApplication::translate("MonthGrid", heads[column - 1]);
}

QString MonthGrid::MonthName(int month)
{
    static const char *const names[] = {
        QT_TRANSLATE_NOOP("MonthGrid", "Jänner"), QT_TRANSLATE_NOOP("MonthGrid", "Februar"),
        QT_TRANSLATE_NOOP("MonthGrid", "März"), QT_TRANSLATE_NOOP("MonthGrid", "April"),
        QT_TRANSLATE_NOOP("MonthGrid", "Mai"), QT_TRANSLATE_NOOP("MonthGrid", "Juni"),
        QT_TRANSLATE_NOOP("MonthGrid", "Juli"), QT_TRANSLATE_NOOP("MonthGrid", "August"),
        QT_TRANSLATE_NOOP("MonthGrid", "September"), QT_TRANSLATE_NOOP("MonthGrid", "Oktober"),
        QT_TRANSLATE_NOOP("MonthGrid", "November"), QT_TRANSLATE_NOOP("MonthGrid", "Dezember")};
    if (month < 1 || month > 12)
        return QString();
    return QCoreApplication::translate("MonthGrid", names[month - 1]);
}
