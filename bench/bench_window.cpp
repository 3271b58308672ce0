// Creating the main window: layout, menu bar, every control of the seven
// pages, the left column and the bottom strip, and the window's open event.
#include "benchmain.h"

#include "mainwindow/layout/WinApp.h"

#include <QPixmap>

static void BM_CreateMainWindow(benchmark::State &state)
{
    WinApp::destroyInstance();
    int controls = 0;
    for (auto _ : state) {
        WinApp *w = WinApp::instance();
        controls = w->controlCount();
        benchmark::DoNotOptimize(w);
        state.PauseTiming();
        WinApp::destroyInstance();
        state.ResumeTiming();
    }
    state.counters["controls"] = controls;
}
BENCHMARK(BM_CreateMainWindow)->Unit(benchmark::kMillisecond);

// Creating and showing it, up to the first paint of every visible control.
static void BM_CreateAndPaintMainWindow(benchmark::State &state)
{
    WinApp::destroyInstance();
    for (auto _ : state) {
        WinApp *w = WinApp::instance();
        QPixmap shot = w->grab();
        benchmark::DoNotOptimize(shot);
        state.PauseTiming();
        WinApp::destroyInstance();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CreateAndPaintMainWindow)->Unit(benchmark::kMillisecond);

PRAVENTO_BENCH_MAIN()
