// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "orbits/SatelliteListEntry.h"

#include "dish/StrictNumber.h"

#include <algorithm>

std::optional<SatelliteListEntry> SatelliteListEntry::Read(std::string_view line)
{
    const std::size_t tab = line.rfind('\t');
    if (tab == std::string_view::npos)
        return std::nullopt;
    std::string_view number = line.substr(tab + 1);
    number.remove_prefix(std::min(number.find_first_not_of(' '), number.size()));
    const std::optional<double> longitude = StrictNumber(number);
    if (!longitude)
        return std::nullopt;
    return SatelliteListEntry{std::string(line.substr(0, tab)), *longitude};
}
