// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "language/InterfaceLanguage.h"

#include <string>

// The engine writes its fixed words in German; kosmo shows them in the
// language of its output without changing the engine.

// A line of the rise/set list: the weekday, the full-moon letter and the
// "immer ..." columns, each replaced by an English text of the same width
// so that the columns stay where they are.
std::string RiseListLine(const char *engineLine, InterfaceLanguage language);

// A rising or setting of the sun or moon command: a time, " --- ", or the
// engine's " i.s " (always visible) and " n.s " (never visible).
std::string RiseSetTime(const char *engineText, InterfaceLanguage language);
