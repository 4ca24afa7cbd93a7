// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "testsupport/QStringPrinter.h"
#include "calendar/MonthGrid.h"

#include <gtest/gtest.h>

using Colour = MonthGrid::DayColour;

// Checks the month grid: which column and row a day gets, which colour it has, how big its cell is
// and what the months and weekdays are called. Columns run from 1 for Monday to 7 for Sunday and
// weeks from row 1. September 2024 starts on a Sunday, so day 1 stands alone in row 1, days 2 to
// 29 fill rows 2 to 5, and day 30 opens row 6.
TEST(MonthGrid, WeeksRunFromMondayWithTheFirstRowUnderTheWeekdayOfTheFirst)
{
    const struct {
        const char *name;
        int month, year, firstColumn, days, lastColumn, lastRow, endColumn, endRow;
    } cases[] = {
        {"Monat beginnt am Montag", 1, 1996, 1, 31, 3, 5, 4, 6},
        {"Monat beginnt am Sonntag", 9, 2024, 7, 30, 1, 6, 2, 7},
        {"Februar in genau vier Wochen", 2, 2021, 1, 28, 7, 4, 8, 5},
        {"Schaltjahr", 2, 2024, 4, 29, 4, 5, 5, 6},
    };
    for (const auto &c : cases) {
        // The date of today lies outside all the months listed, so the colours below can only be
        // Sunday or Plain.
        const MonthGrid grid(c.month, c.year, QDate(1990, 1, 1));
        const QVector<MonthGrid::Cell> &cells = grid.Cells();
        ASSERT_EQ(cells.size(), c.days) << c.name;
        EXPECT_EQ(cells.first().Column, c.firstColumn) << c.name;
        EXPECT_EQ(cells.first().Row, 1) << c.name;
        EXPECT_EQ(cells.last().Column, c.lastColumn) << c.name;
        EXPECT_EQ(cells.last().Row, c.lastRow) << c.name;
        // One past the last day and not wrapped: a month ending on a Sunday gives 8.
        EXPECT_EQ(grid.EndColumn(), c.endColumn) << c.name;
        EXPECT_EQ(grid.EndRow(), c.endRow) << c.name;
        for (int i = 0; i < cells.size(); ++i) {
            EXPECT_EQ(cells[i].Day, i + 1) << c.name;
            if (i > 0) {
                const bool sameRow = cells[i].Row == cells[i - 1].Row;
                // A day either stands right of the one before it or starts the next row at column
                // 1.
                EXPECT_EQ(cells[i].Column, sameRow ? cells[i - 1].Column + 1 : 1) << c.name << " day " << i + 1;
                EXPECT_EQ(cells[i].Row, cells[i - 1].Row + (sameRow ? 0 : 1)) << c.name << " day " << i + 1;
            }
            EXPECT_EQ(cells[i].Colour, cells[i].Column == 7 ? Colour::Sunday : Colour::Plain) << c.name;
        }
    }
}

TEST(MonthGrid, TodayIsMarkedOnlyInItsOwnMonthAndBeatsSunday)
{
    // This first of September is itself a Sunday, so both colours would fit and Today has to win.
    // The next Sunday is the 8th, at index 7.
    const MonthGrid withToday(9, 2024, QDate(2024, 9, 1));
    EXPECT_EQ(withToday.Cells()[0].Colour, Colour::Today);
    EXPECT_EQ(withToday.Cells()[7].Colour, Colour::Sunday);
    EXPECT_EQ(withToday.Cells()[1].Colour, Colour::Plain);

    // The same day in another month, and the same day and month in another year.
    for (const QDate &elsewhere : {QDate(2024, 10, 1), QDate(2023, 9, 1)}) {
        const MonthGrid grid(9, 2024, elsewhere);
        for (const MonthGrid::Cell &cell : grid.Cells())
            EXPECT_NE(cell.Colour, Colour::Today) << cell.Day;
    }

    const MonthGrid midMonth(1, 1996, QDate(1996, 1, 17));
    for (const MonthGrid::Cell &cell : midMonth.Cells())
        EXPECT_EQ(cell.Colour == Colour::Today, cell.Day == 17) << cell.Day;
}

TEST(MonthGrid, CellsAreTwoUnitsWideAndOneLineHigh)
{
    EXPECT_EQ(MonthGrid::CellRect(1, 0, 13, 20), QRect(26, 0, 26, 20));
    // The unit is 13 wide, so a cell is 26: column 7 starts at 7 * 26 = 182 and row 6 at 6 * 20 =
    // 120.
    EXPECT_EQ(MonthGrid::CellRect(7, 6, 13, 20), QRect(182, 120, 26, 20));
}

TEST(MonthGrid, NamesAndHeads)
{
    EXPECT_EQ(MonthGrid::MonthName(1), QStringLiteral("Jänner"));
    EXPECT_EQ(MonthGrid::MonthName(3), QStringLiteral("März"));
    EXPECT_EQ(MonthGrid::MonthName(12), QStringLiteral("Dezember"));
    EXPECT_EQ(MonthGrid::WeekdayHead(1), "MO");
    EXPECT_EQ(MonthGrid::WeekdayHead(7), "SO");
}
