// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kosmo/KosmoArguments.h"

// kosmo sat-update: the satellite list made anew from the element sets of
// --from at the present moment (or --date/--time in UTC), to standard
// output or over --out with the old file kept as .BAK; the summary goes to
// standard error. Exit status 0, or 1 when the sets could not be had, hold
// no element set or the list could not be written. The summary and the
// messages are in the language of the arguments.
int RunSatelliteUpdate(const KosmoArguments &arguments);
