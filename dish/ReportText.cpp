// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dish/ReportText.h"

#include "text/DecimalText.h"
#include "text/Phrase.h"

#include <cmath>
#include <cstdio>

// Turns angles, dates and names into pieces of report text. A sign becomes a direction word beside
// the absolute value, with 0 counted as West or North. Column alignment and line wrapping both
// measure in UTF-8 letters instead of bytes, so umlauts do not shift them.
std::string EastWestDegrees(double angle, int decimals, InterfaceLanguage language)
{
    return DecimalText(std::fabs(angle), decimals)
        + (angle < 0 ? Phrase(language, "° Ost", "° East") : Phrase(language, "° West", "° West"));
}

std::string PlaceDegrees(double latitude, double longitude, InterfaceLanguage language)
{
    return EastWestDegrees(longitude, 2, language) + ", " + DecimalText(std::fabs(latitude), 2)
        + (latitude < 0 ? Phrase(language, "° Süd", "° South") : Phrase(language, "° Nord", "° North"));
}

std::string DateText(int day, int month, int year)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", day, month, year);
    return text;
}

std::string IsoDate(const SunOutageDay &day)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", day.Year, day.Month, day.Day);
    return text;
}

namespace {

std::size_t Letters(const std::string &text)
{
    std::size_t letters = 0;
    // Bytes of the form 10xxxxxx continue a letter and are skipped: "Höhe" has 5 bytes but counts
    // 4.
    for (const char c : text)
        letters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return letters;
}

}

std::string ReportField(const std::string &name, const std::string &value, std::size_t column)
{
    std::string line = "  " + name;
    const std::size_t letters = Letters(name);
    // "Höhe" in column 17 gets 13 blanks; a name of 17 letters or more gets one.
    line.append(letters < column ? column - letters : 1, ' ');
    return line + "= " + value;
}

std::string FeedRotationText(double angle, InterfaceLanguage language)
{
    std::string text = DecimalText(std::fabs(angle), 2) + "°";
    // Compares the rounded text, so 0.004 gets no sense beside a printed "0.00°".
    if (DecimalText(angle, 2) == "0.00")
        return text;
    return text + (angle > 0 ? Phrase(language, " im Uhrzeigersinn, von hinten gesehen", " clockwise, seen from behind")
                             : Phrase(language, " gegen den Uhrzeigersinn, von hinten gesehen",
                                      " anticlockwise, seen from behind"));
}

std::vector<std::string> WrappedLines(const std::string &text, const std::string &indent, std::size_t width)
{
    std::vector<std::string> lines;
    std::string line = indent;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string word = text.substr(start, end - start);
        // The width includes the indent. A word too long for any line is not split but stands
        // alone, and the first test keeps an empty line from being pushed before it.
        if (line.size() > indent.size() && Letters(line) + 1 + Letters(word) > width) {
            lines.push_back(line);
            line = indent;
        }
        line += (line.size() > indent.size() ? " " : "") + word;
        // After the last word this lies beyond the text's end, which stops the loop.
        start = end + 1;
    }
    if (line.size() > indent.size())
        lines.push_back(line);
    return lines;
}
