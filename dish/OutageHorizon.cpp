// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dish/OutageHorizon.h"

#include "horizon/SunBehindProfile.h"

#include <algorithm>

namespace {

// The day with its start moved past a span behind the profile that covers
// it, and its end moved back before one that covers that; false when
// nothing of it is left.
bool TrimmedDay(SunOutageDay &day, const std::vector<HorizonSpan> &behind)
{
    for (const HorizonSpan &span : behind) {
        if (span.From <= day.Start && span.To > day.Start)
            day.Start = span.To;
        if (span.From < day.End && span.To >= day.End)
            day.End = span.From;
    }
    if (day.End <= day.Start)
        return false;
    day.Closest = std::clamp(day.Closest, day.Start, day.End);
    return true;
}

}

std::vector<SunOutageDay> OutageDaysInFrontOfProfile(const std::vector<SunOutageDay> &days,
                                                     const SunOutageRequest &request, const HorizonProfile &profile)
{
    if (profile.Flat())
        return days;
    const HorizonPlace place{request.Latitude, request.Longitude, request.Zone};
    std::vector<SunOutageDay> kept;
    for (SunOutageDay day : days) {
        const double end = day.End < day.Start ? day.End + 24 : day.End;
        const std::vector<HorizonSpan> behind =
            SunBehindProfile(place, {day.Day, day.Month, day.Year}, day.Start, end, profile);
        if (TrimmedDay(day, behind))
            kept.push_back(day);
    }
    return kept;
}
