// The calculations of the film quantity and stretch film pages (film
// quantity conversion, stretch film data check, elongation, consumption) and
// the dispatcher through the real window: figures typed, "Számolás" pressed,
// the texts and colours on the page, and the display precision. Results
// group thousands with a no-break space, written \u00A0 in the texts below.
#include "testmain.h"

#include "widgets/Alert.h"
#include "mainwindow/calculations/CalcFrame.h"
#include "mainwindow/layout/WinApp.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

// Each test drives a fresh WinApp window only through its widgets. Helpers type into fields and
// pick list rows by object name, show one of four pages and click PushButton1, then read the
// result labels' texts and colours. A refused run is seen through the beep count and the
// StaticText34 message.
class TestCalculateQuantityAndStretch : public QObject
{
    Q_OBJECT

    WinApp *w = nullptr;
    // Raised by the hook installed in init, so a refused calculation shows up as a rise of exactly
    // one.
    int beeps = 0;

    // Needs w from init; the field is looked up by its object name on every call, so it always
    // reaches the current window.
    void set(const char *field, const QString &text) { w->field(QString::fromLatin1(field))->setText(text); }
    // Sets the pairs in the order given; values are decoded as UTF-8 so texts such as "17,5" reach
    // the field as typed.
    void fill(std::initializer_list<std::pair<const char *, const char *>> fields)
    {
        for (const auto &f : fields)
            set(f.first, QString::fromUtf8(f.second));
    }
    // Row -1 leaves the QComboBox with no current item, which the tests use to mean "nothing
    // chosen".
    void choose(const char *list, int row) { w->list(QString::fromLatin1(list))->setCurrentIndex(row); }
    QString text(const QString &label) const { return w->label(label)->text(); }
    QColor colour(const QString &label) const { return WinApp::textColor(w->label(label)); }
    // PushButton1 is the one "Számolás" button; which calculation it runs depends only on the page
    // shown, as dispatcherRunsTheVisiblePage checks.
    void press() { w->button(QStringLiteral("PushButton1"))->click(); }
    // Page 0 is film quantity, 1 stretch check, 2 elongation, 3 consumption, matching the fill
    // helpers below.
    void showPage(int page) { w->pagePanel()->setCurrentIndex(page); }

    // Both ends are included: labels(209, 212) gives StaticText209, 210, 211 and 212.
    static QStringList labels(int from, int to)
    {
        QStringList out;
        for (int n = from; n <= to; ++n)
            out << QStringLiteral("StaticText%1").arg(n);
        return out;
    }
    QStringList texts(const QStringList &names) const
    {
        QStringList out;
        for (const QString &n : names)
            out << text(n);
        return out;
    }
    // "G", "R" or "K" (black) per label.
    QString colours(const QStringList &names) const
    {
        // One letter per label in order, so a whole page's colours compare as a single string such
        // as "GGRRRRRRR".
        QString out;
        for (const QString &n : names) {
            const QColor c = colour(n);
            // Any colour other than the two calcui colours or black becomes '?', so an unexpected
            // colour fails the comparison instead of passing as one of the three.
            out += c == calcui::kGreen ? QLatin1Char('G') : c == calcui::kRed ? QLatin1Char('R')
                 : c == QColor(Qt::black)                 ? QLatin1Char('K')
                                                          : QLatin1Char('?');
        }
        return out;
    }
    // The exact text a refused run must put in StaticText34; the message says none of the starred
    // fields may be zero.
    static QString errorText()
    {
        return QStringLiteral("Hiba!\nA csillaggal jelölt mezők egyike sem lehet nulla!");
    }

    // Fills the page's result labels with texts of our own, presses, and
    // checks that the required-field error came and touched nothing else.
    void expectRequiredFieldError(const QStringList &results)
    {
        // Each label gets a different text ("earlier 0", "earlier 1", …), so a calculation that
        // wrote any result would change at least one text.
        for (int i = 0; i < results.size(); ++i)
            w->label(results[i])->setText(QStringLiteral("earlier %1").arg(i));
        const QStringList textsBefore = texts(results);
        const QString coloursBefore = colours(results);
        // Cleared first, so the comparison below can only pass if this press wrote the message.
        w->label(QStringLiteral("StaticText34"))->clear();
        const int beepsBefore = beeps;
        press();
        // Exactly one beep per refused press; more would mean the refusal ran twice.
        QCOMPARE(beeps, beepsBefore + 1);
        QCOMPARE(text(QStringLiteral("StaticText34")), errorText());
        QCOMPARE(texts(results), textsBefore);
        QCOMPARE(colours(results), coloursBefore);
    }

    // Page 0 with its worked example's figures.
    void fillFilmQuantity(int unit, int form, const char *q, const char *p)
    {
        // Page 0 must be visible before pressing, or the dispatcher would run another page's
        // calculation.
        showPage(0);
        // Row 0 of PopupMenu1 fixes the figures below; with no row,
        // windowFilmQuantityWithoutFilmType shows the lengths going to ∞.
        choose("PopupMenu1", 0);
        // Form 0 is flat and 1 is half tube; the half tube halves the length and doubles the m²
        // for a given length.
        choose("PopupMenu2", form);
        // Unit row 0 is kg, 1 is m² and 2 is m, as the data rows' names show; the unit decides
        // what TextField3 and TextField4 mean.
        choose("PopupMenu3", unit);
        // TextField1 is the thickness and TextField2 the width, both required in kg and m; q is
        // the quantity and p the price.
        fill({{"TextField1", "23"}, {"TextField2", "500"}, {"TextField3", q}, {"TextField4", p}});
    }
    void fillStretchCheck()
    {
        showPage(1);
        fill({{"TextField5", "500"}, {"TextField6", "23"}, {"TextField7", "17,5"},
              {"TextField8", "1200"}, {"TextField9", "1500"}, {"TextField10", "17.3"},
              {"TextField11", "1250"}, {"TextField12", "105"}});
    }
    void fillElongation(const char *S)
    {
        showPage(2);
        fill({{"TextField13", "500"}, {"TextField14", "10"}, {"TextField15", "4,8"},
              {"TextField16", "23"}, {"TextField17", "200"}, {"TextField18", S}});
    }
    void fillConsumption()
    {
        showPage(3);
        fill({{"TextField19", "500"}, {"TextField20", "23"}, {"TextField21", "4"},
              {"TextField22", "1,5"}, {"TextField23", "150"}, {"TextField24", "150"},
              {"TextField25", "3"}, {"TextField26", "3"}, {"TextField27", "200"},
              {"TextField28", "10"}, {"TextField29", "500"}});
        choose("PopupMenu7", 0);
        choose("PopupMenu8", 0);
    }

private Q_SLOTS:
    void init()
    {
        WinApp::destroyInstance();
        w = WinApp::instance();
        beeps = 0;
        setBeepHook([this] { ++beeps; });
    }

    void cleanup()
    {
        setBeepHook(nullptr);
        WinApp::destroyInstance();
        w = nullptr;
    }

    void windowFilmQuantity_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("q");
        QTest::addColumn<QString>("p");
        // Worked for "kg flat": 100 kg at 500 Ft/kg is 50 000 Ft; 50 000 / 9 451.80 m = 5.29 Ft/m
        // and 50 000 / 4 725.90 m² = 10.58 Ft/m². The length is the area over the 0.5 m width.
        QTest::addColumn<QStringList>("expected");   // StaticText209..212
        QTest::newRow("kg flat") << 0 << 0 << "100" << "500"
                                 << QStringList{"9\u00A0451.80 m", "4\u00A0725.90 m²", "5.29 Ft/m", "10.58 Ft/m²"};
        QTest::newRow("kg half tube")
            << 0 << 1 << "100" << "500"
            << QStringList{"4\u00A0725.90 m", "4\u00A0725.90 m²", "10.58 Ft/m", "10.58 Ft/m²"};
        QTest::newRow("kg no price") << 0 << 0 << "100" << ""
                                     << QStringList{"9\u00A0451.80 m", "4\u00A0725.90 m²", "-", "-"};
        QTest::newRow("kg price 0") << 0 << 0 << "100" << "0"
                                    << QStringList{"9\u00A0451.80 m", "4\u00A0725.90 m²", "-", "-"};
        // In m² only two results exist and the other two labels are emptied. 1 000 m² weigh 21.16
        // kg, and 1 000 × 10 Ft = 10 000 Ft / 21.16 kg = 472.59 Ft/kg. The width does not enter.
        QTest::newRow("m2") << 1 << 0 << "1000" << "10"
                            << QStringList{"21.16 kg", "472.59 Ft/kg", "", ""};
        QTest::newRow("m2 half tube") << 1 << 1 << "1000" << "10"
                                      << QStringList{"21.16 kg", "472.59 Ft/kg", "", ""};
        // A price that reads as nothing, like "abc", empty or 0, gives "-" for every price result,
        // while the quantities are still shown.
        QTest::newRow("m2 no price") << 1 << 0 << "1000" << "abc"
                                     << QStringList{"21.16 kg", "-", "", ""};
        QTest::newRow("m flat") << 2 << 0 << "1000" << "5"
                                << QStringList{"10.58 kg", "500.00 m²", "472.59 Ft/kg", "10.00 Ft/m²"};
        QTest::newRow("m half tube")
            << 2 << 1 << "1000" << "5"
            << QStringList{"21.16 kg", "1\u00A0000.00 m²", "236.29 Ft/kg", "5.00 Ft/m²"};
        // 5.29 Ft/m is the kg flat row's figure fed back, and it returns 500.00 Ft/kg; "5,29"
        // shows that a decimal comma is accepted.
        QTest::newRow("m back to kg") << 2 << 0 << "1000" << "5,29"
                                      << QStringList{"10.58 kg", "500.00 m²", "500.00 Ft/kg", "10.58 Ft/m²"};
        QTest::newRow("m no price") << 2 << 0 << "1000" << ""
                                    << QStringList{"10.58 kg", "500.00 m²", "-", "-"};
        // 1e400 overflows a double to ∞. The price results become ∞ / ∞ = NaN, and no beep comes,
        // since ∞ is not zero.
        QTest::newRow("kg beyond a double")
            << 0 << 0 << "1e400" << "500" << QStringList{"∞ m", "∞ m²", "NaN Ft/m", "NaN Ft/m²"};
        // A negative quantity is not refused; it just carries its sign into the lengths and areas.
        QTest::newRow("kg negative")
            << 0 << 0 << "-100" << "500"
            << QStringList{"-9\u00A0451.80 m", "-4\u00A0725.90 m²", "5.29 Ft/m", "10.58 Ft/m²"};
    }

    void windowFilmQuantity()
    {
        QFETCH(int, unit);
        QFETCH(int, form);
        QFETCH(QString, q);
        QFETCH(QString, p);
        QFETCH(QStringList, expected);
        // Empty strings at first, because the helper takes C strings; the fetched QString values
        // are then set directly.
        fillFilmQuantity(unit, form, "", "");
        set("TextField3", q);
        set("TextField4", p);
        press();
        QCOMPARE(beeps, 0);
        QCOMPARE(texts(labels(209, 212)), expected);
        // The film quantity page never colours its results: all four stay black.
        QCOMPARE(colours(labels(209, 212)), QStringLiteral("KKKK"));
    }

    // With no film type row the figures behave as if divided by zero: 100 kg gives ∞ m. The
    // prices, 50 000 Ft over ∞, become 0.00 rather than "-".
    void windowFilmQuantityWithoutFilmType()
    {
        fillFilmQuantity(0, 0, "100", "500");
        choose("PopupMenu1", -1);
        press();
        QCOMPARE(texts(labels(209, 212)),
                 (QStringList{"∞ m", "∞ m²", "0.00 Ft/m", "0.00 Ft/m²"}));
    }

    // Thickness, width and quantity are required in kg and m, and the price never is. In m² the
    // width is optional because no m² result uses it.
    void windowFilmQuantityRequiredFields_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("error");
        for (int unit : {0, 2}) {
            const QByteArray u = unit == 0 ? "kg " : "m ";
            for (const char *f : {"TextField1", "TextField2", "TextField3"})
                QTest::newRow(u + f + " empty") << unit << f << "" << true;
            QTest::newRow(u + "price empty") << unit << "TextField4" << "" << false;
        }
        QTest::newRow("m2 thickness empty") << 1 << "TextField1" << "" << true;
        QTest::newRow("m2 quantity empty") << 1 << "TextField3" << "" << true;
        QTest::newRow("m2 width empty") << 1 << "TextField2" << "" << false;
        // What reads as zero, and what does not.
        QTest::newRow("0") << 0 << "TextField1" << "0" << true;
        QTest::newRow("0,0") << 0 << "TextField1" << "0,0" << true;
        QTest::newRow("0.00") << 0 << "TextField1" << "0.00" << true;
        QTest::newRow("-0") << 0 << "TextField1" << "-0" << true;
        QTest::newRow("blank") << 0 << "TextField1" << " " << true;
        QTest::newRow("abc") << 0 << "TextField1" << "abc" << true;
        QTest::newRow("-5") << 0 << "TextField1" << "-5" << false;
        QTest::newRow("12abc") << 0 << "TextField1" << "12abc" << false;
    }

    void windowFilmQuantityRequiredFields()
    {
        QFETCH(int, unit);
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(bool, error);
        fillFilmQuantity(unit, 0, "100", "500");
        set(qPrintable(field), value);
        // Refusal must leave the four results untouched; acceptance must write at least the first
        // result without a beep.
        if (error) {
            expectRequiredFieldError(labels(209, 212));
        } else {
            press();
            QCOMPARE(beeps, 0);
            QVERIFY(!text(QStringLiteral("StaticText209")).isEmpty());
        }
    }

    // With no unit chosen the press does nothing at all: no beep, no result and no message, so the
    // texts put in beforehand must survive.
    void windowFilmQuantityWithoutUnitDoesNothing()
    {
        showPage(0);
        choose("PopupMenu3", -1);
        for (const QString &l : labels(209, 212))
            w->label(l)->setText(QStringLiteral("kept"));
        w->label(QStringLiteral("StaticText34"))->setText(QStringLiteral("help"));
        press();
        QCOMPARE(beeps, 0);
        QCOMPARE(texts(labels(209, 212)), QStringList(4, QStringLiteral("kept")));
        QCOMPARE(text(QStringLiteral("StaticText34")), QStringLiteral("help"));
    }

    void windowStretchCheck_data()
    {
        QTest::addColumn<QStringList>("changes");   // field, text, field, text…
        QTest::addColumn<QStringList>("expected");  // StaticText162..170
        QTest::addColumn<QString>("colours");
        // Colours: G is within tolerance and R outside. Worked for the third label: cores of 1 200
        // and 1 250 give 1 250 / 1 200 − 1 = 4.17 %, inside the limit.
        QTest::newRow("all data given")
            << QStringList{}
            << QStringList{"22.83 µm", "-0.76 %", "4.17 %", "16.05 kg", "-1.53 %", "1\u00A0540.64 m",
                           "1\u00A0528.57 m", "-0.78 %", "1.90 %"}
            << "GGGGGGGGG";
        QTest::newRow("no core, no length")
            << QStringList{"TextField8", "", "TextField9", ""}
            << QStringList{"22.83 µm", "-0.76 %", "-100.00 %", "16.05 kg", "-8.29 %", "1\u00A0654.06 m",
                           "1\u00A0528.57 m", "-7.59 %", "-7.59 %"}
            << "GGRRRRRRR";
        QTest::newRow("thin and light")
            << QStringList{"TextField12", "100", "TextField10", "16,8", "TextField9", ""}
            << QStringList{"21.74 µm", "-5.48 %", "4.17 %", "15.55 kg", "-4.60 %", "1\u00A0540.64 m",
                           "1\u00A0555.00 m", "0.93 %", "0.93 %"}
            << "RRGRRGGGG";
        // The core deviation at 5 % is red; at 4.999 % it shows as 5.00 but is green.
        QTest::newRow("core at 5")
            << QStringList{"TextField8", "1000", "TextField11", "1050"}
            << QStringList{"22.83 µm", "-0.76 %", "5.00 %", "16.25 kg", "-1.52 %", "1\u00A0559.55 m",
                           "1\u00A0547.62 m", "-0.76 %", "3.17 %"}
            << "GGRGGGGGR";
        QTest::newRow("core just below 5")
            << QStringList{"TextField8", "1000", "TextField11", "1049.99"}
            << QStringList{"22.83 µm", "-0.76 %", "5.00 %", "16.25 kg", "-1.52 %", "1\u00A0559.55 m",
                           "1\u00A0547.62 m", "-0.76 %", "3.17 %"}
            << "GGGGGGGGR";
    }

    void windowStretchCheck()
    {
        QFETCH(QStringList, changes);
        QFETCH(QStringList, expected);
        QFETCH(QString, colours);
        fillStretchCheck();
        // Pairs of field name and text; the i + 1 bound stops an odd-length list from reading past
        // its end.
        for (int i = 0; i + 1 < changes.size(); i += 2)
            set(qPrintable(changes[i]), changes[i + 1]);
        press();
        QCOMPARE(beeps, 0);
        QCOMPARE(texts(labels(162, 170)), expected);
        QCOMPARE(this->colours(labels(162, 170)), colours);
    }

    // With no density row the thickness goes to ∞ and the figures that depend on it go to ∞ or
    // NaN. Those are all red, while the three core and weight figures that do not depend on it
    // keep their green.
    void windowStretchCheckWithoutDensity()
    {
        fillStretchCheck();
        choose("PopupMenu4", -1);
        press();
        QCOMPARE(texts(labels(162, 170)),
                 (QStringList{"∞ µm", "∞ %", "4.17 %", "16.05 kg", "-1.53 %", "∞ m", "NaN m",
                              "NaN %", "NaN %"}));
        QCOMPARE(colours(labels(162, 170)), QStringLiteral("RRGGGRRRR"));
    }

    // TextField8 and TextField9 may be empty (the "no core, no length" row computes with them
    // empty); the other six are required.
    void windowStretchCheckRequiredFields_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("error");
        for (int n : {5, 6, 7, 10, 11, 12})
            QTest::newRow(qPrintable(QStringLiteral("TextField%1").arg(n)))
                << QStringLiteral("TextField%1").arg(n) << true;
        for (int n : {8, 9})
            QTest::newRow(qPrintable(QStringLiteral("TextField%1").arg(n)))
                << QStringLiteral("TextField%1").arg(n) << false;
    }

    void windowStretchCheckRequiredFields()
    {
        QFETCH(QString, field);
        QFETCH(bool, error);
        // Earlier results with their colours, then the field emptied.
        fillStretchCheck();
        set("TextField12", QStringLiteral("100"));
        // This first run leaves a mix of red and green, "RRGGGRRRR", so the refusal check below
        // also proves that the colours are not reset.
        press();
        QCOMPARE(colours(labels(162, 170)), QStringLiteral("RRGGGRRRR"));
        set(qPrintable(field), QString());
        if (error) {
            expectRequiredFieldError(labels(162, 170));
        } else {
            press();
            QCOMPARE(beeps, 0);
        }
    }

    void windowElongation_data()
    {
        QTest::addColumn<QString>("S");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("colours");
        // Worked: the third label is measured over setting minus one. 153.92 / 150 − 1 = 2.61 % is
        // green; 153.92 / 200 − 1 = −23.04 % is red.
        QTest::newRow("setting 150") << "150" << QStringList{"507.84 g", "153.92 %", "2.61 %"} << "KKG";
        QTest::newRow("setting 200") << "200" << QStringList{"507.84 g", "153.92 %", "-23.04 %"} << "KKR";
        // An empty or zero setting is not refused and gives 0.00 %, green, instead of dividing by
        // zero.
        QTest::newRow("no setting") << "" << QStringList{"507.84 g", "153.92 %", "0.00 %"} << "KKG";
        QTest::newRow("setting 0") << "0" << QStringList{"507.84 g", "153.92 %", "0.00 %"} << "KKG";
    }

    void windowElongation()
    {
        QFETCH(QString, S);
        QFETCH(QStringList, expected);
        QFETCH(QString, colours);
        fillElongation("");
        set("TextField18", S);
        press();
        QCOMPARE(beeps, 0);
        QCOMPARE(texts(labels(171, 173)), expected);
        QCOMPARE(this->colours(labels(171, 173)), colours);
    }

    // 1e308 and 1e400 push the weight to ∞ and the stretch to NaN; a NaN deviation is shown red,
    // not green.
    void windowElongationNotANumberIsRed()
    {
        fillElongation("150");
        set("TextField13", QStringLiteral("1e308"));
        set("TextField17", QStringLiteral("1e400"));
        press();
        QCOMPARE(texts(labels(171, 173)), (QStringList{"∞ g", "NaN %", "NaN %"}));
        QCOMPARE(colours(labels(171, 173)), QStringLiteral("KKR"));
    }

    void windowElongationRequiredFields()
    {
        // Each round refills the page and presses once, so every field starts from a red "KKR"
        // result before it is set to zero.
        for (int n = 13; n <= 18; ++n) {
            fillElongation("200");
            press();
            QCOMPARE(colours(labels(171, 173)), QStringLiteral("KKR"));
            beeps = 0;
            const QByteArray field = "TextField" + QByteArray::number(n);
            set(field.constData(), QStringLiteral("0"));
            // Fields 13 to 17 refuse zero. Field 18, the setting, accepts it and turns the third
            // result green with 0.00 %.
            if (n < 18) {
                expectRequiredFieldError(labels(171, 173));
            } else {
                press();
                QCOMPARE(beeps, 0);
                QCOMPARE(colours(labels(171, 173)), QStringLiteral("KKG"));
            }
        }
    }

    void windowConsumption()
    {
        fillConsumption();
        press();
        QCOMPARE(beeps, 0);
        // Worked: 238.81 g per pallet × 10 pallets = 2.39 kg, at 500 Ft/kg 1 194.03 Ft. Likewise
        // 119.40 / 238.81 g and 358.21 / 716.42 g are both 0.5 Ft/g.
        QCOMPARE(texts(labels(174, 180)),
                 (QStringList{"67.71 m", "716.42 g", "358.21 Ft", "238.81 g", "119.40 Ft", "2.39 kg",
                              "1\u00A0194.03 Ft"}));
        QCOMPARE(colours(labels(174, 180)), QStringLiteral("KKKKKKK"));

        // Row 1 of both lists shortens the first result from 67.71 m to 60.86 m.
        choose("PopupMenu7", 1);
        choose("PopupMenu8", 1);
        press();
        QCOMPARE(text(QStringLiteral("StaticText174")), QStringLiteral("60.86 m"));

        // No rows chosen: program factor 1, rain cover 3, as row 1 of each.
        choose("PopupMenu7", -1);
        choose("PopupMenu8", -1);
        press();
        QCOMPARE(text(QStringLiteral("StaticText174")), QStringLiteral("60.86 m"));

        // Neither price nor pallets: zeros, not dashes.
        choose("PopupMenu7", 0);
        choose("PopupMenu8", 0);
        set("TextField28", QString());
        set("TextField29", QStringLiteral("0"));
        press();
        QCOMPARE(beeps, 0);
        // The empty TextField28 and the zero in TextField29 are not refused and give 0.00 for
        // every result they enter; 67.71 m, 716.42 g and 238.81 g do not use them.
        QCOMPARE(texts(labels(174, 180)),
                 (QStringList{"67.71 m", "716.42 g", "0.00 Ft", "238.81 g", "0.00 Ft", "0.00 kg",
                              "0.00 Ft"}));
    }

    void windowConsumptionNonFinite()
    {
        fillConsumption();
        set("TextField23", QStringLiteral("500"));   // overlap as wide as the film
        press();
        QCOMPARE(beeps, 0);
        QCOMPARE(texts(labels(174, 180)),
                 (QStringList{"∞ m", "∞ g", "∞ Ft", "∞ g", "∞ Ft", "∞ kg", "∞ Ft"}));

        fillConsumption();
        set("TextField27", QStringLiteral("-100"));
        press();
        QCOMPARE(texts(labels(174, 180)),
                 (QStringList{"67.71 m", "716.42 g", "358.21 Ft", "∞ g", "∞ Ft", "∞ kg", "∞ Ft"}));
    }

    void windowConsumptionRequiredFields()
    {
        // Fields 19 to 27 are required; 28 and 29 may be empty. Beeps are reset each round because
        // expectRequiredFieldError counts from the current value.
        for (int n = 19; n <= 29; ++n) {
            fillConsumption();
            beeps = 0;
            const QByteArray field = "TextField" + QByteArray::number(n);
            set(field.constData(), QString());
            if (n <= 27) {
                expectRequiredFieldError(labels(174, 180));
            } else {
                press();
                QCOMPARE(beeps, 0);
            }
        }
    }

    void dispatcherRunsTheVisiblePage()
    {
        // Every field empty: each of the four calculations refuses, so the
        // beep tells which ran; the other pages' results stay untouched.
        const QStringList all = labels(209, 212) + labels(162, 180);
        // With every field empty, each page's calculation refuses. A single beep per page, with no
        // label changed on any page, shows that exactly one calculation ran.
        for (int page = 0; page <= 3; ++page) {
            showPage(page);
            for (const QString &l : all)
                w->label(l)->setText(QStringLiteral("x"));
            beeps = 0;
            press();
            QCOMPARE(beeps, 1);
            QCOMPARE(text(QStringLiteral("StaticText34")), errorText());
            QCOMPARE(texts(all), QStringList(all.size(), QStringLiteral("x")));
        }
        // And the visible page's calculation, not another's: results land
        // on page 2 only.
        fillElongation("150");
        fillStretchCheck();
        showPage(2);
        w->label(QStringLiteral("StaticText162"))->clear();
        press();
        QCOMPARE(text(QStringLiteral("StaticText171")), QStringLiteral("507.84 g"));
        QVERIFY(text(QStringLiteral("StaticText162")).isEmpty());
    }

    // A successful run does not clear StaticText34: the message from the earlier refusal stays,
    // and the beep count stays at 1.
    void successfulRunKeepsTheErrorText()
    {
        fillElongation("150");
        set("TextField13", QString());
        press();
        QCOMPARE(text(QStringLiteral("StaticText34")), errorText());
        set("TextField13", QStringLiteral("500"));
        press();
        QCOMPARE(beeps, 1);
        QCOMPARE(text(QStringLiteral("StaticText34")), errorText());
        QCOMPARE(text(QStringLiteral("StaticText173")), QStringLiteral("2.61 %"));
        // Pressing again with the same inputs shows the same.
        press();
        QCOMPARE(texts(labels(171, 173)), (QStringList{"507.84 g", "153.92 %", "2.61 %"}));
        QCOMPARE(colours(labels(171, 173)), QStringLiteral("KKG"));
    }

    // ---- display precision ---------------------------------------------------------

    void displayPrecisionDefault()
    {
        // Row 2 is the default, two decimals, which gives "507.84 g" for the elongation example.
        QCOMPARE(w->kerekito, QStringLiteral("-###,###,###,###.00"));
        QCOMPARE(w->list(QStringLiteral("PopupMenu17"))->currentIndex(), 2);
        fillElongation("150");
        press();
        QCOMPARE(text(QStringLiteral("StaticText171")), QStringLiteral("507.84 g"));
    }

    void displayPrecisionRows_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("shown");
        const char *shown[] = {"508 g", "507.8 g", "507.84 g", "507.840 g", "507.8400 g",
                               "507.84000 g", "507.840000 g"};
        // Row 0 has no decimals, row 1 adds ".0", and each later row adds one more "0", so row n
        // shows n decimals: row 3 gives "-###,###,###,###.000".
        QString pattern = QStringLiteral("-###,###,###,###");
        for (int row = 0; row <= 6; ++row) {
            QTest::newRow(QByteArray("row ") + QByteArray::number(row)) << row << pattern << QString::fromLatin1(shown[row]);
            pattern += row == 0 ? QStringLiteral(".0") : QStringLiteral("0");
        }
    }

    void displayPrecisionRows()
    {
        QFETCH(int, row);
        QFETCH(QString, pattern);
        QFETCH(QString, shown);
        fillElongation("150");
        // The default is row 2, so going through row 3 first means every tested row, 3 included,
        // is reached by a real change of the current index.
        choose("PopupMenu17", 3);   // a row other than all of them first
        choose("PopupMenu17", row);
        QCOMPARE(w->kerekito, pattern);
        // The chosen row is also kept as one byte in AppState at index 16.
        QCOMPARE(AppState::instance()->pp[16], uint8_t(row));
        press();
        QCOMPARE(text(QStringLiteral("StaticText171")), shown);
    }

    // Changing the precision neither redraws the shown results nor touches StaticText34; only the
    // next press uses the new pattern. 153.92 / 150 − 1 = 2.613333 % at six decimals.
    void displayPrecisionTakesEffectAtTheNextRun()
    {
        fillElongation("150");
        choose("PopupMenu17", 0);
        press();
        const QStringList whole{"508 g", "154 %", "3 %"};
        QCOMPARE(texts(labels(171, 173)), whole);
        w->label(QStringLiteral("StaticText34"))->setText(QStringLiteral("help"));
        choose("PopupMenu17", 6);
        QCOMPARE(texts(labels(171, 173)), whole);
        QCOMPARE(text(QStringLiteral("StaticText34")), QStringLiteral("help"));
        press();
        QCOMPARE(texts(labels(171, 173)),
                 (QStringList{"507.840000 g", "153.920000 %", "2.613333 %"}));
        // No row: the format stays, the remembered byte takes -1's low bits.
        choose("PopupMenu17", -1);
        // Clearing the row keeps the last pattern, and uint8_t(-1) is stored as 255.
        QCOMPARE(w->kerekito, QStringLiteral("-###,###,###,###.000000"));
        QCOMPARE(AppState::instance()->pp[16], uint8_t(255));
    }
};

PRAVENTO_TEST_MAIN(TestCalculateQuantityAndStretch)
#include "tst_calculate_quantity_and_stretch.moc"
