// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "language/InterfaceLanguage.h"

#include <string>
#include <vector>

// Text of a CSV file: UTF-8 cells separated by the separator, one row a
// line ending in CR LF; numbers always with a decimal point. German files
// are separated by semicolons, as spreadsheets read them where the decimal
// comma is at home; English ones by commas (RFC 4180), as spreadsheets and
// Python's csv module read them by default. A cell is put in double quotes
// (with its own quotes doubled) when it holds the separator, a quote, a line break, or a blank at either end.
// A text cell that begins with "=", "+", "-", "@", a tab or a carriage
// return gets a leading apostrophe, so that a spreadsheet shows it and
// never takes it for a formula; numbers ("-19.2") and dates ("-0500-12-25")
// are values and stay as they are. A row of one empty cell is written as
// "" so that it stays a row and is no empty line.
class CsvWriter
{
public:
    using Row = std::vector<std::string>;

    // The separator of a CSV file in `language`.
    static char SeparatorFor(InterfaceLanguage language);

    explicit CsvWriter(char separator = ';') : Separator(separator) {}

    void AddRow(const Row &cells);
    const std::string &Text() const { return Content; }

    static std::string Cell(const std::string &text, char separator = ';');

private:
    char Separator;
    std::string Content;
};
