// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "horizon/HorizonProfile.h"
#include "orbits/SatelliteListEntry.h"

#include <QStringList>

#include <vector>

struct Standort;

// The lines of the satellite list window below its header: one list line
// for every line of the file, then an empty line and the place's
// longitude, latitude and name. With a profile of the place that is not
// flat, a satellite above the plain horizon but behind the profile has
// "  verdeckt" after its line, and a last line names the profile.
namespace SatelliteListContent
{
QStringList SatelliteLines(const std::vector<SatelliteListLine> &fileLines, const Standort &place,
                           const HorizonProfile &profile = {});
QStringList PlaceLines(const Standort &place, const HorizonProfile &profile = {});
// The index of the first file line whose satellite counts as visible from
// `place`, or -1 when none does.
// Whether the satellite stands above the plain horizon (visible) but
// behind the profile.
bool SatelliteBehindProfile(const SatelliteListEntry &entry, const Standort &place, const HorizonProfile &profile);
int FirstVisibleLine(const std::vector<SatelliteListLine> &fileLines, const Standort &place);
}
