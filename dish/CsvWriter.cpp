// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dish/CsvWriter.h"

namespace {

// Builds the CSV text in memory: AddRow passes each cell through Cell, which quotes only where
// needed, and appends the result to Content.
bool NeedsQuotes(const std::string &text)
{
    // front() and back() below need at least one character.
    if (text.empty())
        return false;
    return text.find_first_of(";\"\r\n") != std::string::npos || text.front() == ' ' || text.back() == ' ';
}

}

std::string CsvWriter::Cell(const std::string &text)
{
    if (!NeedsQuotes(text))
        return text;
    std::string quoted = "\"";
    for (const char c : text) {
        // a"b becomes "a""b".
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

void CsvWriter::AddRow(const Row &cells)
{
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            Content += ';';
        Content += Cell(cells[i]);
    }
    Content += "\r\n";
}
