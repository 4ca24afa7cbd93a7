// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "clock/ClockZone.h"
#include "dish/PlaceClock.h"

// The clock the dish computations date their times by: a region's
// offsets at every moment; none for a fixed offset (they then keep the
// request's zone).
PlaceClock DishClockOf(const ClockZone &clock);
