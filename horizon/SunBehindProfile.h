// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "horizon/HorizonPlace.h"
#include "horizon/HorizonProfile.h"

#include <vector>

// A stretch of time, local hours from the midnight that starts the date.
struct HorizonSpan
{
    double From = 0;
    double To = 0;
};

// The stretches of the time from `from` to `to` (local hours from the
// midnight that starts `date`, 0 <= from <= to <= 48, so that a pass over
// midnight ends beyond 24) in which the sun stands behind the profile
// (SunBehind), in time order, their borders to a second. A sun outage
// drops these minutes: wholly covered, the outage is gone; partly, it
// starts or ends at a border. Samples the engine's SUN family every
// minute (its place, zone, date and time are set anew; not reentrant);
// a gap in the profile the sun crosses within a minute may be missed.
std::vector<HorizonSpan> SunBehindProfile(const HorizonPlace &place, const HorizonDate &date, double from,
                                          double to, const HorizonProfile &profile);
