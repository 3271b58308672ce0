// Reading the user's figures and writing results: the two conversions every
// calculation goes through. Results group thousands with a no-break space,
// written \u00A0 in the texts below.
#include "testmain.h"

#include "calc/Number.h"

#include <QLocale>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace {
const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

QString pattern(int decimals)
{
    QString p = QStringLiteral("-###,###,###,###");
    if (decimals > 0)
        p += QLatin1Char('.') + QString(decimals, QLatin1Char('0'));
    return p;
}
} // namespace

class TestNumber : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void reading_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");
        const struct {
            const char *text;
            double value;
        } rows[] = {
            // Both decimal separators, as Hungarian users type either.
            {"23,5", 23.5},
            {"23.5", 23.5},
            {"-3,25", -3.25},
            {",5", 0.5},
            {".5", 0.5},
            {"-.5", -0.5},
            {"5.", 5},
            {"+4", 4},
            // Nothing that reads as a number is 0.
            {"", 0},
            {"abc", 0},
            {"0", 0},
            {"0.00", 0},
            {"-0", 0},
            {"-", 0},
            {".", 0},
            {",", 0},
            {"+", 0},
            {"e5", 0},
            {"inf", 0},
            {"nan", 0},
            {"0x1A", 0},
            {"１２", 0},   // full-width digits are not digits here
            // The leading number, whatever follows it.
            {"12abc", 12},
            {"1.2.3", 1.2},
            {"7,5 mm", 7.5},
            {"3e-x", 3},
            {"1e", 1},
            {"1e+", 1},
            // Leading blanks are skipped.
            {"  7", 7},
            {"\t-3,25x", -3.25},
            {"\u00A08", 8},   // no-break space
            // Exponents.
            {"1e3", 1000},
            {"2,5E-1", 0.25},
            {"1E+2", 100},
            // Beyond a double's range.
            {"1e400", kInf},
            {"-1e400", -kInf},
            {"1e99999999999999999999", kInf},
            {"1e-400", 0},
            {"0.0000001e-320", 0},
            {"0e99999", 0},
            {"1e-320", 1e-320},
            // Grouped as a result shows it, with no-break spaces.
            {"1\u00A0512", 1512},
            {"1\u00A0512.29 m", 1512.29},
            {"-1\u00A0250.00 Ft", -1250},
            {"1\u00A0234\u00A0567.5", 1234567.5},
            {"-1\u00A0234\u00A0567.891", -1234567.891},
            {"1\u00A0000\u00A0000\u00A0000\u00A0000", 1e12},
            // Grouped as people write it.
            {"2,173.91", 2173.91},
            {"2.173,91", 2173.91},
            {"1,234,567", 1234567},
            {"1.234.567", 1234567},
            {"-1,234,567.891", -1234567.891},
            {"1 250", 1250},
            {"1 250,5", 1250.5},
            {"1 250.5", 1250.5},
            {"-1 250", -1250},
            {"+1 250", 1250},
            {"1 250 000", 1250000},
            {"1\u00A0250", 1250},              // no-break space
            {"1\u202F250,75", 1250.75},        // narrow no-break space
            {"1\u00A0250 000", 1250000},
            {"12 345", 12345},
            {"12345 678", 12345678},
            {"1.234,567.8", 1234567.8},
            {"1 234.567.890", 1234567890},
            {"1,234.", 1234},
            {"1 250,", 1250},
            {"  -1,234.5 kg", -1234.5},
            {"1,000,000,000,000,000,000,000", 1e21},
            // An exponent after a grouped number counts.
            {"1,234,567e3", 1.234567e9},
            {"1 250e-1", 125},
            {"2.173,91E2", 217391},
            // A lone separator is the decimal one: "1,250" is a decimal comma.
            {"1,250", 1.25},
            {"1.250", 1.25},
            {"12,34", 12.34},
            {"1,2345", 1.2345},
            {"1,250e3", 1250},
            {"1 234,567", 1234.567},
            // The number ends where grouping breaks.
            {"1,234.5.6", 1234.5},
            {"2,173.91,5", 2173.91},
            {"2,173.91 120 db", 2173.91},
            {"1,234,567,8", 1234567},
            {"1,234,56", 1.234},
            {"1,234,5678", 1.234},
            {"1.234.5", 1.234},
            {"12.5.2024", 12.5},
            {",234,567", 0.234},
            {",234.5", 0.234},
            {"1.,5", 1},
            {"1,5 000", 1.5},
            {"1,250 000", 1.25},
            {"1 25", 1},
            {"1 2500", 1},
            {"1  250", 1},
            {"1\t250", 1},
            {"1 250 00", 1250},
            {"1 250x", 1250},
            {"1 ,5", 1},
            {"1, 250", 1},
            {"- 1 250", 0},
            {"- 123", 0},
            {"1 250 e3", 1250},
        };
        for (const auto &r : rows)
            QTest::newRow(r.text) << QString::fromUtf8(r.text) << r.value;
        QTest::newRow("400 digits") << (QStringLiteral("1") + QString(400, QLatin1Char('0'))) << kInf;
        QTest::newRow("long fraction")
            << (QStringLiteral("0.") + QString(400, QLatin1Char('0')) + QStringLiteral("1e401"))
            << 1.0;
        QTest::newRow("grouped beyond a double")
            << (QStringLiteral("1") + QStringLiteral(",000").repeated(103) + QStringLiteral(".5")) << kInf;
    }

    void reading()
    {
        QFETCH(QString, text);
        QFETCH(double, expected);
        QCOMPARE(Val(text), expected);
    }

    void decimalsOfEveryPattern()
    {
        for (int d = 0; d <= 6; ++d)
            QCOMPARE(decimalsOf(pattern(d)), d);
    }

    void formatting_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("expected");
        const struct {
            const char *name;
            double value;
            int decimals;
            const char *text;
        } rows[] = {
            // Every pattern of the display-precision list.
            {"x", 1234.5678, 0, "1\u00A0235"},
            {"x.0", 1234.5678, 1, "1\u00A0234.6"},
            {"x.00", 1234.5678, 2, "1\u00A0234.57"},
            {"x.000", 1234.5678, 3, "1\u00A0234.568"},
            {"x.0000", 1234.5678, 4, "1\u00A0234.5678"},
            {"x.00000", 1234.5678, 5, "1\u00A0234.56780"},
            {"x.000000", 1234.5678, 6, "1\u00A0234.567800"},
            // Thousands grouping.
            {"123", 123, 0, "123"},
            {"1234", 1234, 0, "1\u00A0234"},
            {"12345", 12345, 0, "12\u00A0345"},
            {"123456", 123456, 0, "123\u00A0456"},
            {"1234567", 1234567, 2, "1\u00A0234\u00A0567.00"},
            {"negative grouped", -1234567.891, 3, "-1\u00A0234\u00A0567.891"},
            {"negative 3 digits", -123.4, 1, "-123.4"},
            {"all digits", 1234567890123456, 2, "1\u00A0234\u00A0567\u00A0890\u00A0123\u00A0456.00"},
            {"1e20", 1e20, 0, "100\u00A0000\u00A0000\u00A0000\u00A0000\u00A0000\u00A0000"},
            // A zero before the point.
            {"0.37", 0.37, 2, "0.37"},
            {"-0.37", -0.37, 2, "-0.37"},
            {"0.5 one decimal", 0.5, 1, "0.5"},
            // Zero.
            {"zero no decimals", 0, 0, "0"},
            {"zero two decimals", 0, 2, "0.00"},
            {"negative zero", -0.0, 2, "0.00"},
            {"negative zero no decimals", -0.0, 0, "0"},
            {"tiny negative", -0.001, 2, "0.00"},
            {"small negative to zero", -0.004999, 2, "0.00"},
            {"small negative whole", -0.4, 0, "0"},
            {"denormal", 5e-324, 6, "0.000000"},
            {"negative denormal", -5e-324, 0, "0"},
            // Half away from zero, on the digits a person would write.
            {"2.675", 2.675, 2, "2.68"},
            {"2.5", 2.5, 0, "3"},
            {"-2.5", -2.5, 0, "-3"},
            {"0.5", 0.5, 0, "1"},
            {"-0.5", -0.5, 0, "-1"},
            {"0.4999", 0.4999, 0, "0"},
            {"1.005", 1.005, 2, "1.01"},
            {"1.45", 1.45, 1, "1.5"},
            {"-0.005", -0.005, 2, "-0.01"},
            {"0.0000005", 0.0000005, 6, "0.000001"},
            {"0.00000049", 0.00000049, 6, "0.000000"},
            {"0.1+0.2", 0.1 + 0.2, 2, "0.30"},
            {"carry into a new group", 999.995, 2, "1\u00A0000.00"},
            {"carry whole", 999999.5, 0, "1\u00A0000\u00A0000"},
            {"carry through decimals", 9.9999995, 6, "10.000000"},
            {"carry below one", 0.96, 1, "1.0"},
            {"no carry", 5.29, 2, "5.29"},
            // Not a finite number.
            {"inf", kInf, 2, "∞"},
            {"inf no decimals", kInf, 0, "∞"},
            {"-inf", -kInf, 2, "-∞"},
            {"-inf six decimals", -kInf, 6, "-∞"},
            {"NaN", kNaN, 2, "NaN"},
            {"NaN no decimals", kNaN, 0, "NaN"},
            {"-NaN", -kNaN, 3, "NaN"},
        };
        for (const auto &r : rows)
            QTest::newRow(r.name) << r.value << r.decimals << QString::fromUtf8(r.text);
    }

    void formatting()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, expected);
        QCOMPARE(Format(value, pattern(decimals)), expected);
    }

    void everyIntegerDigit()
    {
        // Far beyond the pattern's twelve places: all 301 digits, grouped.
        QString expected = QStringLiteral("1");
        for (int i = 0; i < 100; ++i)
            expected += QStringLiteral("\u00A0000");
        QCOMPARE(Format(1e300, pattern(0)), expected);
        QCOMPARE(Format(-1e300, pattern(2)), QStringLiteral("-") + expected + QStringLiteral(".00"));
        const QString max = Format(std::numeric_limits<double>::max(), pattern(0));
        QVERIFY(max.startsWith(
            QStringLiteral("179\u00A0769\u00A0313\u00A0486\u00A0231\u00A0570\u00A0000\u00A0")));
        QCOMPARE(max.size(), 309 + 102);
    }

    void independentOfTheLocale()
    {
        // A Hungarian or German default must not change the point, the
        // grouping or what a typed figure means.
        const QLocale before;
        for (auto language : {QLocale::Hungarian, QLocale::German, QLocale::French}) {
            QLocale::setDefault(QLocale(language));
            QCOMPARE(Format(1234567.891, pattern(2)), QStringLiteral("1\u00A0234\u00A0567.89"));
            QCOMPARE(Val(QStringLiteral("23,5")), 23.5);
            QCOMPARE(Val(QStringLiteral("23.5")), 23.5);
        }
        QLocale::setDefault(before);
    }

    void shortestFormRoundTrips()
    {
        // Values whose exact binary value lies below the half but whose
        // written form is the half: the written form decides.
        const struct {
            double value;
            int decimals;
            const char *text;
        } rows[] = {{1.15, 1, "1.2"}, {2.345, 2, "2.35"}, {8.125, 2, "8.13"}, {0.285, 2, "0.29"},
                    {1.0000005, 6, "1.000001"}, {-1.15, 1, "-1.2"}};
        for (const auto &r : rows)
            QCOMPARE(Format(r.value, pattern(r.decimals)), QString::fromLatin1(r.text));
    }

    void everyShownResultReadsBack()
    {
        // Every result, copied back into a field, reads as the value it
        // spells, with no exception: the no-break space that groups its
        // thousands cannot be taken for a decimal mark. Retyped with other
        // blanks or a decimal comma, it reads the same.
        using Limits = std::numeric_limits<double>;
        std::vector<double> values = {999.995, -999.995, 0.005, -0.005, 0.0, -0.0, 1e15, -1e15,
                                      1e300, -1e300, 999.5, 999999.5, -1234.5, 1e21, 0.9999995,
                                      123456789.125, 1000, 1e6, 1512, -1250, Limits::denorm_min(),
                                      Limits::min(), Limits::max(), -Limits::max()};
        std::mt19937_64 random(20240611);
        std::uniform_real_distribution<double> mantissa(1.0, 10.0);
        std::uniform_int_distribution<int> exponent(-8, 22);
        for (int i = 0; i < 4000; ++i) {
            const double v = mantissa(random) * std::pow(10.0, exponent(random));
            values.push_back(random() & 1 ? -v : v);
        }
        for (int i = 0; i < 300; ++i) {   // any finite double, however large
            const std::uint64_t bits = random();
            double v;
            std::memcpy(&v, &bits, sizeof v);
            if (std::isfinite(v))
                values.push_back(v);
        }

        const QChar shownGroup(u'\u00A0');
        // Grouping mark and decimal mark: other blanks, Hungarian, and with
        // marks that group, as an English or a German user types them.
        const struct {
            char16_t group;
            char16_t point;
        } ways[] = {{u' ', u','},      {u' ', u'.'},      {u'\u00A0', u','},
                    {u'\u202F', u'.'}, {u',', u'.'},      {u'.', u','}};
        // Empty when the text reads as expected, else what went wrong.
        auto misread = [](const QString &text, double expected) {
            const double read = Val(text);
            if (read == expected)
                return QString();
            return QStringLiteral("%1 read %2, not %3")
                .arg(text)
                .arg(read, 0, 'g', 17)
                .arg(expected, 0, 'g', 17);
        };
        for (double v : values) {
            for (int d = 0; d <= 6; ++d) {
                const QString shown = Format(v, pattern(d));
                // Only digits, a sign and a point besides the groups.
                bool ok = false;
                const double spelled = QString(shown).remove(shownGroup).toDouble(&ok);
                QVERIFY2(ok, qPrintable(shown));
                const QString wrong = misread(shown, spelled);
                QVERIFY2(wrong.isEmpty(), qPrintable(wrong));

                // A whole number with a single group written with a mark
                // ("1,250", "1.250") cannot be told from a decimal comma or
                // point: typed so, it reads as a decimal.
                const bool oneGroupWhole = d == 0 && shown.count(shownGroup) == 1;
                const double asDecimal = QString(shown).replace(shownGroup, QLatin1Char('.')).toDouble();
                for (const auto &way : ways) {
                    QString text = shown;
                    for (QChar &c : text)
                        c = c == shownGroup ? QChar(way.group) : c == u'.' ? QChar(way.point) : c;
                    const bool markGroups = way.group == u',' || way.group == u'.';
                    const QString wrongly = misread(text, oneGroupWhole && markGroups ? asDecimal : spelled);
                    QVERIFY2(wrongly.isEmpty(), qPrintable(wrongly));
                }
            }
        }
    }
};

PRAVENTO_TEST_MAIN(TestNumber)
#include "tst_number.moc"
