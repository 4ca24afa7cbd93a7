// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "language/InterfaceLanguage.h"

// kosmo sat-update runs in the helper program kosmo-fetch, which alone
// loads the network libraries: every other command of kosmo starts without
// them. The helper takes kosmo's command line as it is and gives the same
// messages and exit codes.

// Replaces this process with kosmo-fetch (installed in the program's
// helper folder, in a build beside kosmo) for `argv`. Returns only when
// the helper cannot be started, with exit code 1 after a message.
int RunFetchHelper(char **argv, InterfaceLanguage language);
