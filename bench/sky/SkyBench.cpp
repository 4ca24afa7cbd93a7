// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One tick of the real-time sky window (setters, Calculate and a full
// repaint of its 620 x 380 pixels) should stay under 1 ms, with the
// planets drawn as well, and one paint of a sky window under 2 ms; with
// the star map one drawing of a 600 x 600 chart (about 2500 stars above the
// horizon, figures, names, compass points) under 2 ms, and the star
// map's places for a new moment (what the real-time window computes each
// tick) well below that:
//   build/bin/bench_sky --benchmark_min_time=0.5
#include "app/Standort.h"
#include "sky/RealTimeSkyWindow.h"
#include "sky/SkyWindow.h"
#include "starcatalogue/StarCatalogueFile.h"
#include "testsupport/ChartPicture.h"

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

namespace
{

// East longitudes are negative in these records, so Vienna at 16.37 degrees east is stored as
// -16.37.
Standort Wien()
{
    Standort wien;
    wien.Laenge = -16.37;
    wien.Breite = 48.2;
    wien.Zeitzone = 1.0;
    wien.Ort = QStringLiteral("Wien");
    return wien;
}

// Times one tick as Refresh() followed by a full render into an image. Window, size and image are
// set up before the loop, so their cost stays out of the figure.
void BM_RealTimeRefresh(benchmark::State &state)
{
    const Standort wien = Wien();
    RealTimeSkyWindow window(nullptr, QStringLiteral("Himmel laufend anzeigen"), nullptr, wien);
    window.resize(RealTimeSkyWindow::InitialSize);
    window.show();
    // The image takes its size from the window, so the resize has to come first.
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

// Repeats only the paint on an unchanged request. The cost of building the window falls outside
// the loop.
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

const StarCatalogue &ShippedStars()
{
    static const StarCatalogue catalogue =
        std::move(*ReadStarCatalogue(ORTOLAN_SOURCE_DIR "/data/STERNE.DAT", InterfaceLanguage::German).Catalogue);
    return catalogue;
}

// A chart of the night sky over Hamburg with the star map and the planets.
struct StarMapChart : SkyChart
{
    StarMapChart()
    {
        SetPlaceAndMoment(-10.0, 53.55, 1.0, ChartMoment{21.0, 15, 1, 2026});
        Calculate();
        SetLayers({.Planets = true, .StarMap = true, .Stars = &ShippedStars()});
    }
};

void BM_DrawStarMap600(benchmark::State &state)
{
    StarMapChart chart;
    QImage image(600, 600, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        DeviceContext dc(painter, DeviceInfo::ForDisplay(image));
        chart.Draw(dc, 300, 300, 284);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_StarMapPlacesOfANewMoment(benchmark::State &state)
{
    StarMapChart chart;
    double hour = 21.0;
    for (auto _ : state) {
        hour += 1.0 / 120.0;
        chart.SetPlaceAndMoment(-10.0, 53.55, 1.0, ChartMoment{hour, 15, 1, 2026});
        chart.Calculate();
        benchmark::DoNotOptimize(chart.StarMap().Place(0));
    }
}

BENCHMARK(BM_DrawStarMap600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StarMapPlacesOfANewMoment)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RealTimeRefresh)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RealTimeRefreshWithPlanets)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintSkyWindow)->Unit(benchmark::kMillisecond);
}

int main(int argc, char **argv)
{
    // QApplication reads this variable in its constructor, so it must be set earlier. A platform
    // already chosen in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // QApplication has already taken its own options out of argv, and the benchmark library now
    // takes its flags from what is left.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
