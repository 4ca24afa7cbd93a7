// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kosmo/KosmoArguments.h"

// kosmo passes: the passes of the satellites of --tle (or the one of
// --name) over the place for --days days from --date 0:00 local time, as a
// table, CSV or iCalendar. A set whose orbit cannot be followed is named on
// standard error with its reason; the others are still listed. 0 when
// done, 1 when the file gave nothing to compute.
int RunPasses(const KosmoArguments &arguments);

// kosmo track: where the satellite --name of --tle stands at --date
// --time: azimuth, elevation, range, and the point beneath it.
int RunTrack(const KosmoArguments &arguments);
