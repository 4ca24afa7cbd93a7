// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "orbits/SatelliteListEntry.h"

#include "text/StrictNumber.h"

#include <algorithm>

namespace {

// How many UTF-16 units the UTF-8 sequence led by `byte` takes (a
// continuation byte takes none).
std::size_t Utf16Units(unsigned char byte)
{
    // A character's units are counted at its lead byte, so the continuation bytes after it must
    // add nothing.
    if ((byte & 0xC0) == 0x80)
        return 0;
    // A lead byte from 0xF0 on starts a four-byte sequence, a character beyond U+FFFF, which
    // UTF-16 writes as a surrogate pair.
    return byte >= 0xF0 ? 2 : 1;
}

// The line up to `units` UTF-16 units, never cutting a character.
std::string_view Cut(std::string_view line, std::size_t units)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        count += Utf16Units(static_cast<unsigned char>(line[i]));
        // The count can only pass the limit at a lead byte, so `i` is the start of the character
        // that no longer fits. With 254 of 255 units used, a four-byte character makes 256 and is
        // left out whole.
        if (count > units)
            return line.substr(0, i);
    }
    return line;
}

// A dialog field's number: blanks anywhere removed, a decimal comma read
// as a point.
double FieldNumber(std::string_view text)
{
    std::string number;
    for (char c : text)
        if (c != ' ')
            number += c == ',' ? '.' : c;
    return StrictNumber(number).value_or(0.0);
}

}

std::optional<SatelliteListEntry> SatelliteListEntry::Read(std::string_view line)
{
    const std::size_t tab = line.rfind('\t');
    if (tab == std::string_view::npos)
        return std::nullopt;
    std::string_view number = line.substr(tab + 1);
    // For an empty or all-blank text the search gives npos; the minimum turns that into the text's
    // length, as remove_prefix must not go past the end.
    number.remove_prefix(std::min(number.find_first_not_of(' '), number.size()));
    const std::optional<double> longitude = StrictNumber(number);
    if (!longitude)
        return std::nullopt;
    return SatelliteListEntry{std::string(line.substr(0, tab)), *longitude};
}

SatelliteListEntry SatelliteListEntry::Chosen(std::string_view line)
{
    const std::size_t tab = line.find('\t');
    // The minimum keeps substr from throwing on an empty line, which then gives an empty name and
    // 0.
    if (tab == std::string_view::npos)
        return {std::string(), FieldNumber(line.substr(std::min<std::size_t>(1, line.size())))};
    return {std::string(line.substr(0, tab)), FieldNumber(line.substr(tab + 1))};
}

bool SatelliteListLine::Offered() const
{
    return !Text.empty() && Text[0] != '#' && Text[0] != ' ';
}

std::vector<SatelliteListLine> ReadSatelliteList(std::string_view text)
{
    std::vector<SatelliteListLine> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        // Without a further LF the line runs to the end of the text, and `start` then lies past
        // it, which ends the loop.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // The CR is gone before this, so it neither counts towards the length nor spoils the
        // number. The entry is read from the cut line: a TAB beyond the limit gives no entry.
        line = Cut(line, SatelliteListLine::MaxLength);
        lines.push_back({std::string(line), SatelliteListEntry::Read(line)});
    }
    return lines;
}

std::vector<SatelliteListEntry> ListedSatellites(const std::vector<SatelliteListLine> &lines)
{
    std::vector<SatelliteListEntry> entries;
    for (const SatelliteListLine &line : lines)
        if (line.Entry)
            entries.push_back(*line.Entry);
    return entries;
}
