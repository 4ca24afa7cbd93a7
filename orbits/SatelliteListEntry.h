// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What a line of the satellite list file says, the line in UTF-8: the
// satellite's name is the text before the line's last TAB (so a name may
// hold a TAB of its own), its orbital longitude the text after it, in
// degrees west positive: blanks, then a StrictNumber up to the end of the
// line. Every reader of a list line goes through here: the list window and
// its CSV, the satellite dialogs and the list update.
struct SatelliteListEntry
{
    std::string Name;
    double Longitude = 0;

    // Nothing for a line without a TAB, or whose text after its last TAB
    // is no such number (a decimal comma, a trailing blank or CR).
    static std::optional<SatelliteListEntry> Read(std::string_view line);

    // What choosing the line in a satellite dialog gives: the name before
    // the line's first TAB (empty without a TAB) and the longitude after
    // it read like a dialog field (blanks removed, a decimal comma
    // accepted, 0 when it is no number). A line without a TAB is read from
    // its second character on, as if the TAB stood first.
    static SatelliteListEntry Chosen(std::string_view line);
};

// One line of the satellite list file as the program reads it, once.
struct SatelliteListLine
{
    // Of a longer line only this much is read (in UTF-16 units, the
    // characters of the program's texts); the rest is skipped.
    static constexpr std::size_t MaxLength = 255;

    std::string Text;                        // UTF-8, without its line end
    std::optional<SatelliteListEntry> Entry; // the satellite the list reads in it

    // Whether the satellite dialogs offer the line: not empty and starting
    // with neither "#" nor a blank (those are comment lines).
    bool Offered() const;
};

// The lines of a list file's text in UTF-8, their line ends (LF or CR LF)
// taken off; a line end after the last line starts no line of its own.
std::vector<SatelliteListLine> ReadSatelliteList(std::string_view text);

// The satellites the list reads in `lines`, in file order.
std::vector<SatelliteListEntry> ListedSatellites(const std::vector<SatelliteListLine> &lines);
