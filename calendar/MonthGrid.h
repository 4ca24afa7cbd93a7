// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QRect>
#include <QVector>

// One month laid out in weeks from Monday (column 1) to Sunday (column 7),
// walked day by day through the engine's calendar family. Row 0 holds the
// weekday heads; the days start in row 1 (on screen) under the weekday of
// the 1st.
class MonthGrid
{
public:
    enum class DayColour { Plain, Sunday, Today };

    struct Cell
    {
        int Day;
        int Column;
        int Row;
        DayColour Colour;
    };

    // Walks the month: CAL_SET_TMJ(1, month, year), then CAL_INC until the
    // 1st of the next month. `today` decides the blue day.
    MonthGrid(int month, int year, const QDate &today);

    const QVector<Cell> &Cells() const { return DayCells; }
    // Column and row reached after the last day: the scroll range in units.
    int EndColumn() const { return LastColumn; }
    int EndRow() const { return LastRow; }

    // The cell in column c and row r for the unit width u and line height h:
    // left 2·u·c, top h·r, 2·u wide and h high.
    static QRect CellRect(int column, int row, int unit, int lineHeight);

    // "MO" .. "SO" for the columns 1 .. 7.
    static QString WeekdayHead(int column);
    // "Jänner" .. "Dezember" for the months 1 .. 12.
    static QString MonthName(int month);

private:
    QVector<Cell> DayCells;
    int LastColumn = 1;
    int LastRow = 1;
};
