// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// A number with a fixed count of decimals and a decimal point, whatever
// the process's locale says (the program runs in a German one). A value
// that rounds to zero is written without a minus sign.
std::string DecimalText(double value, int decimals);

// An azimuth from north, 0 <= azimuth < 360, with `decimals` decimals; a
// value that rounds to 360 is written as 0.
std::string AzimuthText(double azimuth, int decimals);

// A time zone (hours east of UTC) as "UTC+1", "UTC-3:30", "UTC" for 0.
std::string UtcOffsetText(double zone);

// Local hours of a day as "hh:mm", cut to the minute as TIME_TOA writes it.
std::string HourText(double hours);
