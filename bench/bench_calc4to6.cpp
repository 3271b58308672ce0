// The film check, the shrink hood check and the bag quantity page on plain
// numbers: one press of "Számolás" minus the widgets.
#include "calc/Calc4to6.h"

#include <benchmark/benchmark.h>

using namespace calc;

// The inputs are set field by field here rather than taken from an example. filmTypeDensity(0)
// supplies the density of the first film type. The argument sets knownUnit, so the three
// registered constants time filmCheck once per known quantity. Holding the result in r before
// DoNotOptimize keeps the whole result struct in use.
static void BM_FilmCheck(benchmark::State &state)
{
    FilmCheckInput in;
    in.rho = filmTypeDensity(0);
    in.filmForm = 0;
    in.knownUnit = int(state.range(0));
    in.tn = 20;
    in.wn = 500;
    in.wm = 490;
    in.q = 1100;
    in.Gm = 11;
    in.Ce = 1000;
    in.m10 = 88;
    for (auto _ : state) {
        benchmark::DoNotOptimize(in);
        FilmCheckResult r = filmCheck(in);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_FilmCheck)->Arg(KnownNetKg)->Arg(KnownSquareMetres)->Arg(KnownMetres);

static void BM_HoodCheck(benchmark::State &state)
{
    HoodCheckInput in;
    in.rho = filmTypeDensity(0);
    in.t = 50;
    in.a = 200;
    in.b = 1200;
    in.c = 1500;
    in.G = 230;
    for (auto _ : state) {
        benchmark::DoNotOptimize(in);
        HoodCheckResult r = hoodCheck(in);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_HoodCheck);

// One set of bag figures is shared by both bag benchmarks, so their two timings differ only by the
// work of the second stage.
static BagInput bagInput()
{
    BagInput in;
    in.rho = filmTypeDensity(0);
    in.t = 50;
    in.L = 300;
    in.B = 200;
    in.H = 100;
    in.F = 50;
    in.S = 20;
    in.n = 100;
    in.U = 800;
    in.p = 900;
    return in;
}

static void BM_BagFirstStage(benchmark::State &state)
{
    BagInput in = bagInput();
    for (auto _ : state) {
        benchmark::DoNotOptimize(in);
        BagFirstStage f = bagFirstStage(in);
        benchmark::DoNotOptimize(f);
    }
}
BENCHMARK(BM_BagFirstStage);

// bagSecondStage takes the first stage's result, so the first stage runs again on every pass and
// is included in this timing. priceUnit takes the argument, 0 or 1, with one run each.
static void BM_BagBothStages(benchmark::State &state)
{
    BagInput in = bagInput();
    in.priceUnit = int(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(in);
        BagFirstStage f = bagFirstStage(in);
        BagSecondStage s = bagSecondStage(in, f);
        benchmark::DoNotOptimize(f);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_BagBothStages)->Arg(0)->Arg(1);

// These are fixed box figures with the density of film type 0. The input and the result go through
// DoNotOptimize, so hoodSize is evaluated anew on every pass.
static void BM_HoodSize(benchmark::State &state)
{
    HoodSizeInput in;
    in.rho = filmTypeDensity(0);
    in.t = 100;
    in.L = 500;
    in.B = 500;
    in.H = 400;
    in.n = 100;
    for (auto _ : state) {
        benchmark::DoNotOptimize(in);
        HoodSizeResult r = hoodSize(in);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_HoodSize);

BENCHMARK_MAIN();
