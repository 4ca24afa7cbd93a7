// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The places of all the catalogue's stars and constellation middles for one
// moment (the moment's frame once, then one rotation a star) should stay
// well under a millisecond, since a chart's whole redraw has 2 ms; a chart
// drawn again for the same moment costs nothing. Reading the catalogue file
// at start is measured beside it:
//   build/bin/bench_starcatalogue --benchmark_min_time=0.5
#include "starcatalogue/StarCatalogueFile.h"
#include "starcatalogue/StarSky.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

const Observer Hamburg{-10.0, 53.55};

const StarCatalogue &Catalogue()
{
    static const StarCatalogueRead read = ReadStarCatalogue(ORTOLAN_SHIPPED_STARS, InterfaceLanguage::German);
    if (!read.Catalogue)
        std::abort();
    return *read.Catalogue;
}

void BM_AllStarPlacesOneMoment(benchmark::State &state)
{
    StarSky sky(Catalogue());
    double minutes = 0.0;
    for (auto _ : state) {
        sky.Compute(MomentFromLocal(1, 3, 2026, 19.0 + minutes / 60.0, 1.0), Hamburg);
        benchmark::DoNotOptimize(sky.Stars().data());
        minutes += 1.0;
    }
    state.counters["stars"] = static_cast<double>(sky.Stars().size());
}

void BM_SameMomentAgain(benchmark::State &state)
{
    StarSky sky(Catalogue());
    const PlanetMoment moment = MomentFromLocal(1, 3, 2026, 19.0, 1.0);
    for (auto _ : state) {
        sky.Compute(moment, Hamburg);
        benchmark::DoNotOptimize(sky.Stars().data());
    }
}

void BM_ReadCatalogueFile(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadStarCatalogue(ORTOLAN_SHIPPED_STARS, InterfaceLanguage::German));
}

}

BENCHMARK(BM_AllStarPlacesOneMoment)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SameMomentAgain)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_ReadCatalogueFile)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
