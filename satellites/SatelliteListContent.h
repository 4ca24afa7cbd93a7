// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "orbits/SatelliteListEntry.h"

#include <QStringList>

#include <vector>

struct Standort;

// The lines of the satellite list window below its header: one list line
// for every line of the file, then an empty line and the place's
// longitude, latitude and name.
namespace SatelliteListContent
{
QStringList SatelliteLines(const std::vector<SatelliteListLine> &fileLines, const Standort &place);
QStringList PlaceLines(const Standort &place);
// The index of the first file line whose satellite counts as visible from
// `place`, or -1 when none does.
int FirstVisibleLine(const std::vector<SatelliteListLine> &fileLines, const Standort &place);
}
