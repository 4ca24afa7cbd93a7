// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "horizon/SunBehindProfile.h"

#include "horizon/BodyPath.h"
#include "horizon/HorizonCover.h"

#include <algorithm>

namespace {

// Samples the sun's side of the profile at steps of a minute and narrows each change by bisection.
// A span is opened with its end at `to` and shortened once the sun comes clear, so one still open
// at the end needs no closing step.
constexpr double Minute = 1.0 / 60;
constexpr double Second = 1.0 / 3600;

// Holds the profile by reference, so the profile must outlive it.
class Sun
{
public:
    Sun(const HorizonPlace &place, const HorizonDate &date, const HorizonProfile &profile)
        : Path(HorizonBody::Sun, place, date), Profile(profile)
    {
    }

    bool BehindAt(double time) const
    {
        const BodyPath::Direction direction = Path.At(time);
        return SunBehind(Profile, direction.Azimuth, direction.Elevation);
    }

    // The moment between `before` and `after` at which the state changes.
    double Change(double before, double after) const
    {
        const bool behindBefore = BehindAt(before);
        // `before` keeps the starting state and `after` the other one, so the change stays between
        // them. A minute takes seven halvings, to about 0.47 s.
        while (after - before > Second / 2) {
            const double middle = (before + after) / 2;
            (BehindAt(middle) == behindBefore ? before : after) = middle;
        }
        return (before + after) / 2;
    }

private:
    BodyPath Path;
    const HorizonProfile &Profile;
};

}

std::vector<HorizonSpan> SunBehindProfile(const HorizonPlace &place, const HorizonDate &date, double from,
                                          double to, const HorizonProfile &profile)
{
    const Sun sun(place, date, profile);
    std::vector<HorizonSpan> spans;
    double time = from;
    bool behind = sun.BehindAt(time);
    // With `from` equal to `to` this still gives one span, of zero length.
    if (behind)
        spans.push_back({from, to});
    while (time < to) {
        const double next = std::min(to, time + Minute);
        const bool nextBehind = sun.BehindAt(next);
        if (nextBehind != behind) {
            const double change = sun.Change(time, next);
            if (nextBehind)
                spans.push_back({change, to});
            else
                spans.back().To = change;
        }
        time = next;
        behind = nextBehind;
    }
    return spans;
}
