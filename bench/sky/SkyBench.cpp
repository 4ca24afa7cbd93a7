// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One tick of the real-time sky window (setters, Calculate and a full
// repaint of its 620 x 380 pixels) should stay under 1 ms, with the
// planets drawn as well, and one paint of a sky window under 2 ms:
//   build/bin/bench_sky --benchmark_min_time=0.5
#include "app/Standort.h"
#include "sky/RealTimeSkyWindow.h"
#include "sky/SkyWindow.h"

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

namespace
{

Standort Wien()
{
    Standort wien;
    wien.Laenge = -16.37;
    wien.Breite = 48.2;
    wien.Zeitzone = 1.0;
    wien.Ort = QStringLiteral("Wien");
    return wien;
}

void BM_RealTimeRefresh(benchmark::State &state)
{
    const Standort wien = Wien();
    RealTimeSkyWindow window(nullptr, QStringLiteral("Himmel laufend anzeigen"), nullptr, wien);
    window.resize(RealTimeSkyWindow::InitialSize);
    window.show();
    QImage target(window.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        window.Refresh();
        window.render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
}

void BM_RealTimeRefreshWithPlanets(benchmark::State &state)
{
    const Standort wien = Wien();
    RealTimeSkyWindow window(nullptr, QStringLiteral("Himmel laufend anzeigen"), nullptr, wien);
    window.SetLayers({.Planets = true});
    window.resize(RealTimeSkyWindow::InitialSize);
    window.show();
    QImage target(window.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        window.Refresh();
        window.render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
}

void BM_PaintSkyWindow(benchmark::State &state)
{
    SkyWindow window(nullptr, QStringLiteral("Himmel"), nullptr,
                     SkyRequest{-16.37, 48.2, 1.0, QStringLiteral("Wien"), 21.5, 21, 3, 2024});
    window.resize(560, 380);
    window.show();
    QImage target(window.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        window.render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
}

BENCHMARK(BM_RealTimeRefresh)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RealTimeRefreshWithPlanets)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintSkyWindow)->Unit(benchmark::kMillisecond);
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
