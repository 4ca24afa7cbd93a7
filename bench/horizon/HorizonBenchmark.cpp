// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the "über dem Horizont" times: a year of days for the sun and
// the moon, as the rise/set list computes them, over a flat profile, a
// wall and a jagged profile of a point every degree. The goal: a month of
// both bodies (the calendar) well under 20 ms, a year under 200 ms; the
// moon costs most, as the engine works out its phase with every position.
//   build/bin/bench_horizon --benchmark_min_time=0.5
#include "horizon/HorizonEvents.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

const HorizonPlace Vienna{48.21, -16.37, 1};

HorizonProfile Profile(int which)
{
    HorizonProfile profile;
    if (which == 1)
        profile.AddObstacle(std::tan(10 * M_PI / 180), 1, 60, 150);
    if (which == 2) {
        std::vector<HorizonPoint> points;
        for (int azimuth = 0; azimuth < 360; ++azimuth)
            points.push_back({double(azimuth), 3 + 3 * std::sin(azimuth * 0.7) + (azimuth % 7)});
        profile = HorizonProfile(points);
    }
    return profile;
}

void YearOfDays(benchmark::State &state)
{
    const HorizonProfile profile = Profile(static_cast<int>(state.range(0)));
    const HorizonBody body = state.range(1) == 0 ? HorizonBody::Sun : HorizonBody::Moon;
    for (auto _ : state) {
        for (int month = 1; month <= 12; ++month)
            for (int day = 1; day <= 30; ++day)
                benchmark::DoNotOptimize(HorizonEventsOf(body, Vienna, {day, month, 2027}, profile));
    }
}
// Profiles 0 flat, 1 wall, 2 jagged; bodies 0 sun, 1 moon.
BENCHMARK(YearOfDays)->ArgsProduct({{0, 1, 2}, {0, 1}})->Unit(benchmark::kMillisecond);

}

BENCHMARK_MAIN();
