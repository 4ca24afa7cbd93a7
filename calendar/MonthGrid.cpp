// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/MonthGrid.h"

#include "kosmolib.h"

#include <QStringList>

namespace {

// A month never has more days than this; it also bounds the walk should the
// engine ever fail to reach the 1st of the next month.
constexpr int MaxDaysInMonth = 31;

int ColumnOf(int weekday)
{
    return weekday == 0 ? 7 : weekday;
}

bool IsToday(const QDate &today)
{
    return CAL_GET_YEAR() == today.year() && CAL_GET_MONTH() == today.month()
        && CAL_GET_DAY() == today.day();
}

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
    do {
        column = ColumnOf(CAL_GET_WEEKDAY());
        do {
            DayCells.append(Cell{CAL_GET_DAY(), column, row, ColourOfCurrentDay(today)});
            CAL_INC();
            ++column;
        } while (CAL_GET_WEEKDAY() != 1 && CAL_GET_DAY() != 1 && DayCells.size() < MaxDaysInMonth);
        ++row;
    } while (CAL_GET_DAY() != 1 && DayCells.size() < MaxDaysInMonth);
    LastColumn = column;
    LastRow = row;
}

QRect MonthGrid::CellRect(int column, int row, int unit, int lineHeight)
{
    return QRect(2 * unit * column, lineHeight * row, 2 * unit, lineHeight);
}

QString MonthGrid::WeekdayHead(int column)
{
    static const QStringList heads{"MO", "DI", "MI", "DO", "FR", "SA", "SO"};
    return heads.value(column - 1);
}

QString MonthGrid::MonthName(int month)
{
    static const QStringList names{
        QStringLiteral("Jänner"), QStringLiteral("Februar"), QStringLiteral("März"),
        QStringLiteral("April"), QStringLiteral("Mai"), QStringLiteral("Juni"),
        QStringLiteral("Juli"), QStringLiteral("August"), QStringLiteral("September"),
        QStringLiteral("Oktober"), QStringLiteral("November"), QStringLiteral("Dezember")};
    return names.value(month - 1);
}
