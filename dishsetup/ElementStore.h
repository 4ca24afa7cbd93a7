// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "orbits/ElementSet.h"

#include <QString>

#include <optional>

// The element sets the program keeps beside its satellite list, in the
// user's data folder: "Bahnelemente.tle" in the two- or three-line format.
namespace ElementStore
{
inline constexpr const char *FileName = "Bahnelemente.tle";
// A store of the whole geostationary belt is a few hundred kilobytes.
constexpr qint64 MaximumSize = 16 * 1024 * 1024;

// The element set of the file `path` whose name is the satellite's as the
// satellite list writes it (without regard to case, blanks around it
// removed, cut to the list's name length); none when the file is missing,
// unreadable or holds no such set. Of two sets the one of the latest epoch.
std::optional<ElementSet> Find(const QString &path, const QString &satelliteName);
}
