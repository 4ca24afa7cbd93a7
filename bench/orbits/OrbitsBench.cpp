// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One propagation should stay under 2 microseconds: a low orbit by SGP4,
// a geostationary and a 12-hour orbit by SDP4 a day after epoch (the
// resonance integrated from epoch each time), and the look angles of a
// low orbit from an observer. All passes of 20 objects over 10 days should
// take under 50 milliseconds:
//   build/bin/bench_orbits --benchmark_min_time=0.5
#include "orbits/PassPrediction.h"
#include "orbits/Sgp4Propagator.h"
#include "orbits/TemeConversion.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

const MeanElements LowOrbit{2460750.5, 2.5e-4, 15.50, 0.0006, 51.64, 120.0, 80.0, 280.0};
const MeanElements Geostationary{2460750.5, 1.0e-4, 1.0027, 0.0002, 0.05, 90.0, 270.0, 10.0};
const MeanElements HalfDay{2460750.5, 1.0e-4, 2.006, 0.70, 63.4, 300.0, 270.0, 20.0};
const GeodeticPosition Wien{48.2, 16.37, 0.2};

void Propagate(benchmark::State &state, const MeanElements &elements, double minutes)
{
    const Sgp4Propagator propagator(elements);
    double t = minutes;
    for (auto _ : state) {
        benchmark::DoNotOptimize(propagator.At(t));
        t += 1e-3;
    }
}

void BM_LowOrbit(benchmark::State &state) { Propagate(state, LowOrbit, 600.0); }
void BM_GeostationaryOneDay(benchmark::State &state) { Propagate(state, Geostationary, 1440.0); }
void BM_HalfDayOneDay(benchmark::State &state) { Propagate(state, HalfDay, 1440.0); }

void BM_LowOrbitLookAngles(benchmark::State &state)
{
    const Sgp4Propagator propagator(LowOrbit);
    double t = 600.0;
    for (auto _ : state) {
        const EarthFixedState fixed = TemeToEarthFixed(propagator.At(t), LowOrbit.EpochJulianDate + t / 1440.0);
        benchmark::DoNotOptimize(LookAnglesFrom(Wien, fixed));
        t += 1e-3;
    }
}

// Twenty objects as a list of bright satellites holds them: low orbits of
// all inclinations, two in 12-hour and one in geostationary orbit.
std::vector<MeanElements> TwentyObjects()
{
    std::vector<MeanElements> objects;
    for (int i = 0; i < 17; ++i) {
        const double inclination = 30.0 + 4.5 * i;
        objects.push_back({2460750.5, 2.0e-4, 14.2 + 0.12 * i, 0.0005 + 0.0003 * i, inclination, 17.0 * i,
                           23.0 * i, 41.0 * i});
    }
    objects.push_back(HalfDay);
    objects.push_back({2460750.5, 1.0e-4, 2.006, 0.01, 55.0, 100.0, 30.0, 200.0});
    objects.push_back(Geostationary);
    return objects;
}

void BM_PassesOfTwentyObjectsOverTenDays(benchmark::State &state)
{
    const std::vector<MeanElements> objects = TwentyObjects();
    PassSearch search;
    search.Latitude = 48.2;
    search.WestLongitude = -16.37;
    search.StartJulianDate = 2460752.0;
    search.Days = 10;
    search.StandardMagnitude = -1.8;
    std::size_t passes = 0;
    for (auto _ : state) {
        passes = 0;
        for (const MeanElements &elements : objects)
            passes += PredictPasses(elements, search).Passes.size();
        benchmark::DoNotOptimize(passes);
    }
    state.counters["passes"] = double(passes);
}

}

BENCHMARK(BM_PassesOfTwentyObjectsOverTenDays)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LowOrbit)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GeostationaryOneDay)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HalfDayOneDay)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LowOrbitLookAngles)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
