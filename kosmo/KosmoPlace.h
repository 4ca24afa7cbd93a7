// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kosmo/KosmoArguments.h"

#include <string>

// The place and the clock a command computes for, from --place (a name of
// the location list STAEDTE.DAT, looked for in the current folder, then in
// the program's data folder `dataFolder`: its latitude, longitude and
// zone, and the region nearest to it with that standard zone), --lat and
// --lon, and --tz. --lat, --lon, --zone and --tz given beside --place win
// over the list's. With a region, Zone becomes the region's offset at the
// local moment of --date and --time. False with a message on standard
// error, in the arguments' language, for a command that needs a place and
// has none, a name the list does not hold or a region the time-zone
// database does not know.
bool ResolvePlace(KosmoArguments &arguments, const std::string &dataFolder);
