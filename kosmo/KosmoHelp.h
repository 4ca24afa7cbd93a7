// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "language/InterfaceLanguage.h"

// The one-line usage (for standard error) and the full description of
// every command (for --help), in German or English.
const char *KosmoUsage(InterfaceLanguage language);
const char *KosmoHelp(InterfaceLanguage language);
