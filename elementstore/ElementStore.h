// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "orbits/ElementSet.h"

#include <optional>
#include <string>

// The element sets of the last satellite list update, kept beside the list
// ("Bahnelemente.tle", three-line format) for the passes of satellites.
namespace ElementStore
{
constexpr const char *FileName = "Bahnelemente.tle";
// At most this much is read back: the whole public catalogue holds a
// quarter of it.
constexpr long long MaximumSize = 32LL * 1024 * 1024;

// The path of the store in the folder of the list file `listPath` (UTF-8).
std::string BesideList(const std::string &listPath);

// Replaces the store at `path` with `elements`' sets (every set read, in
// the order read) through the atomic writer, or leaves the old store; false
// with a message in the interface's language naming the file.
bool Keep(const ElementSetList &elements, const std::string &path, std::string &message);

// The sets of the store at `path`: nothing when it is missing, no regular
// file, larger than MaximumSize or unreadable; refused lines are counted
// as in any element file.
std::optional<ElementSetList> Read(const std::string &path);

// The element set of the store at `path` whose name is the satellite's as
// the satellite list writes it (without regard to case, blanks around it
// removed, cut to the list's name length); none when the file is missing,
// unreadable or holds no such set. Of two sets the one of the latest epoch.
std::optional<ElementSet> Find(const std::string &path, const std::string &satelliteName);
}
