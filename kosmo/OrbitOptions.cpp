// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kosmo/OrbitOptions.h"

#include "text/StrictNumber.h"

#include <cstring>
#include <optional>

namespace {

// Recognises and stores the options for satellite orbits: flags stand alone, while the others
// bring a value that is checked before it is accepted.
constexpr double LowestMinimumAltitude = 0;
constexpr double HighestMinimumAltitude = 89;

}

bool IsOrbitFlag(const char *option)
{
    return std::strcmp(option, "--visible") == 0 || std::strcmp(option, "--ics") == 0;
}

void SetOrbitFlag(const char *option, KosmoArguments &arguments)
{
    // Whatever is not --visible sets Ics, so call this only for an option that IsOrbitFlag
    // accepts.
    if (std::strcmp(option, "--visible") == 0)
        arguments.Visible = true;
    else
        arguments.Ics = true;
}

bool ReadOrbitOption(const char *option, const char *value, KosmoArguments &arguments)
{
    if (std::strcmp(option, "--tle") == 0) {
        arguments.Tle = value;
        return !arguments.Tle.empty();
    }
    if (std::strcmp(option, "--min-alt") == 0) {
        const std::optional<double> number = StrictNumber(value);
        // Both limits are themselves allowed: 89 is taken, 89.5 is refused and leaves the earlier
        // minimum in place.
        if (!number || *number < LowestMinimumAltitude || *number > HighestMinimumAltitude)
            return false;
        arguments.MinimumAltitude = *number;
        return true;
    }
    return false;
}
