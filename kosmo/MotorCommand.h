// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kosmo/KosmoArguments.h"

// kosmo motor: every satellite of the list (--list, else SATELLIT.DAT of
// the data folder) with its motor angle on a polar mount at the place,
// reachable or not within --limit (default 75 degrees), and the mount's
// error against the true direction; --csv writes CSV. Exit status 0, or 1
// when the list cannot be read (the reason on standard error).
int RunMotor(const KosmoArguments &arguments);
