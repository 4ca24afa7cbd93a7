// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "horizon/HorizonEvents.h"

#include "horizon/BodyPath.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double Minute = 1.0 / 60;
constexpr double Second = 1.0 / 3600;
// Neither the sun's nor the moon's altitude changes faster than the earth
// turns (15.04 degrees an hour) plus the moon's own motion: a body this
// far below or above every clearing altitude of the profile cannot reach
// one sooner than that distance over this rate.
constexpr double FastestDegreesPerHour = 16;
// The list's plain time replaces a crossing found this close to it.
constexpr double SameEvent = 0.1;

// The crossings of a day, and where the body's first pass above the
// lowest clearing altitude that starts or ends within the day begins or
// ends (to a sample: every crossing of that pass lies within).
struct DayScan
{
    std::vector<HorizonCrossing> Crossings;
    bool ClearAtMidnight = false;
    std::optional<double> PassStart;
    std::optional<double> PassEnd;
};

struct Sample
{
    double Time = 0;
    double Azimuth = 0;
    double Elevation = 0;
    double Margin = 0; // elevation above the clearing altitude in that direction
    bool Clear() const { return Margin > 0; }
};

class ClearingSearch
{
public:
    ClearingSearch(const BodyPath &path, const HorizonProfile &profile)
        : Path(path), Profile(profile)
    {
        double lowest = profile.Flat() ? 0 : 90;
        for (const HorizonPoint &point : profile.Points())
            lowest = std::min(lowest, point.Altitude);
        LowestClearing = ClearingAltitude(path.Body(), lowest);
        HighestClearing = ClearingAltitude(path.Body(), profile.Highest());
    }

    Sample At(double time) const
    {
        const BodyPath::Direction direction = Path.At(time);
        const double clearing = ClearingAltitude(Path.Body(), Profile.AltitudeAt(direction.Azimuth));
        return {time, direction.Azimuth, direction.Elevation, direction.Elevation - clearing};
    }

    // Time in which the body certainly crosses no clearing altitude.
    double SafeStep(const Sample &sample) const
    {
        const double distance = std::max({sample.Elevation - HighestClearing, LowestClearing - sample.Elevation, 0.0});
        return std::max(Minute, distance / FastestDegreesPerHour);
    }

    // Halves the time between two samples on either side to a second.
    HorizonCrossing Between(Sample before, Sample after) const
    {
        const bool rising = after.Clear();
        while (after.Time - before.Time > Second / 2) {
            const Sample middle = At((before.Time + after.Time) / 2);
            (middle.Clear() == rising ? after : before) = middle;
        }
        const Sample found = At((before.Time + after.Time) / 2);
        return {found.Time, rising, found.Azimuth, Profile.AltitudeAt(found.Azimuth)};
    }

    DayScan Day() const
    {
        DayScan scan;
        Sample last = At(0);
        scan.ClearAtMidnight = last.Clear();
        while (last.Time < 24) {
            const Sample next = At(std::min(24.0, last.Time + SafeStep(last)));
            if (next.Clear() != last.Clear())
                scan.Crossings.push_back(Between(last, next));
            const bool wasUp = last.Elevation > LowestClearing;
            if (!wasUp && next.Elevation > LowestClearing && !scan.PassStart)
                scan.PassStart = last.Time;
            if (wasUp && !(next.Elevation > LowestClearing) && !scan.PassEnd)
                scan.PassEnd = next.Time;
            last = next;
        }
        return scan;
    }

private:
    const BodyPath &Path;
    const HorizonProfile &Profile;
    double LowestClearing = 0;
    double HighestClearing = 0;
};

// Where the profile is 0 the clearing altitude is the engine's own
// threshold: the crossing is the list's plain rising or setting, which the
// engine interpolates between hourly samples; its time is taken so that
// both agree to the minute.
void TakePlainTimes(std::vector<HorizonCrossing> &crossings, const BodyPath &path, const HorizonProfile &profile)
{
    const auto onFlat = [&](const HorizonCrossing &c) { return c.ProfileAltitude == 0; };
    if (std::none_of(crossings.begin(), crossings.end(), onFlat))
        return;
    const BodyPath::Plain plain = path.PlainDay();
    for (HorizonCrossing &crossing : crossings) {
        const bool found = crossing.Rising ? plain.RiseFound : plain.SetFound;
        const double time = crossing.Rising ? plain.Rise : plain.Set;
        if (!onFlat(crossing) || !found || std::fabs(time - crossing.Time) > SameEvent)
            continue;
        const double azimuth = path.At(time).Azimuth;
        if (profile.AltitudeAt(azimuth) == 0) {
            crossing.Time = time;
            crossing.Azimuth = azimuth;
        }
    }
}

// The clearing of the first pass that begins in the day and the last
// sinking of the first pass that ends in it: the rising and setting of the
// same passes the list shows (a moon setting shortly after midnight and
// again before the next midnight is shown by its first setting), with a
// jagged profile's hiding and clearing in between. Without such a pass,
// the first clearing and the last sinking of the day.
std::optional<std::size_t> FirstClearing(const std::vector<HorizonCrossing> &crossings, std::optional<double> from)
{
    std::optional<std::size_t> first;
    for (std::size_t i = 0; i < crossings.size(); ++i) {
        if (!crossings[i].Rising)
            continue;
        if (!from || crossings[i].Time >= *from)
            return i;
        if (!first)
            first = i;
    }
    return first;
}

std::optional<std::size_t> LastSinking(const std::vector<HorizonCrossing> &crossings, std::optional<double> until)
{
    std::optional<std::size_t> last;
    for (std::size_t i = crossings.size(); i-- > 0;) {
        if (crossings[i].Rising)
            continue;
        if (!until || crossings[i].Time <= *until)
            return i;
        if (!last)
            last = i;
    }
    return last;
}

std::optional<double> TimeOf(const std::vector<HorizonCrossing> &crossings, std::optional<std::size_t> index)
{
    return index ? std::optional<double>(crossings[*index].Time) : std::nullopt;
}

HorizonDayState StateWithout(bool clearAtMidnight, const BodyPath &path)
{
    if (clearAtMidnight)
        return HorizonDayState::ClearAllDay;
    return path.PlainDay().BelowAllDay ? HorizonDayState::BelowAllDay : HorizonDayState::BehindAllDay;
}

}

HorizonDayEvents HorizonEventsOf(HorizonBody body, const HorizonPlace &place, const HorizonDate &date,
                                 const HorizonProfile &profile)
{
    const BodyPath path(body, place, date);
    const ClearingSearch search(path, profile);
    HorizonDayEvents events;
    const DayScan scan = search.Day();
    events.Crossings = scan.Crossings;
    if (events.Crossings.empty()) {
        events.State = StateWithout(scan.ClearAtMidnight, path);
        return events;
    }
    events.State = HorizonDayState::Crossings;
    // Chosen before the list's times replace the found ones, which may
    // move a crossing by seconds across a sample's time.
    const std::optional<std::size_t> clears = FirstClearing(events.Crossings, scan.PassStart);
    const std::optional<std::size_t> sinks = LastSinking(events.Crossings, scan.PassEnd);
    TakePlainTimes(events.Crossings, path, profile);
    events.Clears = TimeOf(events.Crossings, clears);
    events.Sinks = TimeOf(events.Crossings, sinks);
    return events;
}
