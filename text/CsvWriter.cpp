// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/CsvWriter.h"

namespace {

// Looks at the half-open range from `from` up to but not including `to`. An empty range is no
// number, which is why "-" and "3." fail in IsNumber.
bool IsDigits(const std::string &text, std::size_t from, std::size_t to)
{
    if (from >= to || to > text.size())
        return false;
    for (std::size_t i = from; i < to; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
    }
    return true;
}

// "-19.2", "+3", "12,5".
bool IsNumber(const std::string &text)
{
    const std::size_t start = text.empty() || (text[0] != '-' && text[0] != '+') ? 0 : 1;
    const std::size_t point = text.find_first_of(".,", start);
    if (point == std::string::npos)
        return IsDigits(text, start, text.size());
    // Only the first point or comma splits the text, so a second one lands in the fraction and
    // fails there: "-1.2.3" leaves "2.3" after the split.
    return IsDigits(text, start, point) && IsDigits(text, point + 1, text.size());
}

// A date of ISO 8601, also in its expanded form: "-0500-12-25", "+10000-01-01".
bool IsDate(const std::string &text)
{
    const std::size_t start = text.empty() || (text[0] != '-' && text[0] != '+') ? 0 : 1;
    const std::size_t yearEnd = text.find('-', start);
    // In "-0500-12-25" the year ends at 5 and the size is 5 + 6 = 11. The size is compared before
    // the later positions are read, which keeps the indexing in range. Only the shape counts: a
    // month of 99 passes too.
    return yearEnd != std::string::npos && yearEnd - start >= 4 && IsDigits(text, start, yearEnd)
           && text.size() == yearEnd + 6 && text[yearEnd + 3] == '-' && IsDigits(text, yearEnd + 1, yearEnd + 3)
           && IsDigits(text, yearEnd + 4, yearEnd + 6);
}

bool MightBeTakenForAFormula(const std::string &text)
{
    if (text.empty() || std::string("=+-@\t\r").find(text.front()) == std::string::npos)
        return false;
    return !IsNumber(text) && !IsDate(text);
}

bool NeedsQuotes(const std::string &text, char separator)
{
    if (text.empty())
        return false;
    // front() and back() need a text that is not empty, hence the early return above.
    return text.find_first_of("\"\r\n") != std::string::npos || text.find(separator) != std::string::npos
           || text.front() == ' ' || text.back() == ' ';
}

}

char CsvWriter::SeparatorFor(InterfaceLanguage language)
{
    return language == InterfaceLanguage::English ? ',' : ';';
}

std::string CsvWriter::Cell(const std::string &text, char separator)
{
    // The apostrophe goes in before the quoting, so it ends up inside the quotes: "=A1;B1" becomes
    // "'=A1;B1" with the quotes around all of it.
    const std::string guarded = MightBeTakenForAFormula(text) ? "'" + text : text;
    if (!NeedsQuotes(guarded, separator))
        return guarded;
    std::string quoted = "\"";
    for (const char c : guarded) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

void CsvWriter::AddRow(const Row &cells)
{
    // Without this case the loop would write a bare CR LF, the same as for a row without cells.
    if (cells.size() == 1 && cells[0].empty()) {
        Content += "\"\"\r\n";
        return;
    }
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            Content += Separator;
        Content += Cell(cells[i], Separator);
    }
    Content += "\r\n";
}
