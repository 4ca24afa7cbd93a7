// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Standort.h"
#include "clock/ClockZone.h"

#include <QDateTime>

// The clock of a location: its region's, or, with none (or one the
// time-zone database does not know), the fixed offset Zeitzone with the
// user's summer-time hour.
ClockZone ClockOf(const Standort &standort);

// With a region, Zeitzone and Sommerzeit become the region's offset and
// summer time at the moment `utc`, so that what reads them alone computes
// for the clock of that moment; with none they stay as they are.
void FollowRegion(Standort &standort, const QDateTime &utc);
