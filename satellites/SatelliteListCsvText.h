// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "orbits/SatelliteListEntry.h"

#include <QByteArray>

#include <vector>

struct Standort;

// The satellite list as CSV: a header row, then one row for every line of
// the file that the list shows as a satellite (one with an Entry), with
// its name and the values the engine computes for `place`. Lines the list
// shows as two blanks have no row.
QByteArray SatelliteListCsvText(const std::vector<SatelliteListLine> &fileLines, const Standort &place);
