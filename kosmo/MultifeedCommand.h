// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kosmo/KosmoArguments.h"

// kosmo multifeed: the second and third --sat beside the first for a dish
// of --diameter cm with focal length --focal (default 0.6 times the
// diameter) at --frequency: the angle seen from the place, the LNB offset
// and its side, the elevation difference and the expected loss; --csv
// writes CSV.
void PrintMultifeed(const KosmoArguments &arguments);
