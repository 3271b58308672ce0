// What a press of the calculate button costs besides the arithmetic (that is
// bench_arithmetic.cpp): reading the figures, formatting the results, the
// write path, and the whole road through the window.
#include "app/App.h"
#include "CalcExamples.h"
#include "calc/StretchCheck.h"
#include "calc/Number.h"
#include "mainwindow/calculations/CalcFrame.h"
#include "mainwindow/layout/PageTable.h"
#include "mainwindow/layout/WinApp.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <iterator>
#include <limits>

namespace {

const QString kTwoDecimals = QStringLiteral("-###,###,###,###.00");

// ---- numbers ----------------------------------------------------------------

// A plain number, a decimal comma with blanks and a unit, no number at all,
// an exponent beyond a double, a result pasted back, and Hungarian grouping.
const char *const kValTexts[] = {"1540.6427",    "  17,5 kg", "abc", "1e400",
                                 "2,173,456.91", "1 250,5"};

void BM_Val(benchmark::State &state)
{
    const QString text = QString::fromLatin1(kValTexts[state.range(0)]);
    state.SetLabel(kValTexts[state.range(0)]);
    for (auto _ : state)
        benchmark::DoNotOptimize(Val(text));
}
BENCHMARK(BM_Val)->DenseRange(0, int(std::size(kValTexts)) - 1);

void BM_FormatDecimals(benchmark::State &state)
{
    // Arg: decimals of the pattern, 0..6.
    QString pattern = QStringLiteral("-###,###,###,###");
    if (state.range(0) > 0)
        pattern += QLatin1Char('.') + QString(int(state.range(0)), QLatin1Char('0'));
    for (auto _ : state)
        benchmark::DoNotOptimize(Format(1234.5678, pattern));
}
BENCHMARK(BM_FormatDecimals)->DenseRange(0, 6, 2);

void BM_FormatSmall(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Format(-0.7561, kTwoDecimals));
}
BENCHMARK(BM_FormatSmall);

void BM_FormatLarge(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Format(1234567890123456.0, kTwoDecimals));
}
BENCHMARK(BM_FormatLarge);

void BM_FormatHuge(benchmark::State &state)
{
    // Every one of the 309 integer digits printed.
    for (auto _ : state)
        benchmark::DoNotOptimize(Format(std::numeric_limits<double>::max(), kTwoDecimals));
}
BENCHMARK(BM_FormatHuge);

void BM_FormatInfinity(benchmark::State &state)
{
    const double inf = std::numeric_limits<double>::infinity();
    for (auto _ : state)
        benchmark::DoNotOptimize(Format(inf, kTwoDecimals));
}
BENCHMARK(BM_FormatInfinity);

// ---- the write path ---------------------------------------------------------------

// The nine results of the data check formatted and ordered, without widgets.
void BM_StretchCheckEffects(benchmark::State &state)
{
    const auto out = calc::stretchCheck(stretchExample());
    for (auto _ : state)
        benchmark::DoNotOptimize(calcui::effectsOf(out, calcui::resultPlaces(page2Results(), 0), kTwoDecimals));
}
BENCHMARK(BM_StretchCheckEffects);

// ---- through the window -------------------------------------------------------

void pressOnPage(benchmark::State &state, int page,
                 std::initializer_list<std::pair<const char *, const char *>> fields)
{
    WinApp *w = WinApp::instance();
    w->pagePanel()->setCurrentIndex(page);
    for (const auto &f : fields)
        w->field(QString::fromLatin1(f.first))->setText(QString::fromUtf8(f.second));
    QPushButton *button = w->button(QStringLiteral("PushButton1"));
    for (auto _ : state)
        button->click();
}

void BM_WindowStretchCheck(benchmark::State &state)
{
    pressOnPage(state, 1,
                {{"TextField5", "500"}, {"TextField6", "23"}, {"TextField7", "17,5"},
                 {"TextField8", "1200"}, {"TextField9", "1500"}, {"TextField10", "17.3"},
                 {"TextField11", "1250"}, {"TextField12", "105"}});
}
BENCHMARK(BM_WindowStretchCheck);

void BM_WindowConsumption(benchmark::State &state)
{
    pressOnPage(state, 3,
                {{"TextField19", "500"}, {"TextField20", "23"}, {"TextField21", "4"},
                 {"TextField22", "1,5"}, {"TextField23", "150"}, {"TextField24", "150"},
                 {"TextField25", "3"}, {"TextField26", "3"}, {"TextField27", "200"},
                 {"TextField28", "10"}, {"TextField29", "500"}});
}
BENCHMARK(BM_WindowConsumption);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    App app(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
