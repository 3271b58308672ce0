// The eight calculations on plain numbers: the arithmetic of one press of
// "Számolás", without reading the page or writing it.
#include "CalcExamples.h"
#include "calc/BagQuantity.h"
#include "calc/FilmCheck.h"
#include "calc/HoodCheck.h"
#include "calc/HoodSize.h"

#include <benchmark/benchmark.h>

using namespace calc;

namespace {

// The input is built once, outside the loop. Passing it to DoNotOptimize on each pass makes the
// compiler treat it as possibly changed, so filmQuantity cannot be folded to a constant or hoisted
// out of the loop. Passing the result keeps the call from being dropped. The benchmark argument
// sets in.unit, so each registered value is timed as its own run.
void BM_FilmQuantity(benchmark::State &state)
{
    FilmQuantityInput in;
    in.rho = 0.92;
    in.t = 23;
    in.w = 500;
    in.q = 100;
    in.p = 500;
    in.unit = int(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(in);
        benchmark::DoNotOptimize(filmQuantity(in));
    }
}
BENCHMARK(BM_FilmQuantity)->Arg(0)->Arg(1)->Arg(2);

void BM_StretchCheck(benchmark::State &state)
{
    // Every benchmark below uses the same pattern: a prepared example input, and both the input
    // and the result passed through DoNotOptimize on every pass.
    StretchCheckInput in = stretchExample();
    for (auto _ : state) {
        benchmark::DoNotOptimize(in);
        benchmark::DoNotOptimize(stretchCheck(in));
    }
}
BENCHMARK(BM_StretchCheck);

void BM_Elongation(benchmark::State &state)
{
    ElongationInput in = elongationExample(150);
    for (auto _ : state) {
        benchmark::DoNotOptimize(in);
        benchmark::DoNotOptimize(elongation(in));
    }
}
BENCHMARK(BM_Elongation);

void BM_Consumption(benchmark::State &state)
{
    ConsumptionInput in = consumptionExample();
    for (auto _ : state) {
        benchmark::DoNotOptimize(in);
        benchmark::DoNotOptimize(consumption(in));
    }
}
BENCHMARK(BM_Consumption);

void BM_FilmCheck(benchmark::State &state)
{
    // The argument becomes the first argument of filmCheckExample, so each known-quantity constant
    // registered below is timed as a separate run with the same 1100.
    FilmCheckInput in = filmCheckExample(int(state.range(0)), 1100);
    for (auto _ : state) {
        benchmark::DoNotOptimize(in);
        benchmark::DoNotOptimize(filmCheck(in));
    }
}
BENCHMARK(BM_FilmCheck)->Arg(KnownNetKg)->Arg(KnownSquareMetres)->Arg(KnownMetres);

void BM_HoodCheck(benchmark::State &state)
{
    HoodCheckInput in = hoodCheckExample();
    for (auto _ : state) {
        benchmark::DoNotOptimize(in);
        benchmark::DoNotOptimize(hoodCheck(in));
    }
}
BENCHMARK(BM_HoodCheck);

void BM_BagFirstStage(benchmark::State &state)
{
    BagInput in = bagExample();
    for (auto _ : state) {
        benchmark::DoNotOptimize(in);
        benchmark::DoNotOptimize(bagQuantity(in));
    }
}
BENCHMARK(BM_BagFirstStage);

// These are the same figures as BM_BagFirstStage, except that secondStage is switched on. The gap
// between the two timings is therefore the cost of the second stage. priceUnit takes the argument,
// 0 or 1, with one run each.
void BM_BagBothStages(benchmark::State &state)
{
    BagInput in = bagExample();
    in.secondStage = true;
    in.priceUnit = int(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(in);
        benchmark::DoNotOptimize(bagQuantity(in));
    }
}
BENCHMARK(BM_BagBothStages)->Arg(0)->Arg(1);

void BM_HoodSize(benchmark::State &state)
{
    HoodSizeInput in = hoodSizeExample();
    for (auto _ : state) {
        benchmark::DoNotOptimize(in);
        benchmark::DoNotOptimize(hoodSize(in));
    }
}
BENCHMARK(BM_HoodSize);

} // namespace

BENCHMARK_MAIN();
