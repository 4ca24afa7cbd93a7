// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QStringList>

struct Standort;

// The satellite list as CSV: a header row, then one row for every line of
// the file that the list shows as a satellite (a TAB, then a number after
// its last TAB), with the name before that TAB and the values the engine
// computes for `place`. Lines the list shows as two blanks have no row.
QByteArray SatelliteListCsvText(const QStringList &fileLines, const Standort &place);
