// The half-tube, flat and shrink film check on plain numbers: every figure
// for each unit and film form, the thresholds, and what a missing density or
// net weight gives.
#include "testmain.h"

#include "CompareNumbers.h"

#include "calc/FilmCheck.h"

#include <cmath>
#include <limits>

using namespace calc;

namespace {

// NaN and Inf are used as expected figures in the rows below, for divisions by zero and a missing
// density.
const double NaN = std::numeric_limits<double>::quiet_NaN();
const double Inf = std::numeric_limits<double>::infinity();

char colourLetter(Verdict v)
{
    // Any verdict other than Green is written as R.
    return v == Verdict::Green ? 'G' : 'R';
}

// Film check inputs: film type row, film form row, unit row, then tn, wn, wm, q, Gm, Ce, m10.
FilmCheckInput filmInput(const QVector<double> &v)
{
    FilmCheckInput in;
    // The density comes from the film type row, so a row of -1 tests the missing-density case; the
    // integer fields are cast from the double vector.
    in.rho = filmTypeDensity(int(v[0]));
    in.filmForm = int(v[1]);
    in.knownUnit = int(v[2]);
    in.tn = v[3];
    in.wn = v[4];
    in.wm = v[5];
    in.q = v[6];
    in.Gm = v[7];
    in.Ce = v[8];
    in.m10 = v[9];
    return in;
}

// The film check's colour of each result label, in label order 181..191;
// "-" for the net weight, which is never coloured.
QString filmColours(const FilmCheckFigures &r)
{
    // The verdicts are spread over the 11 figures in the out column's order: thickness covers tc
    // and dt, net weight covers W and dW, length covers Lf, Lr and dL, and area covers Af, Ar and
    // dA; the Green at position 2 is only a placeholder.
    const Verdict v[] = {r.thickness, r.thickness, Verdict::Green, r.netWeight, r.netWeight,
                         r.length, r.length, r.length, r.area, r.area, r.area};
    QString out;
    for (int i = 0; i < 11; ++i)
        out += i == 2 ? QLatin1Char('-') : QLatin1Char(colourLetter(v[i]));
    return out;
}

} // namespace

class TestFilmCheck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void filmCheckValues_data()
    {
        QTest::addColumn<QVector<double>>("in");
        // tc, dt, Nm, W, dW, Lf, Lr, dL, Af, Ar, dA
        QTest::addColumn<QVector<double>>("out");
        QTest::addColumn<QString>("colours");

        // The indices match filmInput: 0 film type, 1 form, 2 unit, 3 tn, 4 wn, 5 wm, 6 q, 7 Gm, 8
        // Ce, 9 m10; the lambda copies the vector and replaces one entry.
        const QVector<double> flat = {0, 0, 0, 20, 500, 490, 10, 11, 1000, 88};
        auto with = [](QVector<double> v, int i, double x) { v[i] = x; return v; };

        // The deviations are (measured - reference) / reference × 100, e.g. dt = (19.5209 - 20) /
        // 20 × 100 = -2.3957, which is green because the thickness threshold is 4, while dA has
        // the same value and is red because its threshold is 2.
        QTest::newRow("flat film, kg") << flat
            << QVector<double>{19.5209, -2.3957, 10, 10.4545, -4.3478, 1086.9565, 1136.3636, -4.3478, 543.4783, 556.8182, -2.3957}
            << "GG-RRRRRRRR";
        QTest::newRow("kg: the known quantity is not used") << with(flat, 6, 12345)
            << QVector<double>{19.5209, -2.3957, 10, 10.4545, -4.3478, 1086.9565, 1136.3636, -4.3478, 543.4783, 556.8182, -2.3957}
            << "GG-RRRRRRRR";
        // In m² the calculated net weight equals Nm, so dW = 0 and the net weight pair turns
        // green.
        QTest::newRow("m²: calculated net weight is the net weight") << with(with(flat, 2, 1), 6, 777)
            << QVector<double>{19.5209, -2.3957, 10, 10, 0, 1086.9565, 1136.3636, -4.3478, 543.4783, 556.8182, -2.3957}
            << "GG-GGRRRRRR";
        // For m, W is the weight of q = 1100 metres, 9.68, and dW = (10 - 9.68) / 9.68 × 100 =
        // 3.3058.
        QTest::newRow("m: weight of q metres") << with(with(flat, 2, 2), 6, 1100)
            << QVector<double>{19.5209, -2.3957, 10, 9.68, 3.3058, 1086.9565, 1136.3636, -4.3478, 543.4783, 556.8182, -2.3957}
            << "GG-RRRRRRRR";
        QTest::newRow("unit list without a row counts as m") << with(with(flat, 2, -1), 6, 1100)
            << QVector<double>{19.5209, -2.3957, 10, 9.68, 3.3058, 1086.9565, 1136.3636, -4.3478, 543.4783, 556.8182, -2.3957}
            << "GG-RRRRRRRR";
        // m10 is doubled to 176 so that the thickness stays at 19.5209, while both lengths are
        // halved.
        QTest::newRow("half-tube doubles both widths") << with(with(flat, 1, 1), 9, 176)
            << QVector<double>{19.5209, -2.3957, 10, 10.4545, -4.3478, 543.4783, 568.1818, -4.3478, 543.4783, 556.8182, -2.3957}
            << "GG-RRRRRRRR";
        QTest::newRow("film form without a row is flat") << with(flat, 1, -1)
            << QVector<double>{19.5209, -2.3957, 10, 10.4545, -4.3478, 1086.9565, 1136.3636, -4.3478, 543.4783, 556.8182, -2.3957}
            << "GG-RRRRRRRR";
        // With wm equal to wn and m10 = 92 the thickness comes out at exactly 20, every deviation
        // is 0 and every colour is green.
        QTest::newRow("roll meets the factory data") << with(with(flat, 5, 500), 9, 92)
            << QVector<double>{20, 0, 10, 10, 0, 1086.9565, 1086.9565, 0, 543.4783, 543.4783, 0}
            << "GG-GGGGGGGG";
        QTest::newRow("PVC film") << with(with(flat, 0, 4), 9, 124.4)
            << QVector<double>{19.529, -2.3548, 10, 10.4502, -4.3077, 769.2308, 803.8585, -4.3077, 384.6154, 393.8907, -2.3548}
            << "GG-RRRRRRRR";
        // Nm follows Gm: 11 gives 10, 1 gives 0 and 0.5 gives -0.5; a negative net weight is not
        // clamped, and the deviations keep their values.
        QTest::newRow("core heavier than the roll: negative, finite") << with(flat, 7, 0.5)
            << QVector<double>{19.5209, -2.3957, -0.5, -0.5227, -4.3478, -54.3478, -56.8182, -4.3478, -27.1739, -27.8409, -2.3957}
            << "GG-RRRRRRRR";
        // A zero net weight makes the deviations 0 / 0 = NaN, and a NaN deviation is red.
        QTest::newRow("zero net weight, kg") << with(flat, 7, 1)
            << QVector<double>{19.5209, -2.3957, 0, 0, NaN, 0, 0, NaN, 0, 0, NaN}
            << "GG-RRRRRRRR";
        QTest::newRow("zero net weight, m") << with(with(flat, 7, 1), 2, 2)
            << QVector<double>{19.5209, -2.3957, 0, 0.0880, -100, 0, 0, NaN, 0, 0, NaN}
            << "GG-RRRRRRRR";
        // With no film type the thickness is infinite, and the deviations computed against it
        // become NaN, all red except in m², where W is Nm itself.
        QTest::newRow("no film type, kg") << with(flat, 0, -1)
            << QVector<double>{Inf, Inf, 10, NaN, NaN, Inf, NaN, NaN, Inf, NaN, NaN}
            << "RR-RRRRRRRR";
        QTest::newRow("no film type, m²") << with(with(flat, 0, -1), 2, 1)
            << QVector<double>{Inf, Inf, 10, 10, 0, Inf, NaN, NaN, Inf, NaN, NaN}
            << "RR-GGRRRRRR";
        QTest::newRow("no film type, m") << with(with(flat, 0, -1), 2, 2)
            << QVector<double>{Inf, Inf, 10, NaN, NaN, Inf, NaN, NaN, Inf, NaN, NaN}
            << "RR-RRRRRRRR";
    }

    void filmCheckValues()
    {
        QFETCH(QVector<double>, in);
        QFETCH(QVector<double>, out);
        QFETCH(QString, colours);
        const FilmCheckFigures r = filmCheckFigures(filmInput(in));
        COMPARE_NUMBER(r.tc, out[0]);
        COMPARE_NUMBER(r.dt, out[1]);
        COMPARE_NUMBER(r.Nm, out[2]);
        COMPARE_NUMBER(r.W, out[3]);
        COMPARE_NUMBER(r.dW, out[4]);
        COMPARE_NUMBER(r.Lf, out[5]);
        COMPARE_NUMBER(r.Lr, out[6]);
        COMPARE_NUMBER(r.dL, out[7]);
        COMPARE_NUMBER(r.Af, out[8]);
        COMPARE_NUMBER(r.Ar, out[9]);
        COMPARE_NUMBER(r.dA, out[10]);
        QCOMPARE(filmColours(r), colours);
    }

    // Rows whose deviations land exactly on a threshold in double arithmetic:
    // 4 for the thickness, 2 for the others; a deviation at its threshold is red.
    void filmCheckThresholds_data()
    {
        QTest::addColumn<double>("m10");
        QTest::addColumn<double>("deviation");   // every deviation of the row
        QTest::addColumn<QString>("colours");
        QTest::newRow("at 4: all red") << 23.92 << 4.0 << "RR-RRRRRRRR";
        QTest::newRow("just below 4: thickness green, the rest red") << 23.917 << 3.98696 << "GG-RRRRRRRR";
        QTest::newRow("at 2: thickness green, the rest red") << 23.46 << 2.0 << "GG-RRRRRRRR";
        // Each m10 is chosen so that all four deviations land on or just beside a threshold: 23.92
        // gives exactly 4, 23.46 exactly 2, and 23.457 gives 1.98696, below both.
        QTest::newRow("just below 2: all green") << 23.457 << 1.98696 << "GG-GGGGGGGG";
    }

    void filmCheckThresholds()
    {
        QFETCH(double, m10);
        QFETCH(double, deviation);
        QFETCH(QString, colours);
        // Measured width equal to the nominal one: all four deviations are the same.
        const FilmCheckFigures r = filmCheckFigures(filmInput({0, 0, 0, 10, 250, 250, 10, 11, 1000, m10}));
        // Only the threshold rows are compared exactly, to prove they really land on 4 or 2; the
        // others only need to be within 1e-5.
        if (deviation == 4.0 || deviation == 2.0) {
            QCOMPARE(r.dt, deviation);
            QCOMPARE(r.dL, deviation);
            QCOMPARE(r.dA, deviation);
            QCOMPARE(r.dW, deviation);
        } else {
            for (double d : {r.dt, r.dL, r.dA, r.dW})
                QVERIFY(std::fabs(d - deviation) < 1e-5);
        }
        QCOMPARE(filmColours(r), colours);
    }
};

PRAVENTO_TEST_MAIN(TestFilmCheck)
#include "tst_film_check.moc"
