// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "horizon/HorizonProfile.h"

#include <optional>
#include <string>
#include <string_view>

// A horizon profile as a text file: one point a line, azimuth and altitude
// in degrees separated by blanks or tabs ("azimuth altitude", the format
// other planetarium programs read and write for a horizon), or by a
// semicolon or a comma as a spreadsheet saves them (after a semicolon a
// decimal comma counts as a point); lines starting with "#" and empty lines
// are comments; a first line of words (a spreadsheet's heading) is skipped.
// The azimuths rise from line to line from 0 to below 360; a last point at
// 360 closes the round and is the point at 0.
enum class HorizonTextError {
    None,
    NotANumber,      // a line that is not two numbers
    OutOfRange,      // azimuth outside 0..360 or altitude outside -90..90
    NotSorted,       // an azimuth smaller than the one before
    ThreeOnOneAzimuth,
    TooManyPoints,   // more than HorizonProfile::MaximumPoints
};

struct HorizonTextResult
{
    std::optional<HorizonProfile> Profile;
    HorizonTextError Error = HorizonTextError::None;
    int Line = 0; // the line (from 1) that was refused
};

HorizonTextResult ReadHorizonText(std::string_view text);

// The profile as such a file: a comment line, then "azimuth altitude" lines
// with a decimal point; reading it again gives the same points.
std::string HorizonTextOf(const HorizonProfile &profile);
