// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

// The standard magnitude of the bright satellites the program knows: the
// visual magnitude at 1000 km range and half lit (phase angle 90 degrees),
// by catalog number. The values are the rounded ones amateur visual
// observers commonly quote for these objects, good to about half a
// magnitude; the objects are the ones the pass dialog chooses at first.
std::optional<double> StandardMagnitude(int catalogNumber);
