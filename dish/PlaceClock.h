// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// The clock of a place by a time-zone region, as the dish computations
// show their times: the offset east of UTC in seconds at a moment given in
// seconds since 1970-01-01 00:00 UTC, and the region's name. Without an
// offset the times are in the request's fixed zone.
struct PlaceClock
{
    std::function<int(std::int64_t)> OffsetAt;
    std::string Region;

    bool Follows() const { return static_cast<bool>(OffsetAt); }
};
