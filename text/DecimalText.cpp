// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/DecimalText.h"

#include "kosmolib.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

// Numbers and azimuths share one locale-independent conversion here, while hours go through the
// engine's TIME_TOA and zone offsets are put together from whole minutes.
std::string DecimalText(double value, int decimals)
{
    // With one decimal the limit is 0.05, so -0.04 becomes 0 and not "-0.0".
    if (std::fabs(value) < 0.5 * std::pow(10.0, -decimals))
        value = 0;
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    // A value too long for the buffer gives an empty text.
    return result.ec == std::errc() ? std::string(buffer, result.ptr) : std::string();
}

std::string AzimuthText(double azimuth, int decimals)
{
    // fmod keeps the sign: -30 stays -30 and becomes 330 below.
    azimuth = std::fmod(azimuth, 360.0);
    if (azimuth < 0)
        azimuth += 360;
    const std::string text = DecimalText(azimuth, decimals);
    // 359.97 with one decimal gives "360.0", so the texts are compared after rounding.
    return text == DecimalText(360, decimals) ? DecimalText(0, decimals) : text;
}

std::string HourText(double hours)
{
    char buffer[TIME_TOA_SIZE];
    return TIME_TOA(hours, buffer, 0);
}

std::string UtcOffsetText(double zone)
{
    const long minutes = std::lround(zone * 60);
    if (minutes == 0)
        return "UTC";
    const long whole = std::labs(minutes);
    // The sign comes from the minutes, since whole hours would lose it: -0.5 gives "UTC-0:30".
    std::string text = std::string("UTC") + (minutes < 0 ? '-' : '+') + std::to_string(whole / 60);
    if (whole % 60 != 0) {
        char part[8];
        std::snprintf(part, sizeof part, ":%02ld", whole % 60);
        text += part;
    }
    return text;
}
