// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "language/InterfaceLanguage.h"

#include <string>
#include <string_view>

// The engine writes its fixed words in German; the program and kosmo show
// them in the language of their texts without changing the engine. Every
// English word keeps the width of its German one, so the columns stay where
// they are; German is returned as the engine wrote it.

// A line of the rise/set list: the weekday, the full-moon letter and the
// "immer ..." columns.
std::string RiseListLine(std::string_view engineLine, InterfaceLanguage language);

// A rising or setting time: a time, " --- ", or the engine's " i.s "
// (always visible, " a.v ") and " n.s " (never visible, " n.v ").
std::string RiseSetTime(std::string_view engineText, InterfaceLanguage language);

// A date as the engine writes it with its weekday ("25.12.2026,FR").
std::string DateWithWeekday(std::string_view engineDate, InterfaceLanguage language);

// The words of the list's columns one by one, as the CSV cells give them:
// a weekday ("DO", "TH"), a moon phase mark (the full moon's "V" is "F" in
// English) and an "immer ..." column from the engine's word after "immer"
// ("sichtbar": "immer sichtbar", "always visible"). A text the engine does
// not write stays as it is.
std::string WeekdayIn(std::string_view engineWeekday, InterfaceLanguage language);
std::string PhaseMarkIn(std::string_view engineMark, InterfaceLanguage language);
// The moon phase mark of the list as a word, as the CSV gives it so that
// no cell begins with a sign: "+" "zunehmend" (waxing), "-" "abnehmend"
// (waning), "V" "Vollmond" (full moon), "N" "Neumond" (new moon).
std::string PhaseWordIn(std::string_view engineMark, InterfaceLanguage language);
std::string AlwaysTextIn(std::string_view engineWord, InterfaceLanguage language);
