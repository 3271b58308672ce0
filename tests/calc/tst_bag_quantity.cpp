// The shrink film and bag quantity on plain numbers: both stages for each
// film kind, packaging style and price unit, and what a press gives: the
// required inputs, the first stage's values and the second's after them.
#include "testmain.h"

#include "CalcExamples.h"
#include "CompareNumbers.h"

#include "calc/BagQuantity.h"

using namespace calc;

// Each row of bagStages_data holds its inputs and expected outputs as flat vectors in the column
// order noted there, and bagStages unpacks them by index, so adding or moving a column means
// shifting the indices in both methods.
class TestBagQuantity : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void bagStages_data()
    {
        // filmKind, style, film type row, t, L, B, H, F, S, n, U, p, priceUnit
        QTest::addColumn<QVector<double>>("in");
        // k, c, P, W, width, A, G, A*n, G*n/1000 | m, Au, An, Gu, Gt, Cp, Ct
        QTest::addColumn<QVector<double>>("out");

        // The base row is flat film (0), full wrapping (0), film type row 0 (density 0.92), t 50,
        // L 300, B 200, H 100, F 50, S 20, 100 packs, film width 800, price 900, and price per kg
        // (0); each other row changes one or two of these by index through `with`.
        const QVector<double> base = {0, 0, 0, 50, 300, 200, 100, 50, 20, 100, 800, 900, 0};
        auto with = [](QVector<double> v, int i, double x) { v[i] = x; return v; };

        // The expected numbers fit these relations: width = k·W = 2·390 = 780, A = P·width/10⁶ =
        // 470·780/10⁶ = 0.3666, G = A·t·0.92 = 16.8636, A·n = 36.66 and G·n/1000 = 1.68636; in the
        // second stage Au = P·U/10⁶ = 0.376, Gu = Au·t·0.92 = 17.296, Cp = Gu·p/1000 = 15.5664 and
        // Ct = Cp·n = 1556.64.
        QTest::newRow("flat, full wrapping, Ft/kg") << base
            << QVector<double>{2, 1.2, 470, 390, 780, 0.3666, 16.8636, 36.66, 1.68636,
                               1, 0.376, 37.6, 17.296, 1.7296, 15.5664, 1556.64};
        // Per m² the costs are taken from area instead: Cp = Au·p = 0.376·900 = 338.4 and Ct =
        // 33840, while every other value stays as in the per-kg row.
        QTest::newRow("flat, full wrapping, Ft/m²") << with(base, 12, 1)
            << QVector<double>{2, 1.2, 470, 390, 780, 0.3666, 16.8636, 36.66, 1.68636,
                               1, 0.376, 37.6, 17.296, 1.7296, 338.4, 33840};
        // A price unit of -1 (no row chosen) gives the same costs as the per-m² row, not the
        // per-kg ones.
        QTest::newRow("price unit without a row is per m²") << with(base, 12, -1)
            << QVector<double>{2, 1.2, 470, 390, 780, 0.3666, 16.8636, 36.66, 1.68636,
                               1, 0.376, 37.6, 17.296, 1.7296, 338.4, 33840};
        // Band wrapping lowers c to 0.8 and W to 350, and with k 1 and m 2 the unit area Au
        // doubles to 0.752.
        QTest::newRow("flat, band wrapping") << with(base, 1, 1)
            << QVector<double>{1, 0.8, 470, 350, 350, 0.329, 15.134, 32.9, 1.5134,
                               2, 0.752, 75.2, 34.592, 3.4592, 31.1328, 3113.28};
        // With no style row, c and W stay as for full wrapping, but k is 1, so width is 390
        // instead of 780.
        QTest::newRow("flat, no style row") << with(base, 1, -1)
            << QVector<double>{1, 1.2, 470, 390, 390, 0.3666, 16.8636, 36.66, 1.68636,
                               1, 0.376, 37.6, 17.296, 1.7296, 15.5664, 1556.64};
        // Half-tube gives the same first stage as the row with no style row, but m 2 doubles every
        // second-stage value.
        QTest::newRow("half-tube, full wrapping") << with(base, 0, 1)
            << QVector<double>{1, 1.2, 470, 390, 390, 0.3666, 16.8636, 36.66, 1.68636,
                               2, 0.752, 75.2, 34.592, 3.4592, 31.1328, 3113.28};
        QTest::newRow("half-tube, band wrapping") << with(with(base, 0, 1), 1, 1)
            << QVector<double>{1, 0.8, 470, 350, 350, 0.329, 15.134, 32.9, 1.5134,
                               2, 0.752, 75.2, 34.592, 3.4592, 31.1328, 3113.28};
        QTest::newRow("half-tube, no style row") << with(with(base, 0, 1), 1, -1)
            << QVector<double>{1, 1.2, 470, 390, 390, 0.3666, 16.8636, 36.66, 1.68636,
                               2, 0.752, 75.2, 34.592, 3.4592, 31.1328, 3113.28};
        // Film type row -1 maps to density 0, so every weight and the per-kg costs come out 0
        // while the areas stay.
        QTest::newRow("no film type: weights and kg costs 0") << with(base, 2, -1)
            << QVector<double>{2, 1.2, 470, 390, 780, 0.3666, 0, 36.66, 0,
                               1, 0.376, 37.6, 0, 0, 0, 0};
        // With no packs only the totals drop to 0; per-pack values are unchanged.
        QTest::newRow("no packs: totals 0") << with(base, 9, 0)
            << QVector<double>{2, 1.2, 470, 390, 780, 0.3666, 16.8636, 0, 0,
                               1, 0.376, 0, 17.296, 0, 15.5664, 0};
        // A film width of 0 leaves the first stage and m as they were and zeroes the rest of the
        // second stage.
        QTest::newRow("no film width: second stage 0") << with(base, 10, 0)
            << QVector<double>{2, 1.2, 470, 390, 780, 0.3666, 16.8636, 36.66, 1.68636,
                               1, 0, 0, 0, 0, 0, 0};
        // A price of 0 zeroes only the two costs.
        QTest::newRow("no price: costs 0") << with(base, 11, 0)
            << QVector<double>{2, 1.2, 470, 390, 780, 0.3666, 16.8636, 36.66, 1.68636,
                               1, 0.376, 37.6, 17.296, 1.7296, 0, 0};
    }

    // bagSecondStage takes the first stage's result as input, so the first stage is computed and
    // checked before the second.
    void bagStages()
    {
        QFETCH(QVector<double>, in);
        QFETCH(QVector<double>, out);
        BagInput b;
        b.filmKind = int(in[0]);
        b.style = int(in[1]);
        // The film type row is turned into a density here, so a row out of range reaches BagInput
        // as density 0.
        b.rho = filmTypeDensity(int(in[2]));
        b.t = in[3];
        b.L = in[4];
        b.B = in[5];
        b.H = in[6];
        b.F = in[7];
        b.S = in[8];
        b.n = in[9];
        b.U = in[10];
        b.p = in[11];
        b.priceUnit = int(in[12]);
        const BagFirstStage f = bagFirstStage(b);
        COMPARE_NUMBER(f.k, out[0]);
        COMPARE_NUMBER(f.c, out[1]);
        COMPARE_NUMBER(f.P, out[2]);
        COMPARE_NUMBER(f.W, out[3]);
        COMPARE_NUMBER(f.width, out[4]);
        COMPARE_NUMBER(f.A, out[5]);
        COMPARE_NUMBER(f.G, out[6]);
        COMPARE_NUMBER(f.areaTotal, out[7]);
        COMPARE_NUMBER(f.weightTotal, out[8]);
        const BagSecondStage s = bagSecondStage(b, f);
        COMPARE_NUMBER(s.m, out[9]);
        COMPARE_NUMBER(s.Au, out[10]);
        COMPARE_NUMBER(s.An, out[11]);
        COMPARE_NUMBER(s.Gu, out[12]);
        COMPARE_NUMBER(s.Gt, out[13]);
        COMPARE_NUMBER(s.Cp, out[14]);
        COMPARE_NUMBER(s.Ct, out[15]);
    }

    void bagQuantityRequiredInputs_data()
    {
        // `which` indexes both names[] and the pointer list in bagQuantityRequiredInputs, so the
        // two must stay in the same order.
        QTest::addColumn<int>("which");       // input zeroed: t, L, B, H, F, S, n, U, p
        QTest::addColumn<int>("zeroInput");   // -1: no error
        const char *names[] = {"thickness", "length", "width", "height", "sealing frame",
                               "waste strip", "packs", "film width", "price"};
        // Only the first six inputs (t to S) are required: zeroing n, U or p expects Status::Done
        // and zeroInput -1.
        for (int which = 0; which < 9; ++which)
            QTest::newRow(names[which]) << which << (which < 6 ? which : -1);
    }

    void bagQuantityRequiredInputs()
    {
        QFETCH(int, which);
        QFETCH(int, zeroInput);
        // Each case runs with and without the second stage, which checks that both stages require
        // the same inputs.
        for (bool secondStage : {false, true}) {
            BagInput in = bagExample();
            in.secondStage = secondStage;
            double *inputs[] = {&in.t, &in.L, &in.B, &in.H, &in.F, &in.S, &in.n, &in.U, &in.p};
            *inputs[which] = 0;
            Outcome out = bagQuantity(in);
            QCOMPARE(out.status, zeroInput < 0 ? Status::Done : Status::RequiredZero);
            QCOMPARE(out.zeroInput, zeroInput);
            // A required zero returns no results at all.
            if (zeroInput >= 0)
                QCOMPARE(int(out.count), 0);
            // A negative figure is no zero.
            *inputs[which] = -5;
            // Only an exact zero is reported; -5 in the same input passes the check.
            QCOMPARE(bagQuantity(in).status, Status::Done);
        }
    }

    // Checks which results bagQuantity lists and in what order, by comparing them with the stage
    // functions run directly on bagExample().
    void bagQuantityStages()
    {
        BagInput in = bagExample();
        const BagFirstStage first = bagFirstStage(in);
        const BagSecondStage second = bagSecondStage(in, first);
        const QVector<double> firstValues = {first.width, first.A, first.G, first.areaTotal,
                                             first.weightTotal};
        const QVector<double> secondValues = {second.Au, second.An, second.Gu, second.Gt,
                                              second.Cp, second.Ct};

        // Without a first-stage result on the page: the first stage alone.
        Outcome out = bagQuantity(in);
        QCOMPARE(out.status, Status::Done);
        // With the first stage alone there are five results, in the order width, A, G, areaTotal,
        // weightTotal.
        QCOMPARE(int(out.count), 5);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(out.results[i].value, firstValues[i]);

        in.secondStage = true;
        out = bagQuantity(in);
        // With secondStage set, the six second-stage results follow from index 5, making eleven.
        QCOMPARE(int(out.count), 11);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(out.results[i].value, firstValues[i]);
        for (int i = 0; i < 6; ++i)
            QCOMPARE(out.results[5 + i].value, secondValues[i]);
        // This calculation colours no result and dashes none.
        QCOMPARE(int(out.colourCount), 0);
        for (int i = 0; i < 11; ++i)
            QVERIFY(!out.results[i].coloured && !out.results[i].dash);
    }
};

PRAVENTO_TEST_MAIN(TestBagQuantity)
#include "tst_bag_quantity.moc"
