// Stretch film consumption on plain numbers: worked jobs, the divisions
// that meet zero and the required inputs.
#include "testmain.h"

#include "CalcExamples.h"
#include "CompareNumbers.h"

#include "calc/Consumption.h"

#include <cmath>

namespace {

using calc::Status;

} // namespace

// Registering the input struct with Qt's meta-type system is what lets a whole ConsumptionInput
// travel through a QTest data column and come back out through QFETCH.
Q_DECLARE_METATYPE(calc::ConsumptionInput)

class TestConsumption : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void consumptionExamples_data()
    {
        QTest::addColumn<calc::ConsumptionInput>("in");
        QTest::addColumn<double>("N");
        QTest::addColumn<QVector<double>>("values");
        // Every row starts from this one worked job and changes one or two fields, so each row
        // shows the effect of only those fields.
        const auto base = consumptionExample();
        QTest::newRow("twice, no rain cover")
            << base << 16.928571
            << QVector<double>{67.714286, 716.417143, 358.208571, 238.805714, 119.402857,
                               2.388057, 1194.028571};
        auto once = base;
        // With these two settings N drops from 16.928571 to 15.214286, and the first result stays
        // four times N (60.857143 = 4 × 15.214286).
        once.k = calc::programFactor(1);
        once.r = calc::rainCoverTurns(1);
        QTest::newRow("once, rain cover")
            << once << 15.214286
            << QVector<double>{60.857143, 643.868571, 321.934286, 214.622857, 107.311429,
                               2.146229, 1073.114286};
        auto noPrice = base;
        // A zero price zeroes only results 2, 4 and 6, so those three are the price-dependent
        // figures; the other four match the base row.
        noPrice.p = 0;
        QTest::newRow("no price")
            << noPrice << 16.928571
            << QVector<double>{67.714286, 716.417143, 0, 238.805714, 0, 2.388057, 0};
        auto noPallets = base;
        // With no pallets per day only results 5 and 6 become 0; the per-pallet figures do not
        // change.
        noPallets.n = 0;
        QTest::newRow("no pallets per day")
            << noPallets << 16.928571
            << QVector<double>{67.714286, 716.417143, 358.208571, 238.805714, 119.402857, 0, 0};
        auto byHand = base;
        byHand.s = 1;
        // M keeps the full-precision second result so that the derived entries stay within the
        // 5e-7 tolerance; in the base row result 3 is 716.417143 / 3 = 238.805714, and with s = 1
        // it is M × 100 / 101.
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
        // The 5e-7 tolerance matches the six decimals to which the expected figures are written.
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
        // Following the M × 100 / (100 + s) pattern of result 3, s = -100 makes the divisor 0;
        // results 3 to 6 become infinite while the first three do not use s.
        in.s = -100;
        out = calc::consumption(in);
        for (int i = 0; i < 3; ++i)
            QVERIFY(std::isfinite(out.results[i].value));
        for (int i = 3; i < 7; ++i)
            QCOMPARE(out.results[i].value, kInf);
        // ... and without a price the costs are infinity times nothing.
        in.p = 0;
        out = calc::consumption(in);
        // Cost results 4 and 6 multiply an infinite figure by a zero price, so they become NaN
        // rather than 0.
        QVERIFY(std::isnan(out.results[4].value));
        QVERIFY(std::isnan(out.results[6].value));
        // Overlap larger than the width: a negative climb, computed as it is.
        in = consumptionExample();
        in.ov = 600;
        // With the overlap above the width the climb is negative, and turns per pallet is 7.5 - 33
        // = -25.5 with no clamping.
        COMPARE_NEAR(calc::turnsPerPallet(in), 7.5 - 33.0, 1e-9);
        QVERIFY(calc::consumption(in).results[0].value < 0);
    }

    // Each of the 11 inputs is zeroed in turn; only the first nine are required, so zeroing n or p
    // still gives Done.
    void consumptionRequiredInputs()
    {
        for (int which = 0; which < 11; ++which) {
            auto in = consumptionExample();
            // The order of this array must match the calculator's zeroInput numbering, because the
            // test compares zeroInput with the array index.
            double *inputs[] = {&in.w,  &in.t,  &in.P,  &in.H, &in.ov, &in.ou,
                                &in.nb, &in.nt, &in.s,  &in.n, &in.p};
            *inputs[which] = 0;
            const auto out = calc::consumption(in);
            QCOMPARE(out.status, which < 9 ? Status::RequiredZero : Status::Done);
            QCOMPARE(out.zeroInput, which < 9 ? which : -1);
            *inputs[which] = -5;
            // Only an exact zero is rejected: -5 in any of these fields still computes.
            QCOMPARE(calc::consumption(in).status, Status::Done);
        }
    }
};

PRAVENTO_TEST_MAIN(TestConsumption)
#include "tst_consumption.moc"
