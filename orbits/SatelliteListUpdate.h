// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "language/InterfaceLanguage.h"
#include "orbits/ElementSet.h"
#include "orbits/SatelliteListEntry.h"

#include <string>
#include <string_view>
#include <vector>

// A satellite list (SATELLIT.DAT) made anew from element sets: the objects
// in geostationary service with their longitude at a moment, compared with
// the list they replace.

struct SatelliteListSummary
{
    int Read = 0;        // element sets read
    int Kept = 0;        // of them in geostationary service (an object given twice counts once)
    int New = 0;         // kept ones whose name the old list lacks
    int Moved = 0;       // kept ones that stand more than MovedBy from their old place
    int Gone = 0;        // names of the old list that are not kept
    int BadChecksum = 0; // element sets refused for their checksum
    int BadFormat = 0;   // lines refused for their format
};

// The summary in German or in English, one count a line (UTF-8), as the
// program and kosmo show it.
std::string SummaryText(const SatelliteListSummary &summary, InterfaceLanguage language);

struct SatelliteListUpdate
{
    static constexpr double MovedBy = 0.5; // degrees
    static constexpr std::size_t NameLength = 30;

    std::vector<SatelliteListEntry> Entries; // east to west
    SatelliteListSummary Summary;

    // The new list from `elements` at `julianDate` (UTC) against the
    // satellites the list window shows of the old one (ListedSatellites).
    // Names are compared as the new file writes them (SatelliteFileText),
    // without regard to case, so that an old " Astra" is the new "ASTRA".
    static SatelliteListUpdate Make(const ElementSetList &elements, double julianDate,
                                    const std::vector<SatelliteListEntry> &oldList);
};

// The text of a satellite file: one line per entry, "name TAB longitude"
// with two decimals, CR LF line ends, no comment lines. Names hold only
// printable ASCII (anything else becomes "?", so that the text reads the
// same in code page 1252), at most NameLength characters, and start with
// neither a blank nor "#".
std::string SatelliteFileText(const std::vector<SatelliteListEntry> &entries);
