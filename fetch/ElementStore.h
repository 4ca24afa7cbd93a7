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
}
