// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "orbits/PassPrediction.h"

#include "orbits/FalsePosition.h"
#include "orbits/PassLighting.h"
#include "orbits/PassSky.h"

#include <algorithm>
#include <cmath>

namespace {

using Sample = PassSky::Sample;

constexpr double SecondsPerDay = 86400.0;
constexpr double TimeTolerance = 0.05 / SecondsPerDay;
constexpr double PeakTolerance = 0.5 / SecondsPerDay;
// A peak between fine samples that all stay below the minimum altitude is
// looked for when the highest of them is this close to it (degrees).
constexpr double PeakReach = 5.0;

PassMoment MomentOf(const Sample &sample)
{
    return {sample.JulianDate, sample.Azimuth, sample.Altitude, sample.Range};
}

// The moment between `below` and `above` (either order in time) where the
// altitude passes `limit`.
Sample Crossing(PassSky &sky, const Sample &below, const Sample &above, double limit)
{
    const auto rise = [&sky, limit](double t) { return sky.At(t).Altitude - limit; };
    const double t = FalsePosition(rise, below.JulianDate, below.Altitude - limit, above.JulianDate,
                                   above.Altitude - limit, TimeTolerance);
    return sky.At(t);
}

// The highest place between two moments (golden-section search).
Sample Peak(PassSky &sky, double from, double to)
{
    constexpr double Golden = 0.6180339887498949;
    double a = from, b = to;
    Sample c = sky.At(b - Golden * (b - a)), d = sky.At(a + Golden * (b - a));
    while (b - a > PeakTolerance) {
        if (c.Altitude > d.Altitude) {
            b = d.JulianDate, d = c;
            c = sky.At(b - Golden * (b - a));
        } else {
            a = c.JulianDate, c = d;
            d = sky.At(a + Golden * (b - a));
        }
    }
    return c.Altitude > d.Altitude ? c : d;
}

class Search
{
public:
    Search(const MeanElements &elements, const PassSearch &search)
        : Sky(elements, search), Limit(search.MinimumAltitude), First(search.StartJulianDate),
          Last(search.StartJulianDate + search.Days), Magnitude(search.StandardMagnitude)
    {
    }

    PassPrediction Run();

private:
    void Follow(const Sample &rise);
    void Add(const Sample &rise, const Sample &peak, const Sample &set);
    bool PeakBetween(const Sample &earlier, const Sample &middle, const Sample &later);

    PassSky Sky;
    double Limit, First, Last;
    std::optional<double> Magnitude;
    PassPrediction Result;
    double Resume = 0; // where the scan goes on after a pass
};

void Search::Add(const Sample &rise, const Sample &peak, const Sample &set)
{
    if (peak.Altitude < Limit || Sky.Error() != Sgp4Error::None)
        return;
    SatellitePass pass;
    pass.Start = MomentOf(rise);
    pass.Culmination = MomentOf(peak);
    pass.End = MomentOf(set);
    LightPass(Sky, Magnitude, pass);
    Result.Passes.push_back(std::move(pass));
}

// From the moment the satellite rose: the scan to where it sinks (or the
// search's end), in steps it cannot sink within, then its culmination
// between the samples around the highest one.
void Search::Follow(const Sample &rise)
{
    Sample highest = rise, last = rise;
    double beforeHighest = rise.JulianDate, afterHighest = Last;
    for (;;) {
        const double t = std::min(last.JulianDate + Sky.StepUp(last), Last);
        const Sample now = Sky.At(t);
        if (Sky.Error() != Sgp4Error::None)
            return;
        if (last.JulianDate == highest.JulianDate)
            afterHighest = t;
        if (now.Altitude < Limit) {
            const Sample set = Crossing(Sky, now, last, Limit);
            Add(rise, Peak(Sky, beforeHighest, std::min(set.JulianDate, afterHighest)), set);
            Resume = now.JulianDate;
            return;
        }
        if (now.Altitude > highest.Altitude) {
            highest = now;
            beforeHighest = last.JulianDate;
            afterHighest = Last;
        }
        last = now;
        if (t >= Last) {
            Add(rise, Peak(Sky, beforeHighest, afterHighest), last);
            Resume = Last + Sky.FineStep();
            return;
        }
    }
}

// A short pass whose every fine sample stays below the minimum altitude:
// `middle` higher than its neighbours and close below the limit.
bool Search::PeakBetween(const Sample &earlier, const Sample &middle, const Sample &later)
{
    if (middle.Altitude <= earlier.Altitude || middle.Altitude <= later.Altitude || middle.Altitude < Limit - PeakReach)
        return false;
    const Sample peak = Peak(Sky, earlier.JulianDate, later.JulianDate);
    if (peak.Altitude < Limit)
        return false;
    Add(Crossing(Sky, earlier, peak, Limit), peak, Crossing(Sky, later, peak, Limit));
    return true;
}

PassPrediction Search::Run()
{
    Resume = First;
    const Sample start = Sky.At(First);
    if (Sky.Error() == Sgp4Error::None && start.Altitude >= Limit)
        Follow(start);
    Sample earlier, before;
    bool haveBefore = false;
    int chain = 0; // fine steps in a row that led to the next sample, up to 2
    while (Sky.Error() == Sgp4Error::None && Resume < Last) {
        const Sample now = Sky.At(Resume);
        if (Sky.Error() != Sgp4Error::None)
            break;
        if (now.Altitude >= Limit) {
            Follow(haveBefore ? Crossing(Sky, before, now, Limit) : now);
            haveBefore = false;
            chain = 0;
            continue;
        }
        if (chain >= 2 && PeakBetween(earlier, before, now))
            chain = 0;
        earlier = before;
        before = now;
        haveBefore = true;
        const double step = Sky.SafeStep(now);
        chain = step <= Sky.FineStep() ? std::min(chain + 1, 2) : 0;
        Resume = now.JulianDate + step;
    }
    Result.Error = Sky.Error();
    return std::move(Result);
}

}

PassPrediction PredictPasses(const MeanElements &elements, const PassSearch &search)
{
    Search run(elements, search);
    return run.Run();
}
