// Stretch film elongation on plain numbers: worked examples, the
// deviation's threshold, not-a-number and the required inputs.
#include "testmain.h"

#include "CalcExamples.h"
#include "CompareNumbers.h"

#include "calc/Elongation.h"

#include <cmath>

namespace {

using calc::Status;
// Short aliases for the two verdicts keep the comparisons below brief.
constexpr calc::Verdict G = calc::Verdict::Green;
constexpr calc::Verdict R = calc::Verdict::Red;

} // namespace

// This lets an ElongationInput be stored in a QTest data column.
Q_DECLARE_METATYPE(calc::ElongationInput)

class TestElongation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void elongationExamples_data()
    {
        QTest::addColumn<calc::ElongationInput>("in");
        QTest::addColumn<double>("U");
        QTest::addColumn<double>("E");
        QTest::addColumn<double>("D");
        QTest::addColumn<bool>("green");
        // The deviation is D = (E - S) / S × 100: a setting of 150 gives (153.92 - 150) / 150 ×
        // 100 = 2.6133, which is green, and 200 gives -23.04, which is red.
        QTest::newRow("setting 150") << elongationExample(150) << 507.84 << 153.92 << 2.6133 << true;
        QTest::newRow("setting 200") << elongationExample(200) << 507.84 << 153.92 << -23.04 << false;
        // A setting of 0, and also -0.0, means no setting: D is 0 and green, while U and E do not
        // change.
        QTest::newRow("no setting") << elongationExample(0) << 507.84 << 153.92 << 0.0 << true;
        QTest::newRow("setting -0") << elongationExample(-0.0) << 507.84 << 153.92 << 0.0 << true;
        auto heavy = elongationExample(150);
        // The elongation is E = (U - M) / M × 100, so 600 g gives (507.84 - 600) / 600 × 100 =
        // -15.36, and D = (-15.36 - 150) / 150 × 100 = -110.24.
        heavy.M = 600;
        QTest::newRow("heavier than unstretched")
            << heavy << 507.84 << -15.36 << -110.24 << false;
        auto noDensity = elongationExample(150);
        // With zero density the unstretched use is 0, so E = -100 and D = (-100 - 150) / 150 × 100
        // = -166.6667.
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
        COMPARE_NEAR(out.results[0].value, U, 1e-9);
        COMPARE_NEAR(out.results[1].value, E, 1e-9);
        // D is written to four decimals, so it gets the looser 5e-5 tolerance, while U and E are
        // exact to 1e-9.
        COMPARE_NEAR(out.results[2].value, D, 5e-5);
        QVERIFY(!out.results[0].coloured);
        QVERIFY(!out.results[1].coloured);
        // Of the three results only the deviation carries a colour.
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
        // U = 204 against M = 100 gives E = 104, and S = 100 gives D = exactly 4; a deviation of
        // exactly ±4 is red, while ±3.999 is green.
        QTest::newRow("+4") << 204.0 << 100.0 << 4.0 << false;
        QTest::newRow("-4") << 196.0 << 100.0 << -4.0 << false;
        // A NaN in the exactly column means no exact value is checked; only the verdict is
        // compared.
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
        // With these unit inputs and n = 1, the unstretched use equals P, so U can be set
        // directly.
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
        // A width of 1e308 overflows the unstretched use to infinity, and infinity divided by an
        // infinite M gives a NaN elongation, whose deviation is NaN and red.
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
        // Width, n, P, t and M are required, each reported by its index in this array; a zero
        // setting S is allowed and gives Done, and -5 in any field still computes.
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
};

PRAVENTO_TEST_MAIN(TestElongation)
#include "tst_elongation.moc"
