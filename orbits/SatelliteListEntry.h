// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

// What a line of the satellite list file says, the line in UTF-8: the
// satellite's name is the text before the line's last TAB (so a name may
// hold a TAB of its own), its orbital longitude the text after it, in
// degrees west positive: blanks, then a StrictNumber up to the end of the
// line. Every reader of a list line goes through here.
struct SatelliteListEntry
{
    std::string Name;
    double Longitude = 0;

    // Nothing for a line without a TAB, or whose text after its last TAB
    // is no such number (a decimal comma, a trailing blank or CR).
    static std::optional<SatelliteListEntry> Read(std::string_view line);
};
