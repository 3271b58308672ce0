// What every calculation shares on plain numbers: the verdict at a
// threshold, the list lookups, the first zero among the required inputs,
// and which calculation each page runs.
#include "testmain.h"

#include "CompareNumbers.h"

#include "calc/CalcCommon.h"
#include "calc/Consumption.h"

#include <cmath>

namespace {
// Short name for the green verdict, the only verdict these tests compare against.
constexpr calc::Verdict G = calc::Verdict::Green;
} // namespace

class TestCalcRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A verdict is green only when |deviation| is strictly below the threshold: 2 of 2 and -2 of 2
    // are not green, while 1.99 of 2 is; NaN and both infinities are never green.
    void verdictAtTheThreshold_data()
    {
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
        QCOMPARE(calc::verdict(deviation, threshold) == G, green);
    }

    void listLookups()
    {
        // These are the densities for film type rows 0 to 6; rows -1 and 7 fall outside the list
        // and give 0.
        const double densities[] = {0.92, 0.911, 0.915, 0.923, 1.3, 1.15, 1.4};
        for (int i = 0; i < 7; ++i)
            QCOMPARE(calc::filmTypeDensity(i), densities[i]);
        QCOMPARE(calc::filmTypeDensity(-1), 0.0);
        QCOMPARE(calc::filmTypeDensity(7), 0.0);
        // The form factor is 2 for row 1 and 1 for rows 0 and -1; the program factor is 2 for row
        // 0 and 1 for rows 1 and -1.
        QCOMPARE(calc::filmFormFactor(0), 1.0);
        QCOMPARE(calc::filmFormFactor(1), 2.0);
        QCOMPARE(calc::filmFormFactor(-1), 1.0);
        QCOMPARE(calc::programFactor(0), 2.0);
        QCOMPARE(calc::programFactor(1), 1.0);
        QCOMPARE(calc::programFactor(-1), 1.0);
        // Rain cover turns are 0 for row 0 and 3 for rows 1 and -1, so no row chosen gives the
        // same result as row 1.
        QCOMPARE(calc::rainCoverTurns(0), 0.0);
        QCOMPARE(calc::rainCoverTurns(1), 3.0);
        QCOMPARE(calc::rainCoverTurns(-1), 3.0);
        // firstZero returns the index of the first input equal to zero, or -1 if there is none; -5
        // is no zero, and -0.0 compares equal to 0, so {1, -0.0, 0} gives 1.
        QCOMPARE(calc::firstZero({1, -5, 2}), -1);
        QCOMPARE(calc::firstZero({1, -0.0, 0}), 1);
    }

    // Pages 0 to 5 map one to one onto Cal0 to Cal5 whatever the film kind, page 6 splits on film
    // kind, and pages outside 0 to 6 give None.
    void dispatchTable_data()
    {
        using C = calc::Calculation;
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("filmKind");
        QTest::addColumn<int>("expected");
        QTest::newRow("page 0") << 0 << -1 << int(C::Cal0);
        QTest::newRow("page 1") << 1 << -1 << int(C::Cal1);
        QTest::newRow("page 2") << 2 << -1 << int(C::Cal2);
        QTest::newRow("page 3") << 3 << -1 << int(C::Cal3);
        QTest::newRow("page 4") << 4 << -1 << int(C::Cal4);
        QTest::newRow("page 5") << 5 << 2 << int(C::Cal5);
        // Film kinds 0 and 1 choose Cal6a on page 6; kinds 2, -1 and 3 all fall to Cal6b.
        QTest::newRow("page 6 flat film") << 6 << 0 << int(C::Cal6a);
        QTest::newRow("page 6 half tube") << 6 << 1 << int(C::Cal6a);
        QTest::newRow("page 6 shrink hood") << 6 << 2 << int(C::Cal6b);
        QTest::newRow("page 6 no row") << 6 << -1 << int(C::Cal6b);
        QTest::newRow("page 6 beyond rows") << 6 << 3 << int(C::Cal6b);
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
};

PRAVENTO_TEST_MAIN(TestCalcRules)
#include "tst_calc_rules.moc"
