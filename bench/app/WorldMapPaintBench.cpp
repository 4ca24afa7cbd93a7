// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Painting a maximised world map must stay well inside one frame (16 ms)
// so that the rubber line follows the mouse smoothly:
//   build/bin/bench_app_worldmap --benchmark_min_time=0.5
#include "app/BitmapFile.h"
#include "app/ProgramState.h"
#include "app/WorldMapWindow.h"
#include "platform/BitmapDrawing.h"
#include "platform/DeviceContext.h"
#include "platform/StretchCache.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace
{
const QSize Maximised(1920, 1080);

// The shipped world picture, loaded once for every benchmark of the run.
ProgramState &Program()
{
    static ProgramState program;
    return program;
}

void PaintMap(benchmark::State &state, bool graticule)
{
    Program().ProgramOptions.Gradnetz = graticule ? 1 : 0;
    WorldMapWindow map(nullptr, "Karte", nullptr, nullptr, Program());
    map.resize(Maximised);
    map.show();
    QImage target(Maximised, QImage::Format_RGB32);
    for (auto _ : state) {
        map.render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
}

void BM_PaintMaximisedMap(benchmark::State &state)
{
    PaintMap(state, false);
}

void BM_PaintMaximisedMapWithGraticule(benchmark::State &state)
{
    PaintMap(state, true);
}

// The stretch itself, for a window size not seen before (what the first
// paint after a resize costs).
void BM_StretchWorldToNewSize(benchmark::State &state)
{
    QImage target(Maximised, QImage::Format_RGB32);
    StretchCache cache;
    int step = 0;
    for (auto _ : state) {
        QPainter painter(&target);
        DeviceContext dc(painter, DeviceInfo::ForDisplay(target));
        const int width = Maximised.width() - step++ % 64;
        DrawBitmapStretched(dc, 0, 0, width, Maximised.height(), Program().WorldBitmap, cache);
    }
}

BENCHMARK(BM_PaintMaximisedMap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintMaximisedMapWithGraticule)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StretchWorldToNewSize)->Unit(benchmark::kMillisecond);
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    Program().WorldBitmap = LoadBitmapFile(ORTOLAN_SOURCE_DIR "/data/WORLD.BMP");
    if (Program().WorldBitmap.isNull())
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
