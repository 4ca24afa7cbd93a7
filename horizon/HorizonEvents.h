// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "horizon/BodyClearing.h"
#include "horizon/HorizonPlace.h"
#include "horizon/HorizonProfile.h"

#include <optional>
#include <vector>

// One moment at which the body's upper limb clears the profile (Rising)
// or sinks behind it: local hours of the date, 0 <= Time <= 24, to a
// second; the body's azimuth then (degrees from north) and the profile's
// altitude in that direction (degrees).
struct HorizonCrossing
{
    double Time = 0;
    bool Rising = false;
    double Azimuth = 0;
    double ProfileAltitude = 0;
};

// What a local day looks like against the profile.
enum class HorizonDayState {
    Crossings,    // at least one clearing or sinking that day
    ClearAllDay,  // in front of the profile all day (polar day, or a moon up all day)
    BehindAllDay, // above the plain horizon at some time but never clears the profile
    BelowAllDay,  // below the plain horizon all day (polar night), so behind the profile too
};

// The "über dem Horizont" events of a day, local hours: Clears, the first
// clearing of the first pass (the body above the profile's lowest
// clearing altitude) that begins within the day, and Sinks, the last
// sinking of the first pass that ends within it (the passes whose rising
// and setting the list shows; without such a pass the day's first clearing
// and last sinking), empty when there is none; and every crossing in time
// order (more than two where a jagged profile hides the body for a while,
// or where the moon sets after midnight and again before the next).
struct HorizonDayEvents
{
    HorizonDayState State = HorizonDayState::BelowAllDay;
    std::optional<double> Clears;
    std::optional<double> Sinks;
    std::vector<HorizonCrossing> Crossings;
};

// The day's events of the sun or the moon for a place, its local date and
// its profile: the moments the upper limb, refracted, reaches the profile's
// altitude in the body's direction (see ClearingAltitude). Where the
// profile is 0 at a crossing, the time is exactly the rise/set list's
// plain one. Crossings shorter than a minute (a notch in the profile the
// body passes within a minute) may be missed. Uses the engine's SUN or
// MOON family (not reentrant).
HorizonDayEvents HorizonEventsOf(HorizonBody body, const HorizonPlace &place, const HorizonDate &date,
                                 const HorizonProfile &profile);
