// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the dish computations: the sun-outage days of a whole year for
// one satellite (the goal is well under 100 ms), and one feed rotation.
//   build/bin/bench_dish --benchmark_min_time=0.5
#include "dish/FeedRotation.h"
#include "dish/SunOutage.h"

#include <benchmark/benchmark.h>

namespace {

SunOutageRequest Vienna()
{
    SunOutageRequest request;
    request.Latitude = 48.2;
    request.Longitude = -16.37;
    request.Zone = 1;
    request.SatelliteLongitude = -19.2;
    request.Year = 2024;
    return request;
}

void SunOutageYear(benchmark::State &state)
{
    const SunOutage outage(Vienna());
    for (auto _ : state)
        benchmark::DoNotOptimize(outage.Days());
}
BENCHMARK(SunOutageYear)->Unit(benchmark::kMillisecond);

void SunOutageYearWideBeam(benchmark::State &state)
{
    SunOutageRequest request = Vienna();
    request.Dish.Diameter = 30;
    request.Dish.Frequency = 1;
    const SunOutage outage(request);
    for (auto _ : state)
        benchmark::DoNotOptimize(outage.Days());
}
BENCHMARK(SunOutageYearWideBeam)->Unit(benchmark::kMillisecond);

void FeedRotationOnce(benchmark::State &state)
{
    double satellite = -19.2;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FeedRotation(48.2, -16.37, satellite));
        satellite += 1e-9;
    }
}
BENCHMARK(FeedRotationOnce);

}

BENCHMARK_MAIN();
