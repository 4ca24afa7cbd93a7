// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a rise/set list of a whole year (computing the lines and filling
// the window) must stay well under 50 ms, and painting a monthly calendar
// under 5 ms:
//   build/bin/bench_calendar --benchmark_min_time=0.5
#include "calendar/CalendarWindow.h"
#include "calendar/RiseListWindow.h"

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

namespace
{

void BM_OpenYearList(benchmark::State &state)
{
    RiseListRequest request = FreshRiseListRequest(QDate(1996, 1, 13), 1.0);
    request.Count = QStringLiteral("366");
    for (auto _ : state) {
        RiseListWindow window(nullptr, QStringLiteral("Liste mit Auf-/Untergangszeiten"), nullptr, request, Standort());
        window.show();
        benchmark::DoNotOptimize(window.windowTitle());
    }
}

void BM_PaintCalendar(benchmark::State &state)
{
    const Standort place;
    CalendarWindow window(nullptr, QStringLiteral("Kalender"), nullptr, nullptr, CalendarRequest{"1", "1996"}, place);
    window.resize(560, 380);
    window.show();
    QImage target(window.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        window.render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
}

BENCHMARK(BM_OpenYearList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintCalendar)->Unit(benchmark::kMillisecond);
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
