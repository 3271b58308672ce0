// The main window as a user meets it: creating it with its 304 controls, each
// calculation through the window (inputs typed in, "Számolás" pressed,
// result labels written), and saving and restoring the remembered state.
// The pure number reading and formatting: bench_calc.cpp; the calculations
// on plain numbers: bench_arithmetic.cpp.
#include "benchmain.h"

#include "mainwindow/layout/WinApp.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>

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

// ---- each calculation through the window -------------------------------------

struct CalcCase {
    const char *name;
    int page;
    int filmKind;          // PopupMenu14 row on the last page
    int presses;           // the bag page's second stage takes a second press
    std::vector<std::pair<const char *, const char *>> fields;
    const char *lastResult;
};

const std::vector<CalcCase> &calcCases()
{
    static const std::vector<CalcCase> cases = {
        {"Cal0 film quantity", 0, 0, 1,
         {{"TextField1", "23"}, {"TextField2", "500"}, {"TextField3", "17,5"}, {"TextField4", "950"}},
         "StaticText212"},
        {"Cal1 stretch film data check", 1, 0, 1,
         {{"TextField5", "500"}, {"TextField6", "23"}, {"TextField7", "17,5"}, {"TextField8", "1200"},
          {"TextField9", "1500"}, {"TextField10", "17.3"}, {"TextField11", "1250"}, {"TextField12", "105"}},
         "StaticText170"},
        {"Cal2 elongation", 2, 0, 1,
         {{"TextField13", "500"}, {"TextField14", "12"}, {"TextField15", "4"}, {"TextField16", "23"},
          {"TextField17", "250"}, {"TextField18", "200"}},
         "StaticText173"},
        {"Cal3 consumption", 3, 0, 1,
         {{"TextField19", "500"}, {"TextField20", "23"}, {"TextField21", "4"}, {"TextField22", "1,5"},
          {"TextField23", "150"}, {"TextField24", "150"}, {"TextField25", "3"}, {"TextField26", "3"},
          {"TextField27", "200"}, {"TextField28", "10"}, {"TextField29", "500"}},
         "StaticText180"},
        {"Cal4 half-tube, flat and shrink film", 4, 0, 1,
         {{"TextField35", "50"}, {"TextField36", "300"}, {"TextField37", "301"}, {"TextField38", "25"},
          {"TextField39", "26"}, {"TextField40", "800"}, {"TextField41", "138"}},
         "StaticText191"},
        {"Cal5 shrink hood", 5, 0, 1,
         {{"TextField30", "100"}, {"TextField31", "600"}, {"TextField32", "1000"}, {"TextField33", "1200"},
          {"TextField34", "500"}},
         "StaticText195"},
        {"Cal6a bag quantity, both stages", 6, 0, 2,
         {{"TextField42", "50"}, {"TextField43", "300"}, {"TextField44", "200"}, {"TextField45", "100"},
          {"TextField46", "50"}, {"TextField47", "20"}, {"TextField48", "100"}},
         "StaticText204"},
        {"Cal6b shrink hood size", 6, 2, 1,
         {{"TextField42", "100"}, {"TextField43", "500"}, {"TextField44", "500"}, {"TextField45", "400"},
          {"TextField48", "100"}},
         "StaticText203"},
    };
    return cases;
}

// One iteration: every input of the page typed anew (two sets of values in
// turn, so that each one is a change that empties the results), then the
// presses; the last result label must hold a result.
static void BM_CalculateInWindow(benchmark::State &state)
{
    const CalcCase &c = calcCases().at(size_t(state.range(0)));
    state.SetLabel(c.name);
    WinApp *w = WinApp::instance();
    w->pagePanel()->setCurrentIndex(c.page);
    if (c.page == 6)
        w->list(QStringLiteral("PopupMenu14"))->setCurrentIndex(c.filmKind);
    QPushButton *button = w->button(QStringLiteral("PushButton1"));
    QLabel *last = w->label(QString::fromLatin1(c.lastResult));
    std::vector<std::pair<QLineEdit *, QString>> a, b;
    for (const auto &f : c.fields) {
        QLineEdit *field = w->field(QString::fromLatin1(f.first));
        a.emplace_back(field, QString::fromUtf8(f.second));
        b.emplace_back(field, QString::fromUtf8(f.second) + QStringLiteral("1"));
    }
    QLineEdit *width = w->field(QStringLiteral("TextField49"));
    QLineEdit *price = w->field(QStringLiteral("TextField50"));
    bool flip = false;
    for (auto _ : state) {
        for (const auto &f : flip ? b : a)
            f.first->setText(f.second);
        flip = !flip;
        button->click();
        if (c.presses == 2) {
            width->setText(QStringLiteral("800"));
            price->setText(QStringLiteral("900"));
            button->click();
        }
        if (last->text().isEmpty()) {
            state.SkipWithError("no result was written");
            break;
        }
    }
    WinApp::destroyInstance();
}
BENCHMARK(BM_CalculateInWindow)->DenseRange(0, 7)->Unit(benchmark::kMicrosecond);

// ---- the settings file ----------------------------------------------------------

// AppClose writes the 73 lines (to a new file, synced, renamed over the old
// one); AppOpen reads them back into the window through its controls.
static void BM_SettingsCloseOpen(benchmark::State &state)
{
    App *app = App::instance();
    QFile::remove(App::settingsPath());
    app->AppOpen();
    WinApp *w = WinApp::instance();
    for (int n = 1; n <= 48; ++n)
        w->field(QStringLiteral("TextField%1").arg(n))->setText(QString::number(n * 37.5, 'f', 1));
    w->list(QStringLiteral("PopupMenu3"))->setCurrentIndex(1);
    w->pagePanel()->setCurrentIndex(4);
    for (auto _ : state) {
        app->AppClose();
        app->AppOpen();
    }
    WinApp::destroyInstance();
}
BENCHMARK(BM_SettingsCloseOpen)->Unit(benchmark::kMicrosecond);

// AppOpen alone, the window in hand: a whole file with every field filled
// (0), and the same file with a line of 200 MB where the first field's text
// goes (1), of which the field takes its 32,767 characters and the rest is
// read past.
static void BM_SettingsOpenHugeLine(benchmark::State &state)
{
    App *app = App::instance();
    const QString path = App::settingsPath();
    QFile::remove(path);
    app->AppOpen();
    WinApp *w = WinApp::instance();
    for (int n = 1; n <= 50; ++n)
        w->field(QStringLiteral("TextField%1").arg(n))->setText(QString::number(n * 37.5, 'f', 1));
    app->AppClose();
    if (state.range(0) == 1) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) {
            state.SkipWithError("no settings file");
            return;
        }
        const QList<QByteArray> lines = f.readAll().split('\n');
        f.close();
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            state.SkipWithError("the settings file cannot be written");
            return;
        }
        for (int i = 0; i < 22; ++i)
            f.write(lines.at(i) + '\n');
        const QByteArray chunk(1 << 20, '7');
        for (int mb = 0; mb < 200; ++mb)
            f.write(chunk);
        for (int i = 22; i < 73; ++i)
            f.write(lines.at(i) + '\n');
    }
    state.counters["file_kB"] = double(QFile(path).size()) / 1024;
    for (auto _ : state)
        app->AppOpen();
    QFile::remove(path);
    WinApp::destroyInstance();
}
BENCHMARK(BM_SettingsOpenHugeLine)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

PRAVENTO_BENCH_MAIN()
