// The calculations of the first four pages (film quantity conversion, stretch
// film data check, elongation, consumption) and the dispatcher: first on plain
// numbers, then through the real window.
#include "testmain.h"

#include "CalcExamples.h"

#include "app/Alert.h"
#include "calc/Calc0to3.h"
#include "calc/CalcCommon.h"
#include "calc/CalcFrame.h"
#include "calc/ResultPlaces0to3.h"
#include "mainwindow/layout/WinApp.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <cmath>
#include <limits>

using calc::Status;
using calc::Verdict;

namespace {
// Positive infinity is used both as an expected result and, negated, as a verdict input.
const double kInf = std::numeric_limits<double>::infinity();
// Short names for the two verdicts the calculations give.
constexpr Verdict G = Verdict::Green;
constexpr Verdict R = Verdict::Red;

// Figures quoted to a few decimals are met when the value rounds to them.
bool near(double actual, double expected, double tolerance)
{
    // NaN never compares equal, not even to itself, so an expected NaN is met only by an actual
    // NaN.
    if (std::isnan(expected))
        return std::isnan(actual);
    // inf minus inf is NaN and would fail the tolerance test, so infinities must match exactly,
    // sign included.
    if (std::isinf(expected))
        return actual == expected;
    // The tolerance is absolute. Callers pass either a fixed figure or a multiple of the expected
    // value's magnitude.
    return std::fabs(actual - expected) <= tolerance;
}

// Each argument is evaluated once. A failure prints the actual expression's text and both values
// to 17 significant digits, which is enough to tell any two doubles apart. The do/while(0) makes
// the macro one statement, and QFAIL ends the calling test function.
#define COMPARE_NEAR(actual, expected, tolerance)                                                  \
    do {                                                                                           \
        const double a_ = (actual), e_ = (expected);                                               \
        if (!near(a_, e_, (tolerance)))                                                            \
            QFAIL(qPrintable(QStringLiteral("%1: %2, expected %3")                                 \
                                 .arg(QLatin1String(#actual))                                      \
                                 .arg(a_, 0, 'g', 17)                                              \
                                 .arg(e_, 0, 'g', 17)));                                           \
    } while (0)

// The film base for the quantity tests: density 0.92, thickness 23, width 500, form factor f
// defaulting to 1, and the unit, quantity and price as given. 0.92 × 23 × 500 = 10580 is the
// product behind most of the expected figures below.
calc::FilmQuantityInput pe23x500(int unit, double q, double p, double f = 1)
{
    calc::FilmQuantityInput in;
    in.rho = 0.92;
    in.t = 23;
    in.w = 500;
    in.f = f;
    in.q = q;
    in.p = p;
    in.unit = unit;
    return in;
}


// Figures chosen so that every step is exact in binary: thickness 20 µm,
// nominal and measured net weight 100 kg, both lengths 500 m, no deviation.
calc::StretchCheckInput stretchExact()
{
    // The threshold rows each change one or two fields of this base, so that a deviation of
    // exactly 5 or 2 percent comes out exact.
    calc::StretchCheckInput in;
    in.rho = 1000;
    in.w = 10;
    in.tN = 20;
    in.W10 = 2000;
    in.GI = 101;
    in.CN = 1000;
    in.GM = 101;
    in.CM = 1000;
    in.LN = 500;
    return in;
}


} // namespace

// QTest columns need these structs registered as metatypes; QFETCH then copies them out of the
// row.
Q_DECLARE_METATYPE(calc::StretchCheckInput)
Q_DECLARE_METATYPE(calc::ConsumptionInput)
Q_DECLARE_METATYPE(calc::ElongationInput)

class TestCalc0to3 : public QObject
{
    Q_OBJECT

    WinApp *w = nullptr;
    // Incremented by the beep hook set in init. A refused run must beep exactly once; a run that
    // completes must not beep.
    int beeps = 0;

    // Field names are Latin-1 literals; the text goes into the line edit unchanged, and the window
    // reads it only when the button is pressed.
    void set(const char *field, const QString &text) { w->field(QString::fromLatin1(field))->setText(text); }
    // Texts are read as UTF-8. Some use a decimal comma: the "m back to kg" rows show that "5,29"
    // in the window gives the same results as 5.29 in the calculation.
    void fill(std::initializer_list<std::pair<const char *, const char *>> fields)
    {
        for (const auto &f : fields)
            set(f.first, QString::fromUtf8(f.second));
    }
    // Row -1 leaves the combo box with no row selected, which the "without" tests use to show what
    // each calculation does with no choice.
    void choose(const char *list, int row) { w->list(QString::fromLatin1(list))->setCurrentIndex(row); }
    // Reads the label's current text; a missing label name stops the program, as the lookups test
    // shows.
    QString text(const QString &label) const { return w->label(label)->text(); }
    // The colour is read through WinApp::textColor, the same route the window uses, and is then
    // mapped to a letter by colours.
    QColor colour(const QString &label) const { return WinApp::textColor(w->label(label)); }
    // PushButton1 runs the calculation of whichever page is showing, as
    // dispatcherRunsTheVisiblePage checks.
    void press() { w->button(QStringLiteral("PushButton1"))->click(); }
    // Sets the stacked widget's current page; the dispatcher then picks its calculation from that
    // index.
    void showPage(int page) { w->pagePanel()->setCurrentIndex(page); }

    // Both ends are inclusive, so labels(209, 212) gives four names, StaticText209 to
    // StaticText212.
    static QStringList labels(int from, int to)
    {
        QStringList out;
        for (int n = from; n <= to; ++n)
            out << QStringLiteral("StaticText%1").arg(n);
        return out;
    }
    // Texts in the same order as the names, so a comparison also catches results written to the
    // wrong label.
    QStringList texts(const QStringList &names) const
    {
        QStringList out;
        for (const QString &n : names)
            out << text(n);
        return out;
    }
    // "G", "R" or "K" (black) per label.
    QString colours(const QStringList &names) const
    {
        // One letter per label, in order. For nine stretch labels, "GGRRRRRRR" means only the
        // first two are green.
        QString out;
        for (const QString &n : names) {
            const QColor c = colour(n);
            // Any colour other than green, red or black gives '?', so an unexpected colour fails
            // the comparison with a visible mark.
            out += c == calcui::kGreen ? QLatin1Char('G') : c == calcui::kRed ? QLatin1Char('R')
                 : c == QColor(Qt::black)                 ? QLatin1Char('K')
                                                          : QLatin1Char('?');
        }
        return out;
    }
    static QString errorText()
    {
        // The exact text a refused run must leave in StaticText34.
        return QStringLiteral("Hiba!\nA csillaggal jelölt mezők egyike sem lehet nulla!");
    }

    // Fills the page's result labels with texts of our own, presses, and
    // checks that the required-field error came and touched nothing else.
    void expectRequiredFieldError(const QStringList &results)
    {
        // A distinct text per label, so any write by the refused run, even one that moves a text
        // to another label, shows up as a change.
        for (int i = 0; i < results.size(); ++i)
            w->label(results[i])->setText(QStringLiteral("earlier %1").arg(i));
        const QStringList textsBefore = texts(results);
        const QString coloursBefore = colours(results);
        // Cleared first, so finding the error text afterwards proves this run wrote it.
        w->label(QStringLiteral("StaticText34"))->clear();
        const int beepsBefore = beeps;
        press();
        // Exactly one beep per refused press.
        QCOMPARE(beeps, beepsBefore + 1);
        QCOMPARE(text(QStringLiteral("StaticText34")), errorText());
        // Texts and colours must both be unchanged: a refused run neither writes results nor
        // resets colours to black.
        QCOMPARE(texts(results), textsBefore);
        QCOMPARE(colours(results), coloursBefore);
    }

    // Page 0 with its worked example's figures.
    void fillFilmQuantity(int unit, int form, const char *q, const char *p)
    {
        // Page 0 with film type row 0. Choosing no film type instead gives the infinite lengths of
        // windowFilmQuantityWithoutFilmType, as density 0 does in filmQuantityWithoutDensity.
        showPage(0);
        choose("PopupMenu1", 0);
        // form is the form row; row 1 gives the halved lengths of the half tube rows.
        choose("PopupMenu2", form);
        choose("PopupMenu3", unit);
        // The same thickness 23 and width 500 as pe23x500, so the window's texts match the
        // plain-number examples.
        fill({{"TextField1", "23"}, {"TextField2", "500"}, {"TextField3", q}, {"TextField4", p}});
    }
    void fillStretchCheck()
    {
        // Page 1's eight fields. TextField8 and TextField9 are the ones that may be empty, as
        // windowStretchCheckRequiredFields shows.
        showPage(1);
        fill({{"TextField5", "500"}, {"TextField6", "23"}, {"TextField7", "17,5"},
              {"TextField8", "1200"}, {"TextField9", "1500"}, {"TextField10", "17.3"},
              {"TextField11", "1250"}, {"TextField12", "105"}});
    }
    void fillElongation(const char *S)
    {
        // Page 2's six fields; the last one, TextField18, is the setting S and the only one that
        // may be empty.
        showPage(2);
        fill({{"TextField13", "500"}, {"TextField14", "10"}, {"TextField15", "4,8"},
              {"TextField16", "23"}, {"TextField17", "200"}, {"TextField18", S}});
    }
    void fillConsumption()
    {
        // Page 3's eleven fields, of which the first nine are required. PopupMenu7 and PopupMenu8
        // start at row 0, which gives the "twice, no rain cover" figures.
        showPage(3);
        fill({{"TextField19", "500"}, {"TextField20", "23"}, {"TextField21", "4"},
              {"TextField22", "1,5"}, {"TextField23", "150"}, {"TextField24", "150"},
              {"TextField25", "3"}, {"TextField26", "3"}, {"TextField27", "200"},
              {"TextField28", "10"}, {"TextField29", "500"}});
        choose("PopupMenu7", 0);
        choose("PopupMenu8", 0);
    }

private Q_SLOTS:
    // A new window for every test, so field texts, list rows and labels cannot carry over from one
    // test to the next.
    void init()
    {
        WinApp::destroyInstance();
        w = WinApp::instance();
        beeps = 0;
        setBeepHook([this] { ++beeps; });
    }

    void cleanup()
    {
        // The hook is cleared before the window goes, as its lambda holds this test object.
        setBeepHook(nullptr);
        WinApp::destroyInstance();
        w = nullptr;
    }

    // ---- shared rules ------------------------------------------------------

    void verdictAtTheThreshold_data()
    {
        // A deviation is green only when its magnitude is strictly below the threshold. NaN and
        // both infinities are red.
        QTest::addColumn<double>("deviation");
        QTest::addColumn<double>("threshold");
        QTest::addColumn<bool>("green");
        QTest::newRow("2 of 2") << 2.0 << 2.0 << false;
        QTest::newRow("-2 of 2") << -2.0 << 2.0 << false;
        QTest::newRow("1.99 of 2") << 1.99 << 2.0 << true;
        QTest::newRow("-1.99 of 2") << -1.99 << 2.0 << true;
        QTest::newRow("4 of 4") << 4.0 << 4.0 << false;
        QTest::newRow("3.999 of 4") << 3.999 << 4.0 << true;
        QTest::newRow("5 of 5") << 5.0 << 5.0 << false;
        QTest::newRow("4.999 of 5") << 4.999 << 5.0 << true;
        QTest::newRow("0") << 0.0 << 2.0 << true;
        QTest::newRow("NaN") << std::nan("") << 2.0 << false;
        QTest::newRow("inf") << kInf << 2.0 << false;
        QTest::newRow("-inf") << -kInf << 2.0 << false;
    }

    void verdictAtTheThreshold()
    {
        QFETCH(double, deviation);
        QFETCH(double, threshold);
        QFETCH(bool, green);
        // Only green is compared, so any verdict other than green counts as not green.
        QCOMPARE(calc::verdict(deviation, threshold) == G, green);
    }

    void listLookups()
    {
        // Rows 0 to 6 of the film type list, each with its density; rows outside that range give
        // density 0.
        const double densities[] = {0.92, 0.911, 0.915, 0.923, 1.3, 1.15, 1.4};
        for (int i = 0; i < 7; ++i)
            QCOMPARE(calc::filmTypeDensity(i), densities[i]);
        QCOMPARE(calc::filmTypeDensity(-1), 0.0);
        QCOMPARE(calc::filmTypeDensity(7), 0.0);
        // Form row 1 doubles and every other row gives 1, no row (-1) included.
        QCOMPARE(calc::filmFormFactor(0), 1.0);
        QCOMPARE(calc::filmFormFactor(1), 2.0);
        QCOMPARE(calc::filmFormFactor(-1), 1.0);
        // Program row 0 gives factor 2 and the others 1. Rain cover row 0 gives 0 turns and the
        // others 3, so no row behaves like row 1.
        QCOMPARE(calc::programFactor(0), 2.0);
        QCOMPARE(calc::programFactor(1), 1.0);
        QCOMPARE(calc::programFactor(-1), 1.0);
        QCOMPARE(calc::rainCoverTurns(0), 0.0);
        QCOMPARE(calc::rainCoverTurns(1), 3.0);
        QCOMPARE(calc::rainCoverTurns(-1), 3.0);
        // The index of the first zero, or -1 if there is none. -0.0 == 0, so -0.0 counts as zero
        // and is found at index 1.
        QCOMPARE(calc::firstZero({1, -5, 2}), -1);
        QCOMPARE(calc::firstZero({1, -0.0, 0}), 1);
    }

    void dispatchTable_data()
    {
        using C = calc::Calculation;
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("filmKind");
        QTest::addColumn<int>("expected");
        // Pages 0 to 5 have one calculation each, whatever the film kind. Page 6 has two, chosen
        // by film kind.
        QTest::newRow("page 0") << 0 << -1 << int(C::Cal0);
        QTest::newRow("page 1") << 1 << -1 << int(C::Cal1);
        QTest::newRow("page 2") << 2 << -1 << int(C::Cal2);
        QTest::newRow("page 3") << 3 << -1 << int(C::Cal3);
        QTest::newRow("page 4") << 4 << -1 << int(C::Cal4);
        QTest::newRow("page 5") << 5 << 2 << int(C::Cal5);
        // Film kind rows 0 and 1 choose Cal6a. Any other kind, no row (-1) and row 3 included,
        // chooses Cal6b.
        QTest::newRow("page 6 flat film") << 6 << 0 << int(C::Cal6a);
        QTest::newRow("page 6 half tube") << 6 << 1 << int(C::Cal6a);
        QTest::newRow("page 6 shrink hood") << 6 << 2 << int(C::Cal6b);
        QTest::newRow("page 6 no row") << 6 << -1 << int(C::Cal6b);
        QTest::newRow("page 6 beyond rows") << 6 << 3 << int(C::Cal6b);
        // Pages outside 0..6 choose no calculation.
        QTest::newRow("page 7") << 7 << 0 << int(C::None);
        QTest::newRow("page -1") << -1 << 0 << int(C::None);
    }

    void dispatchTable()
    {
        QFETCH(int, page);
        QFETCH(int, filmKind);
        QFETCH(int, expected);
        QCOMPARE(int(calc::calculationFor(page, filmKind)), expected);
    }

    // ---- film quantity conversion ----------------------------------------

    void filmQuantityExamples_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<double>("f");
        QTest::addColumn<double>("q");
        QTest::addColumn<double>("p");
        QTest::addColumn<QVector<double>>("expected");
        // L is the length of 100 kg: 100 × 10^6 / (0.92 × 23 × 500) ≈ 9451.80 m. The area is L ×
        // 0.5 m = L/2, and price 500 gives 500/L = 5.29 per m and 500/(L/2) = 10.58 per m².
        const double L = 1e8 / 10580;   // 9451.7958…
        QTest::newRow("kg flat") << 0 << 1.0 << 100.0 << 500.0
                                 << QVector<double>{L, L / 2, 5.29, 10.58};
        // Form factor 2 halves the length to L/2 and doubles the price per m to 10.58, while the
        // area and the price per m² stay.
        QTest::newRow("kg half tube") << 0 << 2.0 << 100.0 << 500.0
                                      << QVector<double>{L / 2, L / 2, 10.58, 10.58};
        // 1000 m² at 23 µm and density 0.92 weigh 1000 × 23 × 0.92 / 1000 = 21.16 kg, and price 10
        // per m² gives 10000 / 21.16 ≈ 472.59 per kg. Form does not change either figure.
        QTest::newRow("m2") << 1 << 1.0 << 1000.0 << 10.0
                            << QVector<double>{21.16, 472.58979206049144};
        QTest::newRow("m2 half tube") << 1 << 2.0 << 1000.0 << 10.0
                                      << QVector<double>{21.16, 472.58979206049144};
        // 1000 m weigh 10.58 kg and cover 500 m². Price 5 per m gives 5000 / 10.58 ≈ 472.59 per kg
        // and 5 / 0.5 = 10 per m². Half tube doubles the weight and area and halves both prices.
        QTest::newRow("m flat") << 2 << 1.0 << 1000.0 << 5.0
                                << QVector<double>{10.58, 500, 472.58979206049144, 10};
        QTest::newRow("m half tube") << 2 << 2.0 << 1000.0 << 5.0
                                     << QVector<double>{21.16, 1000, 236.29489603024572, 5};
        QTest::newRow("kg back to m") << 0 << 1.0 << 100.0 << 500.0
                                      << QVector<double>{L, L / 2, 5.29, 10.58};
        // Price 5.29 per m, the kg row's result, turns back into 500 per kg, the kg row's input.
        QTest::newRow("m back to kg") << 2 << 1.0 << 1000.0 << 5.29
                                      << QVector<double>{10.58, 500, 500, 10.58};
        // A negative quantity negates the length and area, but the prices depend only on the price
        // input.
        QTest::newRow("negative quantity") << 0 << 1.0 << -100.0 << 500.0
                                           << QVector<double>{-L, -L / 2, 5.29, 10.58};
    }

    void filmQuantityExamples()
    {
        QFETCH(int, unit);
        QFETCH(double, f);
        QFETCH(double, q);
        QFETCH(double, p);
        QFETCH(QVector<double>, expected);
        const auto out = calc::filmQuantity(pe23x500(unit, q, p, f));
        QCOMPARE(out.status, Status::Done);
        QCOMPARE(int(out.count), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            // No result of this calculation is a dash or coloured when a price is given.
            QVERIFY(!out.results[i].dash);
            QVERIFY(!out.results[i].coloured);
            // The relative tolerance of 1e-9 allows only rounding differences.
            COMPARE_NEAR(out.results[i].value, expected[i], 1e-9 * std::fabs(expected[i]));
        }
    }

    // Doubling the quantity doubles the amounts and leaves the prices. firstPrice is the index of
    // the first price: 1 for m², whose second result is the price per kg, and 2 for kg and m.
    void filmQuantityPricesDoNotDependOnTheQuantity()
    {
        for (int unit : {0, 1, 2}) {
            for (double f : {1.0, 2.0}) {
                const auto one = calc::filmQuantity(pe23x500(unit, 100, 500, f));
                const auto two = calc::filmQuantity(pe23x500(unit, 200, 500, f));
                const int firstPrice = unit == 1 ? 1 : 2;
                for (int i = 0; i < firstPrice; ++i)
                    COMPARE_NEAR(two.results[i].value, 2 * one.results[i].value,
                                 1e-12 * std::fabs(one.results[i].value));
                for (int i = firstPrice; i < int(one.count); ++i)
                    COMPARE_NEAR(two.results[i].value, one.results[i].value,
                                 1e-12 * std::fabs(one.results[i].value));
            }
        }
    }

    // A zero price turns the price results into dashes; the other results keep their values.
    void filmQuantityNoPriceGivesDashes_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QVector<bool>>("dashes");
        QTest::newRow("kg") << 0 << QVector<bool>{false, false, true, true};
        QTest::newRow("m2") << 1 << QVector<bool>{false, true};
        QTest::newRow("m") << 2 << QVector<bool>{false, false, true, true};
    }

    void filmQuantityNoPriceGivesDashes()
    {
        QFETCH(int, unit);
        QFETCH(QVector<bool>, dashes);
        const auto withPrice = calc::filmQuantity(pe23x500(unit, 100, 500));
        // -0.0 also counts as no price.
        for (double noPrice : {0.0, -0.0}) {
            const auto out = calc::filmQuantity(pe23x500(unit, 100, noPrice));
            QCOMPARE(out.status, Status::Done);
            QCOMPARE(int(out.count), dashes.size());
            for (int i = 0; i < dashes.size(); ++i) {
                QCOMPARE(out.results[i].dash, dashes[i]);
                if (!dashes[i])
                    QCOMPARE(out.results[i].value, withPrice.results[i].value);
            }
        }
    }

    // zeroInput is the index of the zero input among those the unit requires: thickness, width,
    // quantity for kg and m, but thickness and quantity for m², where width is not required and
    // quantity is index 1.
    void filmQuantityRequiredInputs_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<double>("t");
        QTest::addColumn<double>("w");
        QTest::addColumn<double>("q");
        QTest::addColumn<int>("zeroInput");   // -1: no error
        for (int unit : {0, 2}) {
            const QByteArray u = unit == 0 ? "kg" : "m";
            QTest::newRow(u + " thickness") << unit << 0.0 << 500.0 << 100.0 << 0;
            QTest::newRow(u + " width") << unit << 23.0 << 0.0 << 100.0 << 1;
            QTest::newRow(u + " quantity") << unit << 23.0 << 500.0 << -0.0 << 2;
            // With several zero inputs the first required one is reported.
            QTest::newRow(u + " all, first wins") << unit << 0.0 << 0.0 << 0.0 << 0;
            // Only zero is refused; negative figures go through to the calculation.
            QTest::newRow(u + " negatives pass") << unit << -23.0 << -500.0 << -1.0 << -1;
        }
        QTest::newRow("m2 thickness") << 1 << 0.0 << 500.0 << 100.0 << 0;
        QTest::newRow("m2 quantity") << 1 << 23.0 << 500.0 << 0.0 << 1;
        QTest::newRow("m2 width not required") << 1 << 23.0 << 0.0 << 100.0 << -1;
    }

    void filmQuantityRequiredInputs()
    {
        QFETCH(int, unit);
        QFETCH(double, t);
        QFETCH(double, w);
        QFETCH(double, q);
        QFETCH(int, zeroInput);
        auto in = pe23x500(unit, q, 500);
        in.t = t;
        in.w = w;
        const auto out = calc::filmQuantity(in);
        QCOMPARE(out.status, zeroInput < 0 ? Status::Done : Status::RequiredZero);
        QCOMPARE(out.zeroInput, zeroInput);
        // A refused run gives no results at all.
        if (zeroInput >= 0)
            QCOMPARE(int(out.count), 0);
    }

    // Unit -1 (no row) and 3 (beyond the rows) skip the calculation with no error, even on a
    // default input.
    void filmQuantityWithoutUnitDoesNothing()
    {
        for (int unit : {-1, 3}) {
            calc::FilmQuantityInput empty;
            empty.unit = unit;
            const auto out = calc::filmQuantity(empty);
            QCOMPARE(out.status, Status::Skipped);
            QCOMPARE(int(out.count), 0);
        }
    }

    // Density 0 makes every weight-to-length step divide by zero. For kg both lengths become
    // infinite and the prices, divided by infinity, become 0.
    void filmQuantityWithoutDensity()
    {
        auto kg = pe23x500(0, 100, 500);
        kg.rho = calc::filmTypeDensity(-1);
        auto out = calc::filmQuantity(kg);
        QCOMPARE(out.results[0].value, kInf);
        QCOMPARE(out.results[1].value, kInf);
        QCOMPARE(out.results[2].value, 0.0);
        QCOMPARE(out.results[3].value, 0.0);

        // For m² the weight is 0 and the price per kg divides by it.
        auto m2 = pe23x500(1, 100, 500);
        m2.rho = 0;
        out = calc::filmQuantity(m2);
        QCOMPARE(out.results[0].value, 0.0);
        QCOMPARE(out.results[1].value, kInf);

        // For m, 100 m still cover 50 m² and price 500 per m gives 1000 per m², but the weight is
        // 0 and the price per kg is infinite.
        auto m = pe23x500(2, 100, 500);
        m.rho = 0;
        out = calc::filmQuantity(m);
        QCOMPARE(out.results[0].value, 0.0);
        QCOMPARE(out.results[1].value, 50.0);
        QCOMPARE(out.results[2].value, kInf);
        QCOMPARE(out.results[3].value, 1000.0);
    }

    // ---- stretch film data check ------------------------------------------

    void stretchCheckExamples_data()
    {
        QTest::addColumn<calc::StretchCheckInput>("in");
        QTest::addColumn<QVector<double>>("values");
        // One entry per result, in label order.
        QTest::addColumn<QVector<int>>("greens");   // 1 green, 0 red, label order

        QTest::newRow("all data given")
            << stretchExample()
            << QVector<double>{22.8261, -0.7561, 4.1667, 16.05, -1.5337, 1540.6427, 1528.5714,
                               -0.7835, 1.9048}
            << QVector<int>{1, 1, 1, 1, 1, 1, 1, 1, 1};

        // Nominal core and length are optional, and zeroing them changes the verdicts: the core
        // deviation becomes -100 % and the later results turn red.
        auto noCore = stretchExample();
        noCore.CN = 0;
        noCore.LN = 0;
        QTest::newRow("no core, no length")
            << noCore
            << QVector<double>{22.8261, -0.7561, -100, 16.05, -8.2857, 1654.0643, 1528.5714,
                               -7.5869, -7.5869}
            << QVector<int>{1, 1, 0, 0, 0, 0, 0, 0, 0};

        // With no nominal length, the ninth result repeats the eighth, 0.9319 in both places.
        auto thin = stretchExample();
        thin.W10 = 100;
        thin.GM = 16.8;
        thin.LN = 0;
        QTest::newRow("thin and light")
            << thin
            << QVector<double>{21.7391, -5.4820, 4.1667, 15.55, -4.6012, 1540.6427, 1555.0, 0.9319,
                               0.9319}
            << QVector<int>{0, 0, 1, 0, 0, 1, 1, 1, 1};

        auto heavyCore = stretchExample();
        heavyCore.CM = 1300;
        QTest::newRow("heavier core, lighter roll")
            << heavyCore
            << QVector<double>{22.8261, -0.7561, 8.3333, 16.0, -1.8405, 1540.6427, 1523.8095,
                               -1.0926, 1.5873}
            << QVector<int>{1, 1, 0, 1, 1, 1, 1, 1, 1};
    }

    void stretchCheckExamples()
    {
        QFETCH(calc::StretchCheckInput, in);
        QFETCH(QVector<double>, values);
        QFETCH(QVector<int>, greens);
        const auto out = calc::stretchCheck(in);
        QCOMPARE(out.status, Status::Done);
        QCOMPARE(int(out.count), 9);
        for (int i = 0; i < 9; ++i) {
            // The expected values are quoted to four decimals, so 5e-5 accepts anything that
            // rounds to them.
            COMPARE_NEAR(out.results[i].value, values[i], 5e-5);
            // Every stretch check result is coloured, the weights included.
            QVERIFY(out.results[i].coloured);
            QCOMPARE(out.results[i].verdict == G, bool(greens[i]));
        }
    }

    // Each deviation at its threshold (an exact figure, so red) and just
    // below it (green), and the labels it colours.
    void stretchCheckThresholds_data()
    {
        // deviation is the index of the result under test, and labels are the indices of the
        // results its verdict colours.
        QTest::addColumn<calc::StretchCheckInput>("in");
        QTest::addColumn<int>("deviation");   // result index
        QTest::addColumn<double>("exactly");  // NaN: only near the threshold
        QTest::addColumn<QVector<int>>("labels");
        QTest::addColumn<bool>("green");
        // NaN marks a row whose deviation is only just below its threshold, not an exact figure.
        const double below = std::nan("");

        auto in = stretchExact();
        // Weight per 10 m of 2100 against the base 2000 gives a thickness deviation of exactly +5
        // %, and 1900 gives -5 %. It colours results 0 and 1.
        in.W10 = 2100;
        QTest::newRow("thickness +5") << in << 1 << 5.0 << QVector<int>{0, 1} << false;
        in.W10 = 1900;
        QTest::newRow("thickness -5") << in << 1 << -5.0 << QVector<int>{0, 1} << false;
        // 2099.98 gives 4.999 %, which is below 5 and so green.
        in.W10 = 2099.98;
        QTest::newRow("thickness 4.999") << in << 1 << below << QVector<int>{0, 1} << true;

        in = stretchExact();
        // Measured core 1050 against the nominal 1000 is +5 %; 950 is -5 %, and 1049.99 is just
        // below the threshold.
        in.CM = 1050;
        QTest::newRow("core +5") << in << 2 << 5.0 << QVector<int>{2} << false;
        in.CM = 950;
        QTest::newRow("core -5") << in << 2 << -5.0 << QVector<int>{2} << false;
        in.CM = 1049.99;
        QTest::newRow("core 4.999") << in << 2 << below << QVector<int>{2} << true;

        // Net weight 102 kg against 100: the length follows it by 2 % too,
        // while the nominal length 510 m matches the real one.
        in = stretchExact();
        in.GM = 103;
        in.LN = 510;
        QTest::newRow("net weight +2") << in << 4 << 2.0 << QVector<int>{3, 4} << false;
        QTest::newRow("length +2") << in << 7 << 2.0 << QVector<int>{5, 6, 7} << false;
        QTest::newRow("nominal length 0") << in << 8 << 0.0 << QVector<int>{8} << true;
        // Measured gross 102.999 keeps net weight and length just under 2 %, so both groups of
        // labels are green.
        in.GM = 102.999;
        QTest::newRow("net weight 1.999") << in << 4 << below << QVector<int>{3, 4} << true;
        QTest::newRow("length 1.999") << in << 7 << below << QVector<int>{5, 6, 7} << true;

        in = stretchExact();
        // Equal gross weights give equal net weights and a length deviation of 0. The computed 510
        // m against the nominal 500 m is exactly +2 %, so the ninth result alone is red.
        in.GI = 103;
        in.GM = 103;
        QTest::newRow("nominal length +2") << in << 8 << 2.0 << QVector<int>{8} << false;
        QTest::newRow("length 0 beside it") << in << 7 << 0.0 << QVector<int>{5, 6, 7} << true;
        // Nominal length 500.005 brings that deviation just under 2 %.
        in.LN = 500.005;
        QTest::newRow("nominal length 1.999") << in << 8 << below << QVector<int>{8} << true;
    }

    void stretchCheckThresholds()
    {
        QFETCH(calc::StretchCheckInput, in);
        QFETCH(int, deviation);
        QFETCH(double, exactly);
        QFETCH(QVector<int>, labels);
        QFETCH(bool, green);
        const auto out = calc::stretchCheck(in);
        QCOMPARE(out.status, Status::Done);
        const double d = out.results[deviation].value;
        // For NaN rows the check is loose: the magnitude must lie above 1.99 and below 5, which
        // fits just under either threshold.
        if (std::isnan(exactly))
            QVERIFY(std::fabs(d) > 1.99 && std::fabs(d) < 5);
        else
            QCOMPARE(d, exactly);
        for (int i : labels)
            QCOMPARE(out.results[i].verdict == G, green);
    }

    // Without a nominal length the ninth result copies the eighth's value and verdict, whatever
    // W10 is.
    void stretchCheckMissingNominalLengthRepeatsTheComputedOne()
    {
        for (double W10 : {105.0, 100.0, 2.0}) {
            auto in = stretchExample();
            in.W10 = W10;
            in.LN = 0;
            const auto out = calc::stretchCheck(in);
            QCOMPARE(out.results[8].value, out.results[7].value);
            QCOMPARE(out.results[8].verdict, out.results[7].verdict);
        }
    }

    void stretchCheckRequiredInputs_data()
    {
        // which indexes the pointer array below. zeroInput counts only required inputs, so
        // skipping the optional CN and LN makes GM index 3, CM 4 and W10 5.
        QTest::addColumn<int>("which");        // input zeroed: w, tN, GI, CN, LN, GM, CM, W10
        QTest::addColumn<int>("zeroInput");
        QTest::newRow("width") << 0 << 0;
        QTest::newRow("nominal thickness") << 1 << 1;
        QTest::newRow("invoice gross weight") << 2 << 2;
        QTest::newRow("nominal core not required") << 3 << -1;
        QTest::newRow("nominal length not required") << 4 << -1;
        QTest::newRow("measured gross weight") << 5 << 3;
        QTest::newRow("measured core") << 6 << 4;
        QTest::newRow("10 m weight") << 7 << 5;
    }

    void stretchCheckRequiredInputs()
    {
        QFETCH(int, which);
        QFETCH(int, zeroInput);
        auto in = stretchExample();
        // The order here must match the which column of the data.
        double *inputs[] = {&in.w, &in.tN, &in.GI, &in.CN, &in.LN, &in.GM, &in.CM, &in.W10};
        *inputs[which] = 0;
        auto out = calc::stretchCheck(in);
        QCOMPARE(out.status, zeroInput < 0 ? Status::Done : Status::RequiredZero);
        QCOMPARE(out.zeroInput, zeroInput);
        // A negative figure is no zero.
        *inputs[which] = -5;
        out = calc::stretchCheck(in);
        QCOMPARE(out.status, Status::Done);
    }

    void stretchCheckDivisionsByZero()
    {
        // No density: thickness and lengths go non-finite, the weights stay.
        auto in = stretchExample();
        // Density 0 makes the thickness and the lengths infinite or NaN, while the weight results
        // 2 to 4 keep their usual values.
        in.rho = 0;
        auto out = calc::stretchCheck(in);
        QCOMPARE(out.results[0].value, kInf);
        QCOMPARE(out.results[1].value, kInf);
        COMPARE_NEAR(out.results[2].value, 4.1667, 5e-5);
        COMPARE_NEAR(out.results[3].value, 16.05, 1e-12);
        COMPARE_NEAR(out.results[4].value, -1.5337, 5e-5);
        QCOMPARE(out.results[5].value, kInf);
        QVERIFY(std::isnan(out.results[6].value));
        QVERIFY(std::isnan(out.results[7].value));
        QVERIFY(std::isnan(out.results[8].value));
        // Non-finite deviations are red; the net weight stays green.
        for (int i : {0, 1, 5, 6, 7, 8})
            QCOMPARE(out.results[i].verdict, R);
        QCOMPARE(out.results[3].verdict, G);

        // The nominal core weighs as much as the invoice's whole roll.
        in = stretchExample();
        // With no nominal length, results 7 and 8 both follow the infinite figure.
        in.GI = 1.2;
        in.LN = 0;
        out = calc::stretchCheck(in);
        QCOMPARE(out.results[4].value, kInf);
        QCOMPARE(out.results[5].value, 0.0);
        QCOMPARE(out.results[7].value, kInf);
        QCOMPARE(out.results[8].value, kInf);
        // ... and the measured roll is only its core: nothing over nothing.
        in.GM = 1.25;
        out = calc::stretchCheck(in);
        QVERIFY(std::isnan(out.results[4].value));
        for (int i : {3, 4, 5, 6, 7, 8})
            QCOMPARE(out.results[i].verdict, R);
    }

    // ---- stretch film elongation ----------------------------------------

    void elongationExamples_data()
    {
        QTest::addColumn<calc::ElongationInput>("in");
        QTest::addColumn<double>("U");
        QTest::addColumn<double>("E");
        QTest::addColumn<double>("D");
        QTest::addColumn<bool>("green");
        // E = (U/M − 1) × 100 and D = (E − S)/S × 100. With U 507.84 and E 153.92, setting 150
        // gives 3.92/150 = +2.61 % (green) and setting 200 gives −46.08/200 = −23.04 % (red).
        QTest::newRow("setting 150") << elongationExample(150) << 507.84 << 153.92 << 2.6133 << true;
        QTest::newRow("setting 200") << elongationExample(200) << 507.84 << 153.92 << -23.04 << false;
        // Without a setting the deviation is 0 and green rather than a division by zero. -0.0
        // counts as no setting too.
        QTest::newRow("no setting") << elongationExample(0) << 507.84 << 153.92 << 0.0 << true;
        QTest::newRow("setting -0") << elongationExample(-0.0) << 507.84 << 153.92 << 0.0 << true;
        // M 600 gives E = 507.84/600 − 1 = −15.36 %, and D = (−15.36 − 150)/150 = −110.24 %.
        auto heavy = elongationExample(150);
        heavy.M = 600;
        QTest::newRow("heavier than unstretched")
            << heavy << 507.84 << -15.36 << -110.24 << false;
        // Density 0 gives U = 0, so E = −100 % and D = −250/150 = −166.67 %.
        auto noDensity = elongationExample(150);
        noDensity.rho = 0;
        QTest::newRow("no density") << noDensity << 0.0 << -100.0 << -166.6667 << false;
    }

    void elongationExamples()
    {
        QFETCH(calc::ElongationInput, in);
        QFETCH(double, U);
        QFETCH(double, E);
        QFETCH(double, D);
        QFETCH(bool, green);
        const auto out = calc::elongation(in);
        QCOMPARE(out.status, Status::Done);
        QCOMPARE(int(out.count), 3);
        // U and E are checked to 1e-9, D only to 5e-5, since D is quoted to four decimals.
        COMPARE_NEAR(out.results[0].value, U, 1e-9);
        COMPARE_NEAR(out.results[1].value, E, 1e-9);
        COMPARE_NEAR(out.results[2].value, D, 5e-5);
        // Only the deviation, the third result, is coloured.
        QVERIFY(!out.results[0].coloured);
        QVERIFY(!out.results[1].coloured);
        QVERIFY(out.results[2].coloured);
        QCOMPARE(out.results[2].verdict == G, green);
    }

    void elongationThreshold_data()
    {
        // Width 1 mm, thickness 1 µm, density 1000: the unstretched use is
        // the perimeter's figure in grams; 100 g used. Exact figures throughout.
        QTest::addColumn<double>("U");
        QTest::addColumn<double>("S");
        QTest::addColumn<double>("exactly");
        QTest::addColumn<bool>("green");
        // U goes in as P. 204 g unstretched over 100 g used is E = 104 %, and against setting 100
        // that gives D = +4 % exactly, which is red at the 4 % threshold.
        QTest::newRow("+4") << 204.0 << 100.0 << 4.0 << false;
        QTest::newRow("-4") << 196.0 << 100.0 << -4.0 << false;
        // 203.999 gives 3.999 %, not exact, so only the verdict is checked.
        QTest::newRow("3.999") << 203.999 << 100.0 << std::nan("") << true;
        QTest::newRow("-3.999") << 196.001 << 100.0 << std::nan("") << true;
    }

    void elongationThreshold()
    {
        QFETCH(double, U);
        QFETCH(double, S);
        QFETCH(double, exactly);
        QFETCH(bool, green);
        calc::ElongationInput in;
        in.rho = 1000;
        in.w = 1;
        in.n = 1;
        in.P = U;
        in.t = 1;
        in.M = 100;
        in.S = S;
        const auto out = calc::elongation(in);
        if (!std::isnan(exactly))
            QCOMPARE(out.results[2].value, exactly);
        QCOMPARE(out.results[2].verdict == G, green);
    }

    void elongationNotANumber()
    {
        // Infinite unstretched use over an infinite measured use.
        auto in = elongationExample(150);
        // Width 1e308 overflows the unstretched use to infinity, and inf over an infinite M makes
        // E and D NaN, which is red.
        in.w = 1e308;
        in.M = kInf;
        auto out = calc::elongation(in);
        QCOMPARE(out.results[0].value, kInf);
        QVERIFY(std::isnan(out.results[1].value));
        QVERIFY(std::isnan(out.results[2].value));
        QCOMPARE(out.results[2].verdict, R);
        // No setting: the deviation is 0 whatever the elongation.
        in.S = 0;
        out = calc::elongation(in);
        QCOMPARE(out.results[2].value, 0.0);
        QCOMPARE(out.results[2].verdict, G);
    }

    void elongationRequiredInputs()
    {
        // The first five inputs are required and the setting S is not. Each required zero reports
        // its own index.
        for (int which = 0; which < 6; ++which) {
            auto in = elongationExample(150);
            double *inputs[] = {&in.w, &in.n, &in.P, &in.t, &in.M, &in.S};
            *inputs[which] = 0;
            auto out = calc::elongation(in);
            QCOMPARE(out.status, which < 5 ? Status::RequiredZero : Status::Done);
            QCOMPARE(out.zeroInput, which < 5 ? which : -1);
            *inputs[which] = -5;
            QCOMPARE(calc::elongation(in).status, Status::Done);
        }
    }

    // ---- stretch film consumption -----------------------------------------

    void consumptionExamples_data()
    {
        QTest::addColumn<calc::ConsumptionInput>("in");
        QTest::addColumn<double>("N");
        QTest::addColumn<QVector<double>>("values");
        // The stretched use is the unstretched use ÷ (1 + s/100): with the base's 200 % that is
        // 716.42/3 = 238.81 g. At 0.5 per g it costs 119.40, and per day, at 10 pallets, it is
        // 2.39 kg costing 1194.03.
        const auto base = consumptionExample();
        QTest::newRow("twice, no rain cover")
            << base << 16.928571
            << QVector<double>{67.714286, 716.417143, 358.208571, 238.805714, 119.402857,
                               2.388057, 1194.028571};
        // Program row 1 and rain cover row 1, the same factors the window gives for those rows.
        auto once = base;
        once.k = calc::programFactor(1);
        once.r = calc::rainCoverTurns(1);
        QTest::newRow("once, rain cover")
            << once << 15.214286
            << QVector<double>{60.857143, 643.868571, 321.934286, 214.622857, 107.311429,
                               2.146229, 1073.114286};
        // Without a price the costs are 0, not dashes, unlike the film quantity page.
        auto noPrice = base;
        noPrice.p = 0;
        QTest::newRow("no price")
            << noPrice << 16.928571
            << QVector<double>{67.714286, 716.417143, 0, 238.805714, 0, 2.388057, 0};
        // No pallets per day zeroes only the two daily figures.
        auto noPallets = base;
        noPallets.n = 0;
        QTest::newRow("no pallets per day")
            << noPallets << 16.928571
            << QVector<double>{67.714286, 716.417143, 358.208571, 238.805714, 119.402857, 0, 0};
        auto byHand = base;
        byHand.s = 1;
        // With pre-stretch 1 % the stretched use is M × 100/101, and the later figures follow it
        // by the same factors as in the base row.
        const double M = 716.417142857142857;
        QTest::newRow("wrapped by hand")
            << byHand << 16.928571
            << QVector<double>{67.714286, M, 358.208571, M * 100 / 101, M * 100 / 101 / 2,
                               M * 100 / 101 / 100, M * 100 / 101 * 5};
    }

    void consumptionExamples()
    {
        QFETCH(calc::ConsumptionInput, in);
        QFETCH(double, N);
        QFETCH(QVector<double>, values);
        // The turns per pallet are checked on their own first, so a wrong figure shows there
        // before it spreads into every result.
        COMPARE_NEAR(calc::turnsPerPallet(in), N, 5e-7);
        const auto out = calc::consumption(in);
        QCOMPARE(out.status, Status::Done);
        QCOMPARE(int(out.count), 7);
        for (int i = 0; i < 7; ++i) {
            COMPARE_NEAR(out.results[i].value, values[i], 5e-7);
            QVERIFY(!out.results[i].coloured);
            QVERIFY(!out.results[i].dash);
        }
    }

    void consumptionDivisionsByZero()
    {
        // Width equal to the overlap: the climb has no step.
        auto in = consumptionExample();
        // Overlap equal to the width leaves a climb of zero per turn, so every result is infinite.
        in.ov = in.w;
        auto out = calc::consumption(in);
        QCOMPARE(out.status, Status::Done);
        for (int i = 0; i < 7; ++i)
            QCOMPARE(out.results[i].value, kInf);
        // ... with a negative height cancelling the overrun: nothing over nothing.
        in.H = -0.15;
        out = calc::consumption(in);
        for (int i = 0; i < 7; ++i)
            QVERIFY(std::isnan(out.results[i].value));
        // Pre-stretch of -100: the first three stay finite.
        in = consumptionExample();
        // Pre-stretch −100 makes 1 + s/100 zero, so the stretched use and everything after it are
        // infinite.
        in.s = -100;
        out = calc::consumption(in);
        for (int i = 0; i < 3; ++i)
            QVERIFY(std::isfinite(out.results[i].value));
        for (int i = 3; i < 7; ++i)
            QCOMPARE(out.results[i].value, kInf);
        // ... and without a price the costs are infinity times nothing.
        in.p = 0;
        out = calc::consumption(in);
        QVERIFY(std::isnan(out.results[4].value));
        QVERIFY(std::isnan(out.results[6].value));
        // Overlap larger than the width: a negative climb, computed as it is.
        in = consumptionExample();
        // An overlap wider than the film is not refused, and the turns come out negative.
        in.ov = 600;
        COMPARE_NEAR(calc::turnsPerPallet(in), 7.5 - 33.0, 1e-9);
        QVERIFY(calc::consumption(in).results[0].value < 0);
    }

    void consumptionRequiredInputs()
    {
        // The first nine inputs are required, and pallets per day and price are not.
        for (int which = 0; which < 11; ++which) {
            auto in = consumptionExample();
            double *inputs[] = {&in.w,  &in.t,  &in.P,  &in.H, &in.ov, &in.ou,
                                &in.nb, &in.nt, &in.s,  &in.n, &in.p};
            *inputs[which] = 0;
            const auto out = calc::consumption(in);
            QCOMPARE(out.status, which < 9 ? Status::RequiredZero : Status::Done);
            QCOMPARE(out.zeroInput, which < 9 ? which : -1);
            *inputs[which] = -5;
            QCOMPARE(calc::consumption(in).status, Status::Done);
        }
    }

    // ---- through the window ---------------------------------------------------

    void windowFilmQuantity_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("q");
        QTest::addColumn<QString>("p");
        // The window groups thousands with a comma and adds the unit to each text.
        QTest::addColumn<QStringList>("expected");   // StaticText209..212
        QTest::newRow("kg flat") << 0 << 0 << "100" << "500"
                                 << QStringList{"9,451.80 m", "4,725.90 m²", "5.29 Ft/m", "10.58 Ft/m²"};
        QTest::newRow("kg half tube")
            << 0 << 1 << "100" << "500"
            << QStringList{"4,725.90 m", "4,725.90 m²", "10.58 Ft/m", "10.58 Ft/m²"};
        QTest::newRow("kg no price") << 0 << 0 << "100" << ""
                                     << QStringList{"9,451.80 m", "4,725.90 m²", "-", "-"};
        QTest::newRow("kg price 0") << 0 << 0 << "100" << "0"
                                    << QStringList{"9,451.80 m", "4,725.90 m²", "-", "-"};
        // With m² only two results are written, and StaticText211 and 212 are expected to be
        // empty.
        QTest::newRow("m2") << 1 << 0 << "1000" << "10"
                            << QStringList{"21.16 kg", "472.59 Ft/kg", "", ""};
        QTest::newRow("m2 half tube") << 1 << 1 << "1000" << "10"
                                      << QStringList{"21.16 kg", "472.59 Ft/kg", "", ""};
        // A price field that does not read as a number gives a dash, like an empty one.
        QTest::newRow("m2 no price") << 1 << 0 << "1000" << "abc"
                                     << QStringList{"21.16 kg", "-", "", ""};
        QTest::newRow("m flat") << 2 << 0 << "1000" << "5"
                                << QStringList{"10.58 kg", "500.00 m²", "472.59 Ft/kg", "10.00 Ft/m²"};
        QTest::newRow("m half tube")
            << 2 << 1 << "1000" << "5"
            << QStringList{"21.16 kg", "1,000.00 m²", "236.29 Ft/kg", "5.00 Ft/m²"};
        QTest::newRow("m back to kg") << 2 << 0 << "1000" << "5,29"
                                      << QStringList{"10.58 kg", "500.00 m²", "500.00 Ft/kg", "10.58 Ft/m²"};
        QTest::newRow("m no price") << 2 << 0 << "1000" << ""
                                    << QStringList{"10.58 kg", "500.00 m²", "-", "-"};
        // "1e400" reads as infinity: the amounts show ∞ and the prices NaN.
        QTest::newRow("kg beyond a double")
            << 0 << 0 << "1e400" << "500" << QStringList{"∞ m", "∞ m²", "NaN Ft/m", "NaN Ft/m²"};
        QTest::newRow("kg negative")
            << 0 << 0 << "-100" << "500"
            << QStringList{"-9,451.80 m", "-4,725.90 m²", "5.29 Ft/m", "10.58 Ft/m²"};
    }

    void windowFilmQuantity()
    {
        QFETCH(int, unit);
        QFETCH(int, form);
        QFETCH(QString, q);
        QFETCH(QString, p);
        QFETCH(QStringList, expected);
        // The quantity and price are put in afterwards, so the row's raw texts reach the fields
        // unchanged.
        fillFilmQuantity(unit, form, "", "");
        set("TextField3", q);
        set("TextField4", p);
        press();
        QCOMPARE(beeps, 0);
        QCOMPARE(texts(labels(209, 212)), expected);
        // Film quantity results are never coloured, so all four stay black.
        QCOMPARE(colours(labels(209, 212)), QStringLiteral("KKKK"));
    }

    void windowFilmQuantityWithoutFilmType()
    {
        fillFilmQuantity(0, 0, "100", "500");
        // No film type gives infinite lengths and prices of 0, like density 0.
        choose("PopupMenu1", -1);
        press();
        QCOMPARE(texts(labels(209, 212)),
                 (QStringList{"∞ m", "∞ m²", "0.00 Ft/m", "0.00 Ft/m²"}));
    }

    void windowFilmQuantityRequiredFields_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("error");
        for (int unit : {0, 2}) {
            const QByteArray u = unit == 0 ? "kg " : "m ";
            // Thickness, width and quantity are required for kg and m; the price never is.
            for (const char *f : {"TextField1", "TextField2", "TextField3"})
                QTest::newRow(u + f + " empty") << unit << f << "" << true;
            QTest::newRow(u + "price empty") << unit << "TextField4" << "" << false;
        }
        QTest::newRow("m2 thickness empty") << 1 << "TextField1" << "" << true;
        QTest::newRow("m2 quantity empty") << 1 << "TextField3" << "" << true;
        QTest::newRow("m2 width empty") << 1 << "TextField2" << "" << false;
        // What reads as zero, and what does not.
        QTest::newRow("0") << 0 << "TextField1" << "0" << true;
        QTest::newRow("0,0") << 0 << "TextField1" << "0,0" << true;
        QTest::newRow("0.00") << 0 << "TextField1" << "0.00" << true;
        QTest::newRow("-0") << 0 << "TextField1" << "-0" << true;
        QTest::newRow("blank") << 0 << "TextField1" << " " << true;
        QTest::newRow("abc") << 0 << "TextField1" << "abc" << true;
        QTest::newRow("-5") << 0 << "TextField1" << "-5" << false;
        QTest::newRow("12abc") << 0 << "TextField1" << "12abc" << false;
    }

    void windowFilmQuantityRequiredFields()
    {
        QFETCH(int, unit);
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(bool, error);
        fillFilmQuantity(unit, 0, "100", "500");
        set(qPrintable(field), value);
        if (error) {
            // A refused run leaves the earlier results, texts and colours alike.
            expectRequiredFieldError(labels(209, 212));
        } else {
            press();
            QCOMPARE(beeps, 0);
            QVERIFY(!text(QStringLiteral("StaticText209")).isEmpty());
        }
    }

    // Without a unit nothing happens: no beep, no results and no error text.
    void windowFilmQuantityWithoutUnitDoesNothing()
    {
        showPage(0);
        choose("PopupMenu3", -1);
        for (const QString &l : labels(209, 212))
            w->label(l)->setText(QStringLiteral("kept"));
        w->label(QStringLiteral("StaticText34"))->setText(QStringLiteral("help"));
        press();
        QCOMPARE(beeps, 0);
        QCOMPARE(texts(labels(209, 212)), QStringList(4, QStringLiteral("kept")));
        QCOMPARE(text(QStringLiteral("StaticText34")), QStringLiteral("help"));
    }

    void windowStretchCheck_data()
    {
        // Pairs of field name and text, applied on top of fillStretchCheck.
        QTest::addColumn<QStringList>("changes");   // field, text, field, text…
        QTest::addColumn<QStringList>("expected");  // StaticText162..170
        QTest::addColumn<QString>("colours");
        QTest::newRow("all data given")
            << QStringList{}
            << QStringList{"22.83 µm", "-0.76 %", "4.17 %", "16.05 kg", "-1.53 %", "1,540.64 m",
                           "1,528.57 m", "-0.78 %", "1.90 %"}
            << "GGGGGGGGG";
        // Emptying TextField8 and TextField9, the two optional fields, matches the "no core, no
        // length" calculation row.
        QTest::newRow("no core, no length")
            << QStringList{"TextField8", "", "TextField9", ""}
            << QStringList{"22.83 µm", "-0.76 %", "-100.00 %", "16.05 kg", "-8.29 %", "1,654.06 m",
                           "1,528.57 m", "-7.59 %", "-7.59 %"}
            << "GGRRRRRRR";
        // TextField12 is the weight per 10 m and TextField10 the measured gross weight, as in the
        // "thin and light" calculation row.
        QTest::newRow("thin and light")
            << QStringList{"TextField12", "100", "TextField10", "16,8", "TextField9", ""}
            << QStringList{"21.74 µm", "-5.48 %", "4.17 %", "15.55 kg", "-4.60 %", "1,540.64 m",
                           "1,555.00 m", "0.93 %", "0.93 %"}
            << "RRGRRGGGG";
        // The core deviation at 5 % is red; at 4.999 % it shows as 5.00 but is green.
        QTest::newRow("core at 5")
            << QStringList{"TextField8", "1000", "TextField11", "1050"}
            << QStringList{"22.83 µm", "-0.76 %", "5.00 %", "16.25 kg", "-1.52 %", "1,559.55 m",
                           "1,547.62 m", "-0.76 %", "3.17 %"}
            << "GGRGGGGGR";
        QTest::newRow("core just below 5")
            << QStringList{"TextField8", "1000", "TextField11", "1049.99"}
            << QStringList{"22.83 µm", "-0.76 %", "5.00 %", "16.25 kg", "-1.52 %", "1,559.55 m",
                           "1,547.62 m", "-0.76 %", "3.17 %"}
            << "GGGGGGGGR";
    }

    void windowStretchCheck()
    {
        QFETCH(QStringList, changes);
        QFETCH(QStringList, expected);
        QFETCH(QString, colours);
        fillStretchCheck();
        // A trailing name without a text is ignored.
        for (int i = 0; i + 1 < changes.size(); i += 2)
            set(qPrintable(changes[i]), changes[i + 1]);
        press();
        QCOMPARE(beeps, 0);
        QCOMPARE(texts(labels(162, 170)), expected);
        // this-> is needed because the local colours string hides the member function.
        QCOMPARE(this->colours(labels(162, 170)), colours);
    }

    void windowStretchCheckWithoutDensity()
    {
        fillStretchCheck();
        // No density row gives the same non-finite texts as density 0 in
        // stretchCheckDivisionsByZero.
        choose("PopupMenu4", -1);
        press();
        QCOMPARE(texts(labels(162, 170)),
                 (QStringList{"∞ µm", "∞ %", "4.17 %", "16.05 kg", "-1.53 %", "∞ m", "NaN m",
                              "NaN %", "NaN %"}));
        QCOMPARE(colours(labels(162, 170)), QStringLiteral("RRGGGRRRR"));
    }

    void windowStretchCheckRequiredFields_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("error");
        // Six required fields; TextField8 and TextField9 may be empty.
        for (int n : {5, 6, 7, 10, 11, 12})
            QTest::newRow(qPrintable(QStringLiteral("TextField%1").arg(n)))
                << QStringLiteral("TextField%1").arg(n) << true;
        for (int n : {8, 9})
            QTest::newRow(qPrintable(QStringLiteral("TextField%1").arg(n)))
                << QStringLiteral("TextField%1").arg(n) << false;
    }

    void windowStretchCheckRequiredFields()
    {
        QFETCH(QString, field);
        QFETCH(bool, error);
        // Earlier results with their colours, then the field emptied.
        fillStretchCheck();
        set("TextField12", QStringLiteral("100"));
        press();
        QCOMPARE(colours(labels(162, 170)), QStringLiteral("RRGGGRRRR"));
        set(qPrintable(field), QString());
        if (error) {
            expectRequiredFieldError(labels(162, 170));
        } else {
            press();
            QCOMPARE(beeps, 0);
        }
    }

    void windowElongation_data()
    {
        QTest::addColumn<QString>("S");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("colours");
        QTest::newRow("setting 150") << "150" << QStringList{"507.84 g", "153.92 %", "2.61 %"} << "KKG";
        QTest::newRow("setting 200") << "200" << QStringList{"507.84 g", "153.92 %", "-23.04 %"} << "KKR";
        // An empty setting shows 0.00 % in green, like "0".
        QTest::newRow("no setting") << "" << QStringList{"507.84 g", "153.92 %", "0.00 %"} << "KKG";
        QTest::newRow("setting 0") << "0" << QStringList{"507.84 g", "153.92 %", "0.00 %"} << "KKG";
    }

    void windowElongation()
    {
        QFETCH(QString, S);
        QFETCH(QStringList, expected);
        QFETCH(QString, colours);
        fillElongation("");
        set("TextField18", S);
        press();
        QCOMPARE(beeps, 0);
        QCOMPARE(texts(labels(171, 173)), expected);
        QCOMPARE(this->colours(labels(171, 173)), colours);
    }

    void windowElongationNotANumberIsRed()
    {
        // Width 1e308 and measured use "1e400" give ∞ and NaN, and the NaN deviation is red.
        fillElongation("150");
        set("TextField13", QStringLiteral("1e308"));
        set("TextField17", QStringLiteral("1e400"));
        press();
        QCOMPARE(texts(labels(171, 173)), (QStringList{"∞ g", "NaN %", "NaN %"}));
        QCOMPARE(colours(labels(171, 173)), QStringLiteral("KKR"));
    }

    void windowElongationRequiredFields()
    {
        // Each pass starts from fresh figures and a red result, and resets the beep count. Zero in
        // fields 13..17 is refused. Zero in field 18, the setting, gives a green 0 %.
        for (int n = 13; n <= 18; ++n) {
            fillElongation("200");
            press();
            QCOMPARE(colours(labels(171, 173)), QStringLiteral("KKR"));
            beeps = 0;
            const QByteArray field = "TextField" + QByteArray::number(n);
            set(field.constData(), QStringLiteral("0"));
            if (n < 18) {
                expectRequiredFieldError(labels(171, 173));
            } else {
                press();
                QCOMPARE(beeps, 0);
                QCOMPARE(colours(labels(171, 173)), QStringLiteral("KKG"));
            }
        }
    }

    void windowConsumption()
    {
        fillConsumption();
        press();
        QCOMPARE(beeps, 0);
        QCOMPARE(texts(labels(174, 180)),
                 (QStringList{"67.71 m", "716.42 g", "358.21 Ft", "238.81 g", "119.40 Ft", "2.39 kg",
                              "1,194.03 Ft"}));
        QCOMPARE(colours(labels(174, 180)), QStringLiteral("KKKKKKK"));

        // Program and rain cover rows 1 give the "once, rain cover" figure of 60.86 m.
        choose("PopupMenu7", 1);
        choose("PopupMenu8", 1);
        press();
        QCOMPARE(text(QStringLiteral("StaticText174")), QStringLiteral("60.86 m"));

        // No rows chosen: program factor 1, rain cover 3, as row 1 of each.
        choose("PopupMenu7", -1);
        choose("PopupMenu8", -1);
        press();
        QCOMPARE(text(QStringLiteral("StaticText174")), QStringLiteral("60.86 m"));

        // Neither price nor pallets: zeros, not dashes.
        choose("PopupMenu7", 0);
        choose("PopupMenu8", 0);
        set("TextField28", QString());
        set("TextField29", QStringLiteral("0"));
        press();
        QCOMPARE(beeps, 0);
        QCOMPARE(texts(labels(174, 180)),
                 (QStringList{"67.71 m", "716.42 g", "0.00 Ft", "238.81 g", "0.00 Ft", "0.00 kg",
                              "0.00 Ft"}));
    }

    void windowConsumptionNonFinite()
    {
        fillConsumption();
        set("TextField23", QStringLiteral("500"));   // overlap as wide as the film
        press();
        QCOMPARE(beeps, 0);
        QCOMPARE(texts(labels(174, 180)),
                 (QStringList{"∞ m", "∞ g", "∞ Ft", "∞ g", "∞ Ft", "∞ kg", "∞ Ft"}));

        fillConsumption();
        set("TextField27", QStringLiteral("-100"));
        press();
        QCOMPARE(texts(labels(174, 180)),
                 (QStringList{"67.71 m", "716.42 g", "358.21 Ft", "∞ g", "∞ Ft", "∞ kg", "∞ Ft"}));
    }

    void windowConsumptionRequiredFields()
    {
        // Fields 19..27 are required; empty fields 28 and 29 let the run go on.
        for (int n = 19; n <= 29; ++n) {
            fillConsumption();
            beeps = 0;
            const QByteArray field = "TextField" + QByteArray::number(n);
            set(field.constData(), QString());
            if (n <= 27) {
                expectRequiredFieldError(labels(174, 180));
            } else {
                press();
                QCOMPARE(beeps, 0);
            }
        }
    }

    // A fresh window has empty fields, so each of the four calculations refuses and beeps once.
    void dispatcherRunsTheVisiblePage()
    {
        // Every field empty: each of the four calculations refuses, so the
        // beep tells which ran; the other pages' results stay untouched.
        const QStringList all = labels(209, 212) + labels(162, 180);
        for (int page = 0; page <= 3; ++page) {
            showPage(page);
            for (const QString &l : all)
                w->label(l)->setText(QStringLiteral("x"));
            beeps = 0;
            press();
            QCOMPARE(beeps, 1);
            QCOMPARE(text(QStringLiteral("StaticText34")), errorText());
            QCOMPARE(texts(all), QStringList(all.size(), QStringLiteral("x")));
        }
        // And the visible page's calculation, not another's: results land
        // on page 2 only.
        fillElongation("150");
        fillStretchCheck();
        showPage(2);
        w->label(QStringLiteral("StaticText162"))->clear();
        press();
        QCOMPARE(text(QStringLiteral("StaticText171")), QStringLiteral("507.84 g"));
        QVERIFY(text(QStringLiteral("StaticText162")).isEmpty());
    }

    // The error text stays after a later run completes; nothing clears StaticText34.
    void successfulRunKeepsTheErrorText()
    {
        fillElongation("150");
        set("TextField13", QString());
        press();
        QCOMPARE(text(QStringLiteral("StaticText34")), errorText());
        set("TextField13", QStringLiteral("500"));
        press();
        QCOMPARE(beeps, 1);
        QCOMPARE(text(QStringLiteral("StaticText34")), errorText());
        QCOMPARE(text(QStringLiteral("StaticText173")), QStringLiteral("2.61 %"));
        // Pressing again with the same inputs shows the same.
        press();
        QCOMPARE(texts(labels(171, 173)), (QStringList{"507.84 g", "153.92 %", "2.61 %"}));
        QCOMPARE(colours(labels(171, 173)), QStringLiteral("KKG"));
    }

    // ---- order of effects --------------------------------------------------------

    void orderOfEffects_data()
    {
        // Same as the write order test, but the places come from the per-page functions, the label
        // is a Latin-1 char string, and the expected texts group thousands with a comma.
        QTest::addColumn<QStringList>("effects");    // what the run does to the window, in order
        QTest::addColumn<QStringList>("expected");
        const QString p = QStringLiteral("-###,###,###,###.00");
        auto describe = [](const std::vector<calcui::Effect> &effects) {
            QStringList out;
            for (const calcui::Effect &e : effects) {
                if (e.kind == calcui::Effect::RequiredFieldError)
                    out << QStringLiteral("error");
                else if (e.kind == calcui::Effect::Colour)
                    out << QStringLiteral("colour %1 %2")
                               .arg(QLatin1String(e.label), e.verdict == G ? "G" : "R");
                else
                    out << QStringLiteral("text %1 %2").arg(QLatin1String(e.label), e.text);
            }
            return out;
        };
        const QStringList error{QStringLiteral("error")};

        // The outcome is taken before t is zeroed, so the copy serves for the error row.
        auto film = pe23x500(0, 100, 0);
        const auto filmOut = calc::filmQuantity(film);
        film.t = 0;
        QTest::newRow("film quantity")
            << describe(calcui::effectsOf(filmOut, calcui::filmQuantityPlaces(0), p))
            << QStringList{"text StaticText209 9,451.80 m", "text StaticText210 4,725.90 m²",
                           "text StaticText211 -", "text StaticText212 -"};
        QTest::newRow("film quantity error")
            << describe(calcui::effectsOf(calc::filmQuantity(film), calcui::filmQuantityPlaces(0), p))
            << error;
        auto m2 = pe23x500(1, 1000, 10);
        QTest::newRow("film quantity m²")
            << describe(calcui::effectsOf(calc::filmQuantity(m2), calcui::filmQuantityPlaces(1), p))
            << QStringList{"text StaticText209 21.16 kg", "text StaticText210 472.59 Ft/kg"};
        // With unit -1 and no places, nothing at all is expected.
        m2.unit = -1;
        QTest::newRow("film quantity without unit")
            << describe(calcui::effectsOf(calc::filmQuantity(m2), calcui::filmQuantityPlaces(-1), p))
            << QStringList{};

        auto thin = stretchExample();
        thin.W10 = 100;
        thin.GM = 16.8;
        thin.LN = 0;
        QTest::newRow("stretch check")
            << describe(calcui::effectsOf(calc::stretchCheck(thin), calcui::stretchCheckPlaces(), p))
            << QStringList{"colour StaticText162 R", "colour StaticText163 R",
                           "colour StaticText164 G", "colour StaticText165 R",
                           "colour StaticText166 R", "colour StaticText167 G",
                           "colour StaticText168 G", "colour StaticText169 G",
                           "colour StaticText170 G", "text StaticText162 21.74 µm",
                           "text StaticText163 -5.48 %",   "text StaticText164 4.17 %",
                           "text StaticText165 15.55 kg",  "text StaticText166 -4.60 %",
                           "text StaticText167 1,540.64 m", "text StaticText168 1,555.00 m",
                           "text StaticText169 0.93 %",    "text StaticText170 0.93 %"};
        thin.GM = 0;
        QTest::newRow("stretch check error")
            << describe(calcui::effectsOf(calc::stretchCheck(thin), calcui::stretchCheckPlaces(), p))
            << error;

        auto el = elongationExample(200);
        QTest::newRow("elongation")
            << describe(calcui::effectsOf(calc::elongation(el), calcui::elongationPlaces(), p))
            << QStringList{"colour StaticText173 R", "text StaticText171 507.84 g",
                           "text StaticText172 153.92 %", "text StaticText173 -23.04 %"};
        el.M = 0;
        QTest::newRow("elongation error")
            << describe(calcui::effectsOf(calc::elongation(el), calcui::elongationPlaces(), p))
            << error;

        auto co = consumptionExample();
        QTest::newRow("consumption")
            << describe(calcui::effectsOf(calc::consumption(co), calcui::consumptionPlaces(), p))
            << QStringList{"text StaticText174 67.71 m",   "text StaticText175 716.42 g",
                           "text StaticText176 358.21 Ft", "text StaticText177 238.81 g",
                           "text StaticText178 119.40 Ft", "text StaticText179 2.39 kg",
                           "text StaticText180 1,194.03 Ft"};
        co.s = 0;
        QTest::newRow("consumption error")
            << describe(calcui::effectsOf(calc::consumption(co), calcui::consumptionPlaces(), p))
            << error;
    }

    void orderOfEffects()
    {
        QFETCH(QStringList, effects);
        QFETCH(QStringList, expected);
        QCOMPARE(effects, expected);
    }

    // ---- display precision ---------------------------------------------------------

    void displayPrecisionDefault()
    {
        // The default pattern has two decimals, which is row 2 of PopupMenu17.
        QCOMPARE(w->kerekito, QStringLiteral("-###,###,###,###.00"));
        QCOMPARE(w->list(QStringLiteral("PopupMenu17"))->currentIndex(), 2);
        fillElongation("150");
        press();
        QCOMPARE(text(QStringLiteral("StaticText171")), QStringLiteral("507.84 g"));
    }

    void displayPrecisionRows_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("shown");
        // Row n shows n decimals. The pattern gets ".0" after row 0 and one more "0" after each
        // later row.
        const char *shown[] = {"508 g", "507.8 g", "507.84 g", "507.840 g", "507.8400 g",
                               "507.84000 g", "507.840000 g"};
        QString pattern = QStringLiteral("-###,###,###,###");
        for (int row = 0; row <= 6; ++row) {
            QTest::newRow(QByteArray("row ") + QByteArray::number(row)) << row << pattern << QString::fromLatin1(shown[row]);
            pattern += row == 0 ? QStringLiteral(".0") : QStringLiteral("0");
        }
    }

    void displayPrecisionRows()
    {
        QFETCH(int, row);
        QFETCH(QString, pattern);
        QFETCH(QString, shown);
        fillElongation("150");
        // Row 3 is chosen first so that choosing any row, 2 included, changes the selection and
        // fires the combo box's change.
        choose("PopupMenu17", 3);   // a row other than all of them first
        choose("PopupMenu17", row);
        QCOMPARE(w->kerekito, pattern);
        // The chosen row is also stored in byte 16 of the application's pp.
        QCOMPARE(App::instance()->pp[16], uint8_t(row));
        press();
        QCOMPARE(text(QStringLiteral("StaticText171")), shown);
    }

    // A new precision does not rewrite results already shown, or the StaticText34 text; it applies
    // at the next press.
    void displayPrecisionTakesEffectAtTheNextRun()
    {
        fillElongation("150");
        choose("PopupMenu17", 0);
        press();
        const QStringList whole{"508 g", "154 %", "3 %"};
        QCOMPARE(texts(labels(171, 173)), whole);
        w->label(QStringLiteral("StaticText34"))->setText(QStringLiteral("help"));
        choose("PopupMenu17", 6);
        QCOMPARE(texts(labels(171, 173)), whole);
        QCOMPARE(text(QStringLiteral("StaticText34")), QStringLiteral("help"));
        press();
        QCOMPARE(texts(labels(171, 173)),
                 (QStringList{"507.840000 g", "153.920000 %", "2.613333 %"}));
        // No row: the format stays, the remembered byte takes -1's low bits.
        choose("PopupMenu17", -1);
        // The six-decimal pattern of the last row stays, and -1 becomes 255 as a uint8_t.
        QCOMPARE(w->kerekito, QStringLiteral("-###,###,###,###.000000"));
        QCOMPARE(App::instance()->pp[16], uint8_t(255));
    }
};

// The application object comes from testmain.h, chosen by the test folder's PRAVENTO_TESTS_OF_
// macro; the moc include supplies this class's meta-object code.
PRAVENTO_TEST_MAIN(TestCalc0to3)
#include "tst_calc0to3.moc"
