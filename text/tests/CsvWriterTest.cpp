// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/CsvWriter.h"

#include <gtest/gtest.h>

// Compares the writer's output character by character, first for single cells, then for whole
// rows, then for the separator of each language. The cell table pairs inputs that look alike but
// are treated differently, such as "-1.2.3" and "-19.2", so a change to the number, date or
// quoting rules shows up in a named case. The row tests go through AddRow and read the collected
// text at the end, which also covers line endings and the order of rows.
TEST(CsvWriter, QuotesOnlyWhereACellNeedsIt)
{
    const struct
    {
        const char *Name;
        const char *Text;
        const char *Cell;
    } cases[] = {
        {"Name", "Astra 1KR", "Astra 1KR"},
        {"leer", "", ""},
        {"Umlaut", "Höhe (°)", "Höhe (°)"},
        {"Semikolon", "A;B", "\"A;B\""},
        {"Anführungszeichen", "sagt \"hallo\"", "\"sagt \"\"hallo\"\"\""},
        {"Zeilenwechsel", "zwei\nZeilen", "\"zwei\nZeilen\""},
        {"Wagenrücklauf", "Wagen\rRücklauf", "\"Wagen\rRücklauf\""},
        {"Leerzeichen vorn", " vorne", "\" vorne\""},
        {"Leerzeichen hinten", "hinten ", "\"hinten \""},
        {"Zahl", "12.5", "12.5"},
        {"Formel", "=1+2", "'=1+2"},
        {"Plus", "+49 40", "'+49 40"},
        {"Mondphase abnehmend", "-", "'-"},
        {"Klammeraffe", "@SUMME(A1)", "'@SUMME(A1)"},
        {"Tabulator vorn", "\tx", "'\tx"},
        {"Wagenrücklauf vorn", "\rx", "\"'\rx\""},
        {"Formel mit Semikolon", "=A1;B1", "\"'=A1;B1\""},
        {"negative Zahl", "-19.2", "-19.2"},
        {"Zahl mit Vorzeichen", "+3", "+3"},
        {"Zahl mit Komma", "-0,5", "-0,5"},
        {"Datum vor Jahr 1", "-0500-12-25", "-0500-12-25"},
        {"Datum nach 9999", "+10000-01-01", "+10000-01-01"},
        {"keine Zahl", "-1.2.3", "'-1.2.3"},
        {"kein Datum", "-0500-12-2x", "'-0500-12-2x"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        // Cell is called without a separator, so the table holds for its default, the semicolon.
        EXPECT_EQ(CsvWriter::Cell(c.Text), c.Cell);
    }
}

TEST(CsvWriter, RowsEndInCarriageReturnLineFeed)
{
    CsvWriter csv;
    csv.AddRow({"a", "b;c", ""});
    csv.AddRow({});
    csv.AddRow({"", ""});
    csv.AddRow({""});
    // The row without cells gives an empty line, two empty cells give a lone separator, and one
    // empty cell gives a pair of quotes. These three must stay distinct.
    EXPECT_EQ(csv.Text(), "a;\"b;c\";\r\n\r\n;\r\n\"\"\r\n");
}

// English files are comma-separated (RFC 4180): a comma is quoted, a
// semicolon is not; German ones keep their semicolons.
TEST(CsvWriter, TheSeparatorFollowsTheLanguage)
{
    EXPECT_EQ(CsvWriter::SeparatorFor(InterfaceLanguage::English), ',');
    EXPECT_EQ(CsvWriter::SeparatorFor(InterfaceLanguage::German), ';');
    CsvWriter csv(',');
    csv.AddRow({"Astra, 1KR", "b;c", "-19.2", "-"});
    // The apostrophe before the last cell shows that the formula guard works whatever the
    // separator is.
    EXPECT_EQ(csv.Text(), "\"Astra, 1KR\",b;c,-19.2,'-\r\n");
}
