// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StandortClock.h"

// Picks a location's clock, region before fixed offset, and lets FollowRegion copy that clock's
// values for one moment back into the location.
ClockZone ClockOf(const Standort &standort)
{
    if (const std::optional<ClockZone> region = ClockZone::Region(standort.Zeitzonenregion))
        return *region;
    return ClockZone::Fixed(standort.Zeitzone, standort.Sommerzeit != 0);
}

void FollowRegion(Standort &standort, const QDateTime &utc)
{
    const ClockZone clock = ClockOf(standort);
    // A fixed clock was built from these same fields.
    if (!clock.HasRegion())
        return;
    standort.Zeitzone = clock.OffsetHours(utc);
    standort.Sommerzeit = clock.IsSummerTime(utc) ? 1 : 0;
}
