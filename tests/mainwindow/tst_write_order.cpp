// The one road by which every calculation's outcome reaches its page, as
// data and without a window: on a zero required input the error alone;
// otherwise every colour first, then the texts in label order. Results
// group thousands with a no-break space, written \u00A0 in the texts below.
#include "testmain.h"

#include "CalcExamples.h"

#include "calc/BagQuantity.h"
#include "calc/CalcCommon.h"
#include "calc/Consumption.h"
#include "calc/Elongation.h"
#include "calc/FilmCheck.h"
#include "calc/FilmQuantity.h"
#include "calc/HoodCheck.h"
#include "calc/HoodSize.h"
#include "calc/StretchCheck.h"
#include "mainwindow/calculations/CalcFrame.h"
#include "mainwindow/layout/PageTable.h"

namespace {
// Shorthand for the green verdict; describe prints "G" for it and "R" for any other verdict, so a
// third verdict would also read as red here.
constexpr calc::Verdict G = calc::Verdict::Green;
} // namespace

// Every calculation runs inside the data function, and each row stores both the described effects
// and the expected list; the test slot only compares the two lists row by row.
class TestWriteOrder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row runs one calculation on plain example input and passes its outcome through
    // calcui::effectsOf with the page's result places and the number pattern p, so no window is
    // built.
    void orderOfEffects_data()
    {
        // Each entry is one effect turned into text by describe: "error", "open second stage",
        // "colour <label> G|R" or "text <label> <shown text>".
        QTest::addColumn<QStringList>("effects");    // what the run does to the window, in order
        QTest::addColumn<QStringList>("expected");
        // The pattern shows results with two decimals, so 9451.7958… appears as 9 451.80.
        const QString p = QStringLiteral("-###,###,###,###.00");
        // The kind is tested in order: error, then opening the second stage, then colour. Any
        // other kind is printed as a text effect with its label and text. The label name is built
        // from e.label for every effect, but error and second-stage lines print without it.
        auto describe = [](const std::vector<calcui::Effect> &effects) {
            QStringList out;
            for (const calcui::Effect &e : effects) {
                const QString label = QStringLiteral("StaticText%1").arg(e.label);
                if (e.kind == calcui::Effect::RequiredFieldError)
                    out << QStringLiteral("error");
                else if (e.kind == calcui::Effect::OpenSecondStage)
                    out << QStringLiteral("open second stage");
                else if (e.kind == calcui::Effect::Colour)
                    out << QStringLiteral("colour %1 %2").arg(label, e.verdict == G ? "G" : "R");
                else
                    out << QStringLiteral("text %1 %2").arg(label, e.text);
            }
            // The list keeps the order of the effect vector, so comparing it checks both the
            // content and the order of the writes.
            return out;
        };
        // What one run does to the page's arrangement.
        auto run = [&](const calc::Outcome &out, const PageResults &page, int arrangement) {
            // resultPlaces maps the page's results table and an arrangement number to the labels
            // the outcome's results go to. The same outcome placed with another arrangement can
            // land on other labels.
            return describe(calcui::effectsOf(out, calcui::resultPlaces(page, arrangement), p));
        };
        // An error row expects this one entry and nothing more, so any colour or text written
        // beside the error fails the comparison.
        const QStringList error{QStringLiteral("error")};

        // The expected texts show dashes in the last two places, the prices of this row.
        auto film = pe23x500(0, 100, 0);
        // This outcome is computed before t is zeroed below, so the first row is a complete run
        // and the same input can be reused for the error row.
        const auto filmOut = calc::filmQuantity(film);
        // A zero thickness is a required input at zero, so the next row expects the error alone.
        film.t = 0;
        QTest::newRow("film quantity")
            << run(filmOut, page1Results(), 0)
            << QStringList{"text StaticText209 9\u00A0451.80 m", "text StaticText210 4\u00A0725.90 m²",
                           "text StaticText211 -", "text StaticText212 -"};
        QTest::newRow("film quantity error")
            << run(calc::filmQuantity(film), page1Results(), 0)
            << error;
        // With unit 1 the outcome has two results only, so just StaticText209 and 210 are written
        // and 211 and 212 get no effect at all.
        auto m2 = pe23x500(1, 1000, 10);
        QTest::newRow("film quantity m²")
            << run(calc::filmQuantity(m2), page1Results(), 1)
            << QStringList{"text StaticText209 21.16 kg", "text StaticText210 472.59 Ft/kg"};
        // With unit -1 and arrangement -1 the row expects an empty list: not even the error is
        // reported.
        m2.unit = -1;
        QTest::newRow("film quantity without unit")
            << run(calc::filmQuantity(m2), page1Results(), -1)
            << QStringList{};

        // These are the same three changes as the "thin and light" stretch check row, so the
        // verdicts here are RRGRRGGGG in label order.
        auto thin = stretchExample();
        thin.W10 = 100;
        thin.GM = 16.8;
        thin.LN = 0;
        // All nine results are coloured, so nine colour effects come first, in label order
        // 162..170, then the nine texts in the same order.
        QTest::newRow("stretch check")
            << run(calc::stretchCheck(thin), page2Results(), 0)
            << QStringList{"colour StaticText162 R", "colour StaticText163 R",
                           "colour StaticText164 G", "colour StaticText165 R",
                           "colour StaticText166 R", "colour StaticText167 G",
                           "colour StaticText168 G", "colour StaticText169 G",
                           "colour StaticText170 G", "text StaticText162 21.74 µm",
                           "text StaticText163 -5.48 %",   "text StaticText164 4.17 %",
                           "text StaticText165 15.55 kg",  "text StaticText166 -4.60 %",
                           "text StaticText167 1\u00A0540.64 m", "text StaticText168 1\u00A0555.00 m",
                           "text StaticText169 0.93 %",    "text StaticText170 0.93 %"};
        // A zero measured gross weight is a required input at zero, so only the error remains.
        thin.GM = 0;
        QTest::newRow("stretch check error")
            << run(calc::stretchCheck(thin), page2Results(), 0)
            << error;

        // Only the third result is coloured, so a single colour effect for StaticText173 comes
        // before the three texts. Uncoloured results add no colour effect.
        auto el = elongationExample(200);
        QTest::newRow("elongation")
            << run(calc::elongation(el), page3Results(), 0)
            << QStringList{"colour StaticText173 R", "text StaticText171 507.84 g",
                           "text StaticText172 153.92 %", "text StaticText173 -23.04 %"};
        // With zero measured use the elongation refuses, so only the error is left.
        el.M = 0;
        QTest::newRow("elongation error")
            << run(calc::elongation(el), page3Results(), 0)
            << error;

        // The consumption results carry no colour, so the list has only its seven texts in label
        // order.
        auto co = consumptionExample();
        QTest::newRow("consumption")
            << run(calc::consumption(co), page4Results(), 0)
            << QStringList{"text StaticText174 67.71 m",   "text StaticText175 716.42 g",
                           "text StaticText176 358.21 Ft", "text StaticText177 238.81 g",
                           "text StaticText178 119.40 Ft", "text StaticText179 2.39 kg",
                           "text StaticText180 1\u00A0194.03 Ft"};
        // A zero pre-stretch is a required input at zero here, so only the error is left.
        co.s = 0;
        QTest::newRow("consumption error")
            << run(calc::consumption(co), page4Results(), 0)
            << error;

        // StaticText183 gets no colour effect, only a text. The texts still run in label order
        // 181..191 after all ten colours.
        calc::FilmCheckInput fc = filmCheckExample(calc::KnownNetKg, 10);
        // The colours in the order the deviations are judged: length, area,
        // net weight, thickness.
        QTest::newRow("film check")
            << run(calc::filmCheck(fc), page5Results(), 0)
            << QStringList{"colour StaticText186 R", "colour StaticText187 R",
                           "colour StaticText188 R", "colour StaticText189 R",
                           "colour StaticText190 R", "colour StaticText191 R",
                           "colour StaticText184 R", "colour StaticText185 R",
                           "colour StaticText181 G", "colour StaticText182 G",
                           "text StaticText181 19.52 µm",   "text StaticText182 -2.40 %",
                           "text StaticText183 10.00 kg",   "text StaticText184 10.45 kg",
                           "text StaticText185 -4.35 %",    "text StaticText186 1\u00A0086.96 m",
                           "text StaticText187 1\u00A0136.36 m", "text StaticText188 -4.35 %",
                           "text StaticText189 543.48 m²",  "text StaticText190 556.82 m²",
                           "text StaticText191 -2.40 %"};
        // Zeroing Ce turns the same run into the error alone.
        fc.Ce = 0;
        QTest::newRow("film check error")
            << run(calc::filmCheck(fc), page5Results(), 0)
            << error;

        // The first result, StaticText192, is uncoloured; the three colours for 193..195 come
        // before all four texts.
        calc::HoodCheckInput hc = hoodCheckExample();
        QTest::newRow("hood check")
            << run(calc::hoodCheck(hc), page6Results(), 0)
            << QStringList{"colour StaticText193 G", "colour StaticText194 G",
                           "colour StaticText195 G", "text StaticText192 220.80 g",
                           "text StaticText193 -4.00 %", "text StaticText194 52.08 µm",
                           "text StaticText195 4.17 %"};
        // A zero b gives the error alone.
        hc.b = 0;
        QTest::newRow("hood check error")
            << run(calc::hoodCheck(hc), page6Results(), 0)
            << error;

        // The bag page's first stage opens the second-stage inputs after its
        // three texts; with the second stage its six texts follow.
        calc::BagInput bag = bagExample();
        // The first stage writes three texts and then opens the second-stage inputs. Both bag rows
        // share this list, so with the second stage its six texts must come after that effect and
        // not before it.
        const QStringList firstStage{"text StaticText196 780.00 mm",
                                     "text StaticText197 0.37 m²/db | 16.86 g/db",
                                     "text StaticText198 36.66 m² | 1.69 kg", "open second stage"};
        // Both bag rows use kFilmArrangement of page 7, which routes the texts to
        // StaticText196..204.
        QTest::newRow("bag quantity, first stage")
            << run(calc::bagQuantity(bag), page7Results(), kFilmArrangement)
            << firstStage;
        // With the second stage on, the first-stage effects are unchanged and six more texts
        // follow.
        bag.secondStage = true;
        QTest::newRow("bag quantity, both stages")
            << run(calc::bagQuantity(bag), page7Results(), kFilmArrangement)
            << firstStage + QStringList{"text StaticText199 0.38 m²/db",
                                        "text StaticText200 37.60 m² össz.",
                                        "text StaticText201 17.30 g/db",
                                        "text StaticText202 1.73 kg össz.",
                                        "text StaticText203 15.57 Ft",
                                        "text StaticText204 1\u00A0556.64 Ft"};
        // Even with secondStage still set, a zero S gives the error alone: no texts and no opening
        // of the second stage.
        bag.S = 0;
        QTest::newRow("bag quantity error")
            << run(calc::bagQuantity(bag), page7Results(), kFilmArrangement)
            << error;

        // The hood size runs on the same page 7 table under kHoodArrangement, whose five texts
        // land on StaticText199..203, the labels the bag's second stage also uses.
        calc::HoodSizeInput hood = hoodSizeExample();
        QTest::newRow("hood size")
            << run(calc::hoodSize(hood), page7Results(), kHoodArrangement)
            << QStringList{"text StaticText199 (2x 262.50) x", "text StaticText200 525.00 x",
                           "text StaticText201 728.75 mm", "text StaticText202 140.79 g/db",
                           "text StaticText203 14.08 kg"};
        // A zero H gives the error alone, the same as on every other page.
        hood.H = 0;
        QTest::newRow("hood size error")
            << run(calc::hoodSize(hood), page7Results(), kHoodArrangement)
            << error;
    }

    // The effects were computed when the data was built, so this slot only fetches the two lists
    // and compares them.
    void orderOfEffects()
    {
        QFETCH(QStringList, effects);
        QFETCH(QStringList, expected);
        QCOMPARE(effects, expected);
    }
};

// testmain.h picks the application object from the PRAVENTO_TESTS_OF_ macro that the build
// defines, then runs this test object with QTest::qExec.
PRAVENTO_TEST_MAIN(TestWriteOrder)
#include "tst_write_order.moc"
