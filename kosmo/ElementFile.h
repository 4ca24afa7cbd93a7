// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kosmo/KosmoArguments.h"
#include "orbits/ElementSet.h"

#include <optional>
#include <vector>

// The element sets passes and track work on: those of the file --tle
// (read as the element store is: a regular file of limited size), all of
// them or the one named by --name (its name without regard to case, or its
// catalog number; of several the newest). Nothing, with the reason on
// standard error, when the file cannot be read, holds no set or none of
// that name.
std::optional<std::vector<ElementSet>> ChosenElementSets(const KosmoArguments &arguments);
