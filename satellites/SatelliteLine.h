// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "orbits/SatelliteListEntry.h"

#include <QString>

#include <optional>

struct Standort;

// One line of the satellite list window for what a line of the satellite
// file says (SatelliteListLine::Entry), computed by the engine for `place`:
//   "  " name (padded to 24 characters in all, never cut)
//   position "%7.1f°" and " Ost " (east) or " West", " | ", then either
//   direction "%6.2f°" with " Ost "/" West" from south, "  ", elevation
//   "%5.2f°  ", distance "%7.2f km", or "   Satellit ist nicht sichtbar".
// A line that names no satellite (no TAB, or no number after its last
// TAB) gives two blanks. The result has at most 100 characters.
QString FormatSatelliteLine(const std::optional<SatelliteListEntry> &entry, const Standort &place);

// The header of the list's columns.
QString SatelliteListHeader();
