// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// Text of a CSV file as spreadsheets read it where the decimal comma is at
// home: UTF-8 cells separated by semicolons, one row a line ending in
// CR LF. A cell is put in double quotes (with its own quotes doubled) when
// it holds a semicolon, a quote, a line break, or a blank at either end.
class CsvWriter
{
public:
    using Row = std::vector<std::string>;

    void AddRow(const Row &cells);
    const std::string &Text() const { return Content; }

    static std::string Cell(const std::string &text);

private:
    std::string Content;
};
