// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock/DishClock.h"

#include <QTimeZone>

// Wraps a region's clock as a function from UTC seconds to offset seconds; the lambda captures the
// clock by value, so the result doesn't depend on the argument's lifetime.
PlaceClock DishClockOf(const ClockZone &clock)
{
    if (!clock.HasRegion())
        return PlaceClock();
    return PlaceClock{[clock](std::int64_t utcSeconds) {
                          return clock.OffsetSeconds(QDateTime::fromSecsSinceEpoch(utcSeconds, QTimeZone::utc()));
                      },
                      clock.RegionName().toStdString()};
}
