// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

struct Standort;

// One line of the satellite list window for one line of the satellite
// file, computed by the engine for `place`:
//   "  " name (padded to 24 characters in all, never cut)
//   position "%7.1f°" and " Ost " (east) or " West", " | ", then either
//   direction "%6.2f°" with " Ost "/" West" from south, "  ", elevation
//   "%5.2f°  ", distance "%7.2f km", or "   Satellit ist nicht sichtbar".
// A line without a TAB, or whose text after its last TAB is no number,
// gives two blanks. The result has at most 100 characters.
QString FormatSatelliteLine(const QString &fileLine, const Standort &place);

// The header of the list's columns.
QString SatelliteListHeader();
