// The shrink hood check on plain numbers: worked hoods, the thickness
// deciding the one colour, its threshold, and a hood without area.
#include "testmain.h"

#include "CompareNumbers.h"

#include "calc/HoodCheck.h"

#include <cmath>
#include <limits>

using namespace calc;

namespace {

// Inf is the expected thickness when the computed weight is 0.
const double Inf = std::numeric_limits<double>::infinity();

char colourLetter(Verdict v)
{
    // Any verdict other than Green is written as R.
    return v == Verdict::Green ? 'G' : 'R';
}

} // namespace

class TestHoodCheck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void hoodCheck_data()
    {
        QTest::addColumn<int>("filmType");
        QTest::addColumn<QVector<double>>("in");    // t, a, b, c, G
        QTest::addColumn<QVector<double>>("out");   // A, Gc, dG, tc, dt
        QTest::addColumn<char>("colour");
        // From the rows, Gc = 220.8, tc = t × G / Gc = 50 × 230 / 220.8 = 52.0833, and dt = (tc -
        // t) / t × 100 = 4.1667, which is inside 5 and therefore green.
        QTest::newRow("example, 230 g") << 0 << QVector<double>{50, 200, 1200, 1500, 230}
                                        << QVector<double>{4.8, 220.8, -4.0, 52.0833, 4.1667} << 'G';
        QTest::newRow("example, 250 g") << 0 << QVector<double>{50, 200, 1200, 1500, 250}
                                        << QVector<double>{4.8, 220.8, -11.68, 56.6123, 13.2246} << 'R';
        // Only the thickness deviation decides the colour: dG within 5 with dt at 5.16 is red, and
        // dG at 5.14 with dt inside 5 is green.
        QTest::newRow("weight within 5, thickness not: red") << 0 << QVector<double>{50, 200, 1200, 1500, 232.2}
                                        << QVector<double>{4.8, 220.8, -4.9096, 52.5815, 5.1630} << 'R';
        QTest::newRow("weight beyond 5, thickness within: green") << 0 << QVector<double>{50, 200, 1200, 1500, 210}
                                        << QVector<double>{4.8, 220.8, 5.1429, 47.5543, -4.8913} << 'G';
        // These inputs land dt exactly on ±5, and a deviation at the threshold is red.
        QTest::newRow("thickness deviation exactly 5: red") << 0 << QVector<double>{10, 200, 1200, 1500, 46.368}
                                        << QVector<double>{4.8, 44.16, -4.7619, 10.5, 5.0} << 'R';
        QTest::newRow("thickness deviation exactly -5: red") << 0 << QVector<double>{50, 250, 500, 1000, 87.4}
                                        << QVector<double>{2.0, 92.0, 5.2632, 47.5, -5.0} << 'R';
        QTest::newRow("thickness deviation 4.999: green") << 0 << QVector<double>{10, 200, 1200, 1500, 46.3676}
                                        << QVector<double>{4.8, 44.16, -4.7611, 10.4999, 4.9991} << 'G';
        QTest::newRow("PET film") << 6 << QVector<double>{50, 200, 1200, 1500, 340}
                                  << QVector<double>{4.8, 336.0, -1.1765, 50.5952, 1.1905} << 'G';
        // With no film type the computed weight is 0, so dG = -100 and tc = G / 0 is infinite,
        // which is red.
        QTest::newRow("no film type: infinite thickness, red") << -1 << QVector<double>{50, 200, 1200, 1500, 230}
                                        << QVector<double>{4.8, 0, -100, Inf, Inf} << 'R';
        // A negative size gives a hood area of 0, so the computed weight and thickness behave as
        // with no film type.
        QTest::newRow("hood area 0 from a negative size: red") << 0 << QVector<double>{50, -600, 1200, 1500, 230}
                                        << QVector<double>{0, 0, -100, Inf, Inf} << 'R';
    }

    void hoodCheck()
    {
        QFETCH(int, filmType);
        QFETCH(QVector<double>, in);
        QFETCH(QVector<double>, out);
        QFETCH(char, colour);
        HoodCheckInput input;
        input.rho = filmTypeDensity(filmType);
        input.t = in[0];
        input.a = in[1];
        input.b = in[2];
        input.c = in[3];
        input.G = in[4];
        const HoodCheckFigures r = calc::hoodCheckFigures(input);
        COMPARE_NUMBER(r.A, out[0]);
        COMPARE_NUMBER(r.Gc, out[1]);
        COMPARE_NUMBER(r.dG, out[2]);
        COMPARE_NUMBER(r.tc, out[3]);
        COMPARE_NUMBER(r.dt, out[4]);
        // The exact comparison proves that the ±5 rows reach the threshold in double arithmetic,
        // not only within COMPARE_NUMBER's tolerance.
        if (std::fabs(out[4]) == 5.0)
            QCOMPARE(std::fabs(r.dt), 5.0);   // really on the threshold, not near it
        QCOMPARE(colourLetter(r.verdict), colour);
    }
};

PRAVENTO_TEST_MAIN(TestHoodCheck)
#include "tst_hood_check.moc"
