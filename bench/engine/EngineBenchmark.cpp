// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the engine through its exports: one sun and one moon
// calculation, the sky chart's full sequence, and a 366-day rise/set list.
//   build/bin/bench_engine --benchmark_min_time=0.5
// Every iteration moves to the next day first, so that no scan finds the
// samples of the day before (the *SameDay cases show the repeat instead).
#include "kosmolib.h"

#include <benchmark/benchmark.h>

namespace {

constexpr double kLatitude = 48.2;
constexpr double kLongitude = -16.37;
constexpr double kZone = 1;

void PlaceSun()
{
    SUN_SET_LAENGE(kLongitude);
    SUN_SET_BREITE(kLatitude);
    SUN_SET_ZEITZONE(kZone);
    SUN_SET_TMJ(15, 1, 1996);
    SUN_SET_TIME(21.5);
}

void PlaceMoon()
{
    MOON_SET_LAENGE(kLongitude);
    MOON_SET_BREITE(kLatitude);
    MOON_SET_ZEITZONE(kZone);
    MOON_SET_TMJ(15, 1, 1996);
    MOON_SET_TIME(21.5);
}

void PlaceStars()
{
    STAR_SET_LAENGE(kLongitude);
    STAR_SET_BREITE(kLatitude);
    STAR_SET_ZEITZONE(kZone);
    STAR_SET_TMJ(15, 1, 1996);
    STAR_SET_TIME(21.5);
}

void SunCalculate(benchmark::State &state)
{
    PlaceSun();
    for (auto _ : state) {
        SUN_INC();
        SUN_CALCULATE(0);
        benchmark::DoNotOptimize(SUN_GET_AUFGANG());
    }
}
BENCHMARK(SunCalculate);

void SunCalculateSameDay(benchmark::State &state)
{
    PlaceSun();
    for (auto _ : state) {
        SUN_CALCULATE(0);
        benchmark::DoNotOptimize(SUN_GET_AUFGANG());
    }
}
BENCHMARK(SunCalculateSameDay);

void MoonCalculate(benchmark::State &state)
{
    PlaceMoon();
    for (auto _ : state) {
        MOON_INC();
        MOON_CALCULATE();
        benchmark::DoNotOptimize(MOON_GET_AUFGANG());
    }
}
BENCHMARK(MoonCalculate);

// What the sky chart does for one redraw: astronomical day length, then
// sun, moon and all 125 catalogue rows with their reads.
void FullSky(benchmark::State &state)
{
    PlaceSun();
    PlaceMoon();
    PlaceStars();
    for (auto _ : state) {
        SUN_INC();
        MOON_INC();
        STAR_INC();
        SUN_CALCULATE(3);
        benchmark::DoNotOptimize(SUN_GET_DAYLEN());
        benchmark::DoNotOptimize(SUN_GET_NIGHTLENL());
        SUN_CALCULATE(0);
        benchmark::DoNotOptimize(SUN_GET_AZ());
        benchmark::DoNotOptimize(SUN_GET_EL());
        benchmark::DoNotOptimize(SUN_IST_SICHTBAR());
        benchmark::DoNotOptimize(SUN_GET_AUFGANG_STR());
        benchmark::DoNotOptimize(SUN_GET_UNTERGANG_STR());
        MOON_CALCULATE();
        benchmark::DoNotOptimize(MOON_GET_AZ());
        benchmark::DoNotOptimize(MOON_GET_EL());
        benchmark::DoNotOptimize(MOON_IST_SICHTBAR());
        benchmark::DoNotOptimize(MOON_ZUNEHMEND());
        benchmark::DoNotOptimize(MOON_DAYS_TO_FULL());
        for (int16_t index = 0; index < 125; ++index) {
            STAR_SELECT(index);
            STAR_CALCULATE();
            benchmark::DoNotOptimize(STAR_GET_AZ());
            benchmark::DoNotOptimize(STAR_GET_EL());
            benchmark::DoNotOptimize(STAR_IST_SICHTBAR());
        }
    }
}
BENCHMARK(FullSky)->Unit(benchmark::kMicrosecond);

void RiseList366Days(benchmark::State &state)
{
    for (auto _ : state) {
        RISE_INIT(1);
        RISE_SET_BREITE(kLatitude);
        RISE_SET_LAENGE(kLongitude);
        RISE_SET_TIME(0);
        RISE_SET_ZEITZONE(kZone);
        RISE_SET_TMJ(1, 1, 1996);
        for (int day = 0; day < 366; ++day) {
            RISE_CALCULATE();
            benchmark::DoNotOptimize(RISE_GET_LINE());
            RISE_INC();
        }
    }
}
BENCHMARK(RiseList366Days)->Unit(benchmark::kMillisecond);

}

BENCHMARK_MAIN();
