// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// All seven planets for one moment (earth, precession-nutation and the
// sidereal time once, then each planet with light time, deflection and
// aberration) should stay under 20 microseconds; the day's events of all
// seven planets (one sky frame per whole hour shared by them, each
// crossing refined on its own) and the whole planet table (the events and
// the night's verdict) are measured beside it:
//   build/bin/bench_planets --benchmark_min_time=0.5
#include "planets/PlanetDay.h"
#include "planets/PlanetSky.h"
#include "planets/PlanetTable.h"

#include <benchmark/benchmark.h>

namespace {

const Observer Wien{-16.37, 48.2};

void BM_SevenPlanetsOneMoment(benchmark::State &state)
{
    double minutes = 0.0;
    for (auto _ : state) {
        const PlanetSky sky(MomentFromLocal(1, 3, 2023, 19.0 + minutes / 60.0, 1.0), Wien);
        for (Planet planet : AllPlanets)
            benchmark::DoNotOptimize(sky.Place(planet));
        minutes += 1.0;
    }
}

void BM_DayOfAllPlanets(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(FindPlanetDays(Wien, 1, 3, 2023, 1.0));
}

void BM_PlanetTable(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ComputePlanetTable(Wien, 1, 3, 2023, 19.0, 1.0));
}

}

BENCHMARK(BM_SevenPlanetsOneMoment)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DayOfAllPlanets)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlanetTable)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
