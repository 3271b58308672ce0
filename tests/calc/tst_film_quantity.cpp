// Film quantity conversion on plain numbers: each known unit, the prices
// and their dashes, the required inputs, no unit and no density.
#include "testmain.h"

#include "CalcExamples.h"
#include "CompareNumbers.h"

#include "calc/FilmQuantity.h"

#include <cmath>

namespace {

using calc::Status;

} // namespace

class TestFilmQuantity : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void filmQuantityExamples_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<double>("f");
        QTest::addColumn<double>("q");
        QTest::addColumn<double>("p");
        QTest::addColumn<QVector<double>>("expected");
        // 100 kg at 10.58 kg per 1000 m, the m flat row's weight, gives 1e8 / 10580 ≈ 9451.8 m.
        const double L = 1e8 / 10580;   // 9451.7958…
        QTest::newRow("kg flat") << 0 << 1.0 << 100.0 << 500.0
                                 << QVector<double>{L, L / 2, 5.29, 10.58};
        QTest::newRow("kg half tube") << 0 << 2.0 << 100.0 << 500.0
                                      << QVector<double>{L / 2, L / 2, 10.58, 10.58};
        // 1000 m² weigh 21.16 kg whatever the form, so the half-tube factor changes nothing in m².
        QTest::newRow("m2") << 1 << 1.0 << 1000.0 << 10.0
                            << QVector<double>{21.16, 472.58979206049144};
        QTest::newRow("m2 half tube") << 1 << 2.0 << 1000.0 << 10.0
                                      << QVector<double>{21.16, 472.58979206049144};
        QTest::newRow("m flat") << 2 << 1.0 << 1000.0 << 5.0
                                << QVector<double>{10.58, 500, 472.58979206049144, 10};
        // A half tube doubles both the weight and the area of 1000 m, and halves the third result
        // (236.29 against 472.59).
        QTest::newRow("m half tube") << 2 << 2.0 << 1000.0 << 5.0
                                     << QVector<double>{21.16, 1000, 236.29489603024572, 5};
        QTest::newRow("kg back to m") << 0 << 1.0 << 100.0 << 500.0
                                      << QVector<double>{L, L / 2, 5.29, 10.58};
        // A price of 5.29 for metres converts back to 500, which is the kg rows' price, so the two
        // units agree both ways.
        QTest::newRow("m back to kg") << 2 << 1.0 << 1000.0 << 5.29
                                      << QVector<double>{10.58, 500, 500, 10.58};
        // A negative quantity only negates the quantity results; the prices do not change.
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
            QVERIFY(!out.results[i].dash);
            QVERIFY(!out.results[i].coloured);
            // The tolerance is relative, 1e-9 of the expected figure, because the figures range
            // from 5 to over 9000.
            COMPARE_NEAR(out.results[i].value, expected[i], 1e-9 * std::fabs(expected[i]));
        }
    }

    void filmQuantityPricesDoNotDependOnTheQuantity()
    {
        for (int unit : {0, 1, 2}) {
            for (double f : {1.0, 2.0}) {
                const auto one = calc::filmQuantity(pe23x500(unit, 100, 500, f));
                const auto two = calc::filmQuantity(pe23x500(unit, 200, 500, f));
                // m² has one quantity result before its price, while kg and m have two.
                const int firstPrice = unit == 1 ? 1 : 2;
                for (int i = 0; i < firstPrice; ++i)
                    COMPARE_NEAR(two.results[i].value, 2 * one.results[i].value,
                                 1e-12 * std::fabs(one.results[i].value));
                // From firstPrice on, the results are prices and must not change when the quantity
                // doubles.
                for (int i = firstPrice; i < int(one.count); ++i)
                    COMPARE_NEAR(two.results[i].value, one.results[i].value,
                                 1e-12 * std::fabs(one.results[i].value));
            }
        }
    }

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
        // Both 0 and -0.0 count as no price: the price results are dashed, and every other result
        // keeps the value it had with a price.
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

    void filmQuantityRequiredInputs_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<double>("t");
        QTest::addColumn<double>("w");
        QTest::addColumn<double>("q");
        QTest::addColumn<int>("zeroInput");   // -1: no error
        // kg and m require thickness, width and quantity as indices 0 to 2, and the first zero
        // reported is the lowest index; -0.0 counts as zero, and negatives pass.
        for (int unit : {0, 2}) {
            const QByteArray u = unit == 0 ? "kg" : "m";
            QTest::newRow(u + " thickness") << unit << 0.0 << 500.0 << 100.0 << 0;
            QTest::newRow(u + " width") << unit << 23.0 << 0.0 << 100.0 << 1;
            QTest::newRow(u + " quantity") << unit << 23.0 << 500.0 << -0.0 << 2;
            QTest::newRow(u + " all, first wins") << unit << 0.0 << 0.0 << 0.0 << 0;
            QTest::newRow(u + " negatives pass") << unit << -23.0 << -500.0 << -1.0 << -1;
        }
        QTest::newRow("m2 thickness") << 1 << 0.0 << 500.0 << 100.0 << 0;
        // m² does not need the width, so its quantity is reported as index 1 and a zero width
        // still gives Done.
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
        // On a required-zero error no results are produced.
        if (zeroInput >= 0)
            QCOMPARE(int(out.count), 0);
    }

    void filmQuantityWithoutUnitDoesNothing()
    {
        // A unit of -1 or 3 lies outside the three known units, so nothing is computed, even on a
        // default-constructed input.
        for (int unit : {-1, 3}) {
            calc::FilmQuantityInput empty;
            empty.unit = unit;
            const auto out = calc::filmQuantity(empty);
            QCOMPARE(out.status, Status::Skipped);
            QCOMPARE(int(out.count), 0);
        }
    }

    void filmQuantityWithoutDensity()
    {
        auto kg = pe23x500(0, 100, 500);
        kg.rho = calc::filmTypeDensity(-1);
        // Without a density the kg lengths are infinite and their prices 0.
        auto out = calc::filmQuantity(kg);
        QCOMPARE(out.results[0].value, kInf);
        QCOMPARE(out.results[1].value, kInf);
        QCOMPARE(out.results[2].value, 0.0);
        QCOMPARE(out.results[3].value, 0.0);

        auto m2 = pe23x500(1, 100, 500);
        m2.rho = 0;
        out = calc::filmQuantity(m2);
        QCOMPARE(out.results[0].value, 0.0);
        QCOMPARE(out.results[1].value, kInf);

        auto m = pe23x500(2, 100, 500);
        m.rho = 0;
        out = calc::filmQuantity(m);
        QCOMPARE(out.results[0].value, 0.0);
        // The area of 100 m at a width of 500 mm is 50 m², and the last price is 500 × 2 = 1000;
        // neither result depends on the density.
        QCOMPARE(out.results[1].value, 50.0);
        QCOMPARE(out.results[2].value, kInf);
        QCOMPARE(out.results[3].value, 1000.0);
    }
};

PRAVENTO_TEST_MAIN(TestFilmQuantity)
#include "tst_film_quantity.moc"
