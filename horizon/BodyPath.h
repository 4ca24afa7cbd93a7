// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "horizon/BodyClearing.h"
#include "horizon/HorizonPlace.h"

// The path of the sun or the moon over one local day, as the engine's SUN
// or MOON family computes it. Every read sets the family's place, zone,
// date and time anew, so other users of the family in between do no harm;
// like the engine, not reentrant.
class BodyPath
{
public:
    // Where the body stands: azimuth from north through east, 0..360, and
    // the altitude of its centre in degrees (the sun's geometric, the
    // moon's geocentric), both as the engine gives them.
    struct Direction
    {
        double Azimuth = 0;
        double Elevation = 0;
    };

    // The day's crossings of the engine's own threshold (-50' for the sun,
    // +8' for the moon), as the rise/set list shows them: local hours, and
    // whether the scan found each; or the body above or below it all day.
    struct Plain
    {
        bool AboveAllDay = false;
        bool BelowAllDay = false;
        bool RiseFound = false;
        bool SetFound = false;
        double Rise = 0;
        double Set = 0;
    };

    BodyPath(HorizonBody body, const HorizonPlace &place, const HorizonDate &date);

    HorizonBody Body() const { return Which; }
    // `hours` from the date's local midnight, 0..48 (beyond 24 the next
    // day).
    Direction At(double hours) const;
    Plain PlainDay() const;

private:
    void SetMoment(double hours) const;

    HorizonBody Which;
    HorizonPlace Place;
    HorizonDate Date;
};
