// The stretch film data check on plain numbers: worked rolls, each
// deviation at its threshold, the missing nominal figures, the required
// inputs and the divisions that meet zero.
#include "testmain.h"

#include "CalcExamples.h"
#include "CompareNumbers.h"

#include "calc/StretchCheck.h"

#include <cmath>

namespace {

using calc::Status;
// Short names for the two verdicts, so the rows below compare a result's colour in a few letters.
constexpr calc::Verdict G = calc::Verdict::Green;
constexpr calc::Verdict R = calc::Verdict::Red;

// Figures chosen so that every step is exact in binary: thickness 20 µm,
// nominal and measured net weight 100 kg, both lengths 500 m, no deviation.
calc::StretchCheckInput stretchExact()
{
    // Each figure is chosen so that every deviation is zero. W10 of 2000 against rho 1000 and w 10
    // gives the 20 µm of tN. Gross 101 less a core of 1000 leaves the same net weight for GI with
    // CN as for GM with CM. LN 500 is the length computed from that weight. A row that moves one
    // input therefore moves only the deviations that depend on it.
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

// The input struct must be a registered metatype so that a QTest data column can hold it.
Q_DECLARE_METATYPE(calc::StretchCheckInput)

class TestStretchCheck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void stretchCheckExamples_data()
    {
        QTest::addColumn<calc::StretchCheckInput>("in");
        QTest::addColumn<QVector<double>>("values");
        // Each entry says whether the result at the same index should come out green, so every row
        // checks all nine verdicts.
        QTest::addColumn<QVector<int>>("greens");   // 1 green, 0 red, label order

        QTest::newRow("all data given")
            << stretchExample()
            << QVector<double>{22.8261, -0.7561, 4.1667, 16.05, -1.5337, 1540.6427, 1528.5714,
                               -0.7835, 1.9048}
            << QVector<int>{1, 1, 1, 1, 1, 1, 1, 1, 1};

        auto noCore = stretchExample();
        noCore.CN = 0;
        noCore.LN = 0;
        // With LN at zero, the last two values are equal, because result 8 repeats result 7 when
        // there is no nominal length.
        QTest::newRow("no core, no length")
            << noCore
            << QVector<double>{22.8261, -0.7561, -100, 16.05, -8.2857, 1654.0643, 1528.5714,
                               -7.5869, -7.5869}
            << QVector<int>{1, 1, 0, 0, 0, 0, 0, 0, 0};

        auto thin = stretchExample();
        thin.W10 = 100;
        thin.GM = 16.8;
        thin.LN = 0;
        // A much lighter 10 m weight and a lighter measured roll turn the thickness and the net
        // weight red, while the lengths stay green.
        QTest::newRow("thin and light")
            << thin
            << QVector<double>{21.7391, -5.4820, 4.1667, 15.55, -4.6012, 1540.6427, 1555.0, 0.9319,
                               0.9319}
            << QVector<int>{0, 0, 1, 0, 0, 1, 1, 1, 1};

        auto heavyCore = stretchExample();
        heavyCore.CM = 1300;
        // A 1300 core against the example's nominal one moves the core deviation to 8.3333, past
        // its limit. It is the only result that turns red.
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
        // Every result must carry a colour, and its value must match to 5e-5, which is half a unit
        // of the four decimals in the table.
        for (int i = 0; i < 9; ++i) {
            COMPARE_NEAR(out.results[i].value, values[i], 5e-5);
            QVERIFY(out.results[i].coloured);
            QCOMPARE(out.results[i].verdict == G, bool(greens[i]));
        }
    }

    // Each deviation at its threshold (an exact figure, so red) and just
    // below it (green), and the labels it colours.
    void stretchCheckThresholds_data()
    {
        QTest::addColumn<calc::StretchCheckInput>("in");
        QTest::addColumn<int>("deviation");   // result index
        QTest::addColumn<double>("exactly");  // NaN: only near the threshold
        QTest::addColumn<QVector<int>>("labels");
        QTest::addColumn<bool>("green");
        // A NaN in the "exactly" column marks a row whose deviation is only checked to lie between
        // 1.99 and 5 in size, just short of its threshold.
        const double below = std::nan("");

        auto in = stretchExact();
        in.W10 = 2100;
        // 2100 against 2000 is exactly 5 %, and at the threshold itself the two thickness labels
        // turn red.
        QTest::newRow("thickness +5") << in << 1 << 5.0 << QVector<int>{0, 1} << false;
        in.W10 = 1900;
        QTest::newRow("thickness -5") << in << 1 << -5.0 << QVector<int>{0, 1} << false;
        // 2099.98 gives 4.999 %, just under the threshold, so the labels are green.
        in.W10 = 2099.98;
        QTest::newRow("thickness 4.999") << in << 1 << below << QVector<int>{0, 1} << true;

        in = stretchExact();
        // A measured core of 1050 against the nominal 1000 is exactly +5 %, which is red.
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
        // The same input serves three rows. Net weight 102 against 100 gives +2 % at index 4. The
        // computed length of 510 against 500 gives +2 % at index 7. The computed 510 against the
        // nominal 510 gives 0 at index 8.
        QTest::newRow("net weight +2") << in << 4 << 2.0 << QVector<int>{3, 4} << false;
        QTest::newRow("length +2") << in << 7 << 2.0 << QVector<int>{5, 6, 7} << false;
        QTest::newRow("nominal length 0") << in << 8 << 0.0 << QVector<int>{8} << true;
        in.GM = 102.999;
        // 102.999 leaves a net weight of 101.999, which is 1.999 % and green, for both the weight
        // and the length labels.
        QTest::newRow("net weight 1.999") << in << 4 << below << QVector<int>{3, 4} << true;
        QTest::newRow("length 1.999") << in << 7 << below << QVector<int>{5, 6, 7} << true;

        in = stretchExact();
        in.GI = 103;
        in.GM = 103;
        // The invoice now also says 103, so the weights and the computed length agree at 510. The
        // nominal 500 is then 2 % short.
        QTest::newRow("nominal length +2") << in << 8 << 2.0 << QVector<int>{8} << false;
        QTest::newRow("length 0 beside it") << in << 7 << 0.0 << QVector<int>{5, 6, 7} << true;
        // Against a nominal 500.005, the computed 510 is about 1.999 % over, which is green.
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
        // The check is on the magnitude, so the same test serves deviations of either sign.
        if (std::isnan(exactly))
            QVERIFY(std::fabs(d) > 1.99 && std::fabs(d) < 5);
        else
            QCOMPARE(d, exactly);
        for (int i : labels)
            QCOMPARE(out.results[i].verdict == G, green);
    }

    void stretchCheckMissingNominalLengthRepeatsTheComputedOne()
    {
        // The rule holds whatever the 10 m weight is, including the much lighter 100 and 2.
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
        // "which" picks the pointer in the inputs array below. "zeroInput" is the index the check
        // reports, which skips CN and LN: GM is 3, CM is 4 and W10 is 5. A value of -1 means that
        // a zero there is allowed and the check still finishes.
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
        double *inputs[] = {&in.w, &in.tN, &in.GI, &in.CN, &in.LN, &in.GM, &in.CM, &in.W10};
        *inputs[which] = 0;
        auto out = calc::stretchCheck(in);
        QCOMPARE(out.status, zeroInput < 0 ? Status::Done : Status::RequiredZero);
        QCOMPARE(out.zeroInput, zeroInput);
        // A negative figure is no zero.
        *inputs[which] = -5;
        // Only exactly zero is refused. At -5 the check runs to Done, even for a required input.
        out = calc::stretchCheck(in);
        QCOMPARE(out.status, Status::Done);
    }

    void stretchCheckDivisionsByZero()
    {
        // No density: thickness and lengths go non-finite, the weights stay.
        auto in = stretchExample();
        // With rho at zero, the results derived from it become infinite, or NaN where infinity
        // meets infinity. Each of them is red, while the net-weight result (index 3) keeps its
        // value and stays green.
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
        for (int i : {0, 1, 5, 6, 7, 8})
            QCOMPARE(out.results[i].verdict, R);
        QCOMPARE(out.results[3].verdict, G);

        // The nominal core weighs as much as the invoice's whole roll.
        in = stretchExample();
        in.GI = 1.2;
        in.LN = 0;
        // The nominal net weight is zero here. The divisions by it give infinity for results 4, 7
        // and 8, and result 5 gives 0.
        out = calc::stretchCheck(in);
        QCOMPARE(out.results[4].value, kInf);
        QCOMPARE(out.results[5].value, 0.0);
        QCOMPARE(out.results[7].value, kInf);
        QCOMPARE(out.results[8].value, kInf);
        // ... and the measured roll is only its core: nothing over nothing.
        in.GM = 1.25;
        // The measured net weight is now zero as well, so result 4 is 0/0, which is NaN. Every
        // result from 3 to 8 is then red.
        out = calc::stretchCheck(in);
        QVERIFY(std::isnan(out.results[4].value));
        for (int i : {3, 4, 5, 6, 7, 8})
            QCOMPARE(out.results[i].verdict, R);
    }
};

PRAVENTO_TEST_MAIN(TestStretchCheck)
#include "tst_stretch_check.moc"
