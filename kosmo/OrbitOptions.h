// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kosmo/KosmoArguments.h"

// The options of passes and track: --tle FILE, --min-alt DEG and the flags
// --visible and --ics.
bool IsOrbitFlag(const char *option);
void SetOrbitFlag(const char *option, KosmoArguments &arguments);
// False for an option that is none of them or a value out of its range.
bool ReadOrbitOption(const char *option, const char *value, KosmoArguments &arguments);
