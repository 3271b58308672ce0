// The shrink hood variant of the bag quantity page on plain numbers: the
// hood that fits a product, its film, and what a press gives.
#include "testmain.h"

#include "CalcExamples.h"
#include "CompareNumbers.h"

#include "calc/HoodSize.h"

using namespace calc;

class TestHoodSize : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void hoodSize_data()
    {
        QTest::addColumn<int>("filmType");
        QTest::addColumn<QVector<double>>("in");    // t, L, B, H, n
        QTest::addColumn<QVector<double>>("out");   // Bq, g, Lq, h, A, G, Gn
        QTest::newRow("500 x 500 x 400") << 0 << QVector<double>{100, 500, 500, 400, 100}
            << QVector<double>{525, 262.5, 525, 728.75, 1.530375, 140.7945, 14.07945};
        QTest::newRow("400 x 300 x 200") << 0 << QVector<double>{30, 400, 300, 200, 100}
            << QVector<double>{315, 157.5, 420, 393.25, 0.5780775, 15.954939, 1.5954939};
        QTest::newRow("no film type: weights 0") << -1 << QVector<double>{100, 500, 500, 400, 100}
            << QVector<double>{525, 262.5, 525, 728.75, 1.530375, 0, 0};
        QTest::newRow("no packs: total 0") << 0 << QVector<double>{100, 500, 500, 400, 0}
            << QVector<double>{525, 262.5, 525, 728.75, 1.530375, 140.7945, 0};
    }

    void hoodSize()
    {
        QFETCH(int, filmType);
        QFETCH(QVector<double>, in);
        QFETCH(QVector<double>, out);
        HoodSizeInput h;
        h.rho = filmTypeDensity(filmType);
        h.t = in[0];
        h.L = in[1];
        h.B = in[2];
        h.H = in[3];
        h.n = in[4];
        const HoodSizeFigures r = calc::hoodSizeFigures(h);
        COMPARE_NUMBER(r.Bq, out[0]);
        COMPARE_NUMBER(r.g, out[1]);
        COMPARE_NUMBER(r.Lq, out[2]);
        COMPARE_NUMBER(r.h, out[3]);
        COMPARE_NUMBER(r.A, out[4]);
        COMPARE_NUMBER(r.G, out[5]);
        COMPARE_NUMBER(r.Gn, out[6]);
    }

    void hoodSizeRequiredInputs_data()
    {
        QTest::addColumn<int>("which");       // input zeroed: t, L, B, H, n
        QTest::addColumn<int>("zeroInput");   // -1: no error
        QTest::newRow("thickness") << 0 << 0;
        QTest::newRow("length") << 1 << 1;
        QTest::newRow("width") << 2 << 2;
        QTest::newRow("height") << 3 << 3;
        QTest::newRow("packs not required") << 4 << -1;
    }

    void hoodSizeRequiredInputs()
    {
        QFETCH(int, which);
        QFETCH(int, zeroInput);
        HoodSizeInput in = hoodSizeExample();
        double *inputs[] = {&in.t, &in.L, &in.B, &in.H, &in.n};
        *inputs[which] = 0;
        Outcome out = calc::hoodSize(in);
        QCOMPARE(out.status, zeroInput < 0 ? Status::Done : Status::RequiredZero);
        QCOMPARE(out.zeroInput, zeroInput);
        *inputs[which] = -5;
        QCOMPARE(calc::hoodSize(in).status, Status::Done);
    }

    // The five values in the order the page shows them: the size's g, Lq
    // and h, then the weights; the area is not shown.
    void hoodSizeValues()
    {
        HoodSizeInput in = hoodSizeExample();
        const Outcome out = calc::hoodSize(in);
        QCOMPARE(out.status, Status::Done);
        QCOMPARE(int(out.count), 5);
        const QVector<double> expected = {262.5, 525, 728.75, 140.7945, 14.07945};
        for (int i = 0; i < 5; ++i) {
            COMPARE_NUMBER(out.results[i].value, expected[i]);
            QVERIFY(!out.results[i].coloured);
        }
    }
};

PRAVENTO_TEST_MAIN(TestHoodSize)
#include "tst_hood_size.moc"
