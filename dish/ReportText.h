// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dish/SunOutage.h"
#include "language/InterfaceLanguage.h"

#include <string>
#include <vector>

// The pieces the dish reports write their values with, in UTF-8.

// West-positive degrees as "19.2° Ost" / "19.2° East".
std::string EastWestDegrees(double angle, int decimals, InterfaceLanguage language);

// A place as "16.37° Ost, 48.20° Nord".
std::string PlaceDegrees(double latitude, double longitude, InterfaceLanguage language);

// "dd.mm.yyyy".
std::string DateText(int day, int month, int year);

// The day's date as "yyyy-mm-dd".
std::string IsoDate(const SunOutageDay &day);

// "  <name> <blanks>= <value>": the "=" after `column` letters of the name
// column (a letter of two UTF-8 bytes counts once), or one blank after a
// longer name.
std::string ReportField(const std::string &name, const std::string &value, std::size_t column);

// A feed rotation as its size and sense, never a signed number with a
// word: "7.70° gegen den Uhrzeigersinn, von hinten gesehen"; "0.00°" for
// none. `angle` is positive clockwise, seen from behind the dish.
std::string FeedRotationText(double angle, InterfaceLanguage language);

// A sentence broken at blanks into lines of at most `width` letters, each
// starting with `indent`.
std::vector<std::string> WrappedLines(const std::string &text, const std::string &indent, std::size_t width);
