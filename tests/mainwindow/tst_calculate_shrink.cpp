// The film check, the shrink hood check and the shrink film and bag page
// through the real window: figures typed, "Számolás" pressed, the texts and
// colours on the page, the order the colours go on, the required-field
// error, and the two presses of the bag page and its hood variant. Results
// group thousands with a no-break space, written \u00A0 in the texts below.
#include "testmain.h"

#include "widgets/Alert.h"
#include "mainwindow/layout/WinApp.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

namespace {

// The exact text expected in StaticText34 after a refused press; it is compared whole, so any
// change to its wording or its line break fails every required-field row.
const QString kRequiredError = QStringLiteral("Hiba!\nA csillaggal jelölt mezők egyike sem lehet nulla!");

// What a label shows: its text and G, R or B (black) for its colour.
QString labelState(WinApp *w, int number)
{
    QLabel *l = w->label(QStringLiteral("StaticText%1").arg(number));
    const QColor c = WinApp::textColor(l);
    // Only these three exact colours are recognised. Any other colour, a near shade included, maps
    // to '?', so a colours() string with an unexpected colour fails its comparison instead of
    // passing.
    const char letter = c == QColor(0, 180, 0) ? 'G' : c == QColor(180, 0, 0) ? 'R' : c == QColor(Qt::black) ? 'B' : '?';
    // Text and letter are joined with '|', so a comparison of labelStates catches a change of
    // either one.
    return l->text() + QLatin1Char('|') + QLatin1Char(letter);
}

// Collects labelState for each label from first to last inclusive; requiredFieldError takes one
// snapshot before a refused press and compares it with one taken after.
QStringList labelStates(WinApp *w, int first, int last)
{
    QStringList out;
    for (int n = first; n <= last; ++n)
        out << labelState(w, n);
    return out;
}

// Text only, without the colour; the label is looked up by its StaticText number.
QString labelText(WinApp *w, int number)
{
    return w->label(QStringLiteral("StaticText%1").arg(number))->text();
}

// One letter per label from first to last inclusive, taken from the end of labelState; for labels
// 181 to 191 this gives an eleven-letter string such as "GGBRRRRRRRR".
QString colours(WinApp *w, int first, int last)
{
    QString out;
    for (int n = first; n <= last; ++n)
        out += labelState(w, n).back();
    return out;
}

// Writes TextField n by its number with setText, not with key presses.
void setField(WinApp *w, int n, const QString &text)
{
    w->field(QStringLiteral("TextField%1").arg(n))->setText(text);
}

// Selects a row of PopupMenu n. A row of -1 leaves the list with no row chosen, which the "no film
// type" rows rely on.
void setList(WinApp *w, int n, int row)
{
    w->list(QStringLiteral("PopupMenu%1").arg(n))->setCurrentIndex(row);
}

// Looks the control up by name, so it serves fields and lists alike.
bool enabled(WinApp *w, const char *name)
{
    return w->control(QString::fromLatin1(name))->isEnabled();
}

// Presses "Számolás" with the page shown; returns how often it beeped.
int press(WinApp *w, int page)
{
    int beeps = 0;
    // The lambda holds a reference to the local counter, so the hook must be cleared before this
    // function returns.
    setBeepHook([&beeps] { ++beeps; });
    // The page is shown first because the single button computes whichever page is current.
    w->pagePanel()->setCurrentIndex(page);
    w->button("PushButton1")->click();
    // Cleared here so that no later beep reaches the counter of a call that has ended.
    setBeepHook(nullptr);
    return beeps;
}

} // namespace

// Each test gets its window from WinApp::instance and cleanup destroys it, so every data row
// starts from a new window with default lists, empty fields and empty labels.
class TestCalculateShrink : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this after each test function and each data row, so no beep hook and no window
    // from one row reaches the next.
    void cleanup()
    {
        setBeepHook(nullptr);
        WinApp::destroyInstance();
    }

    void filmCheckWindow_data()
    {
        // film type, form, unit rows; TextField35..41 texts; the eleven labels
        QTest::addColumn<QVector<int>>("lists");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("colours");
        // These seven inputs serve both the first row and the "no film type" row; only the lists
        // differ between them.
        const QStringList flat = {"20", "500", "490", "10", "11", "1000", "88"};
        // Thickness 19.52 µm against the entered 20 gives (19.52 − 20) / 20 = −2.40 %. Length 1
        // 086.96 against 1 136.36 m gives −4.35 %, and area 543.48 against 556.82 m² gives −2.40
        // %.
        QTest::newRow("flat film, kg") << QVector<int>{0, 0, 0} << flat
            << QStringList{"19.52 µm", "-2.40 %", "10.00 kg", "10.45 kg", "-4.35 %", "1\u00A0086.96 m",
                           "1\u00A0136.36 m", "-4.35 %", "543.48 m²", "556.82 m²", "-2.40 %"}
            << "GGBRRRRRRRR";
        QTest::newRow("half-tube, m") << QVector<int>{0, 1, 2}
            << QStringList{"20", "500", "490", "1100", "11", "1000", "176"}
            << QStringList{"19.52 µm", "-2.40 %", "10.00 kg", "19.36 kg", "-48.35 %", "543.48 m",
                           "568.18 m", "-4.35 %", "543.48 m²", "556.82 m²", "-2.40 %"}
            << "GGBRRRRRRRR";
        // The first row turns a gross weight of 11 and a core of 1000 into 10.00 kg. Here 1 and
        // 1000 give 0.00 kg, so every figure built on that weight is zero and every ratio of zero
        // to zero shows NaN.
        QTest::newRow("zero net weight") << QVector<int>{0, 0, 0}
            << QStringList{"20", "500", "490", "10", "1", "1000", "88"}
            << QStringList{"19.52 µm", "-2.40 %", "0.00 kg", "0.00 kg", "NaN %", "0.00 m",
                           "0.00 m", "NaN %", "0.00 m²", "0.00 m²", "NaN %"}
            << "GGBRRRRRRRR";
        // With no film type row the thickness comes out infinite and red. The two weights both
        // read 10.00 kg, so that deviation is 0.00 % and green.
        QTest::newRow("no film type") << QVector<int>{-1, 0, 1} << flat
            << QStringList{"∞ µm", "∞ %", "10.00 kg", "10.00 kg", "0.00 %", "∞ m",
                           "NaN m", "NaN %", "∞ m²", "NaN m²", "NaN %"}
            << "RRBGGRRRRRR";
        // Read this row with the next. At 4.00 % the thickness labels turn red, while at 2.00 %
        // they stay green. The other deviations are red at 2.00 % already.
        QTest::newRow("thickness at 4, the rest at 2: the thresholds differ")
            << QVector<int>{0, 0, 0} << QStringList{"10", "250", "250", "1", "11", "1000", "23.92"}
            << QStringList{"10.40 µm", "4.00 %", "10.00 kg", "9.62 kg", "4.00 %", "4\u00A0347.83 m",
                           "4\u00A0180.60 m", "4.00 %", "1\u00A0086.96 m²", "1\u00A0045.15 m²", "4.00 %"}
            << "RRBRRRRRRRR";
        QTest::newRow("all at 2: thickness green") << QVector<int>{0, 0, 0}
            << QStringList{"10", "250", "250", "1", "11", "1000", "23.46"}
            << QStringList{"10.20 µm", "2.00 %", "10.00 kg", "9.80 kg", "2.00 %", "4\u00A0347.83 m",
                           "4\u00A0262.57 m", "2.00 %", "1\u00A0086.96 m²", "1\u00A0065.64 m²", "2.00 %"}
            << "GGBRRRRRRRR";
    }

    void filmCheckWindow()
    {
        QFETCH(QVector<int>, lists);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, texts);
        QFETCH(QString, colours);
        WinApp *w = WinApp::instance();
        // The lists are set before the fields, one row each from the lists column.
        setList(w, 10, lists[0]);
        setList(w, 11, lists[1]);
        setList(w, 12, lists[2]);
        // Seven fields from TextField35 on, matched by position with the fields column.
        for (int i = 0; i < 7; ++i)
            setField(w, 35 + i, fields[i]);
        // No beep: every row's starred inputs are nonzero, so the page is computed rather than
        // refused.
        QCOMPARE(press(w, 4), 0);
        QStringList shown;
        for (int n = 181; n <= 191; ++n)
            shown << labelText(w, n);
        QCOMPARE(shown, texts);
        // The leading :: is needed because the fetched local QString named colours hides the
        // helper function.
        QCOMPARE(::colours(w, 181, 191), colours);
    }

    void hoodCheckWindow_data()
    {
        QTest::addColumn<int>("filmType");
        QTest::addColumn<QString>("weight");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("colours");
        // With film type 0 the calculated weight stays 220.80 g and the deviation is (calculated −
        // entered) / entered: (220.80 − 230) / 230 = −4.00 %. The thickness scales the nominal 50
        // µm as 50 × 230 / 220.80 = 52.08 µm, which is 4.17 % over.
        QTest::newRow("230 g: green") << 0 << "230"
            << QStringList{"220.80 g", "-4.00 %", "52.08 µm", "4.17 %"} << "BGGG";
        // (220.80 − 250) / 250 = −11.68 % for the weight, and 50 × 250 / 220.80 = 56.61 µm, 13.22
        // % over, for the thickness.
        QTest::newRow("250 g: red") << 0 << "250"
            << QStringList{"220.80 g", "-11.68 %", "56.61 µm", "13.22 %"} << "BRRR";
        // A weight deviation of −4.91 % turns red here together with the thickness deviation of
        // 5.16 %, while −4.00 % in the first row is green.
        QTest::newRow("weight deviation takes the thickness colour") << 0 << "232.2"
            << QStringList{"220.80 g", "-4.91 %", "52.58 µm", "5.16 %"} << "BRRR";
        // With no film type the calculated weight is 0.00 g. The weight deviation is then exactly
        // −100 %, and the thickness, divided by that zero, is infinite.
        QTest::newRow("no film type: infinite, red") << -1 << "230"
            << QStringList{"0.00 g", "-100.00 %", "∞ µm", "∞ %"} << "BRRR";
    }

    void hoodCheckWindow()
    {
        QFETCH(int, filmType);
        QFETCH(QString, weight);
        QFETCH(QStringList, texts);
        QFETCH(QString, colours);
        WinApp *w = WinApp::instance();
        setList(w, 9, filmType);
        // Only the fifth field, the entered weight, varies between rows; the other four are fixed.
        const QStringList in = {"50", "200", "1200", "1500", weight};
        for (int i = 0; i < 5; ++i)
            setField(w, 30 + i, in[i]);
        QCOMPARE(press(w, 5), 0);
        // The extra parentheses keep the commas of the braced list out of the QCOMPARE macro's
        // arguments.
        QCOMPARE((QStringList{labelText(w, 192), labelText(w, 193), labelText(w, 194), labelText(w, 195)}),
                 texts);
        QCOMPARE(::colours(w, 192, 195), colours);
    }

    // Each colour is set while every result label of the page is still
    // empty: a half-written page never shows new texts in old colours.
    void coloursBeforeTexts_data()
    {
        QTest::addColumn<int>("page");
        QTest::newRow("film check") << 4;
        QTest::newRow("shrink hood check") << 5;
    }

    void coloursBeforeTexts()
    {
        QFETCH(int, page);
        WinApp *w = WinApp::instance();
        // The film check uses labels 181 to 191 with fields from 35; the hood check uses labels
        // 192 to 195 with fields from 30.
        const int first = page == 4 ? 181 : 192;
        const int last = page == 4 ? 191 : 195;
        const QStringList in = page == 4 ? QStringList{"20", "500", "490", "10", "11", "1000", "88"}
                                         : QStringList{"50", "200", "1200", "1500", "230"};
        const int firstField = page == 4 ? 35 : 30;
        for (int i = 0; i < in.size(); ++i)
            setField(w, firstField + i, in[i]);

        // A local event filter. At each palette change on a watched label it counts how many of
        // the page's labels already hold text. It returns false, so the event still reaches the
        // label.
        struct Watcher : QObject {
            WinApp *w;
            int first, last, paletteChanges = 0, textsAlreadyWritten = 0;
            bool eventFilter(QObject *, QEvent *e) override
            {
                // Only palette changes are counted. The texts are read at those moments and are
                // not watched themselves.
                if (e->type() == QEvent::PaletteChange) {
                    ++paletteChanges;
                    for (int n = first; n <= last; ++n)
                        if (!labelText(w, n).isEmpty())
                            ++textsAlreadyWritten;
                }
                return false;
            }
        } watcher;
        watcher.w = w;
        watcher.first = first;
        watcher.last = last;
        // Every result label of the page is watched, including the ones that never change colour.
        for (int n = first; n <= last; ++n)
            w->label(QStringLiteral("StaticText%1").arg(n))->installEventFilter(&watcher);
        QCOMPARE(press(w, page), 0);
        // The filters are removed before any comparison, so the checks run on unwatched labels.
        for (int n = first; n <= last; ++n)
            w->label(QStringLiteral("StaticText%1").arg(n))->removeEventFilter(&watcher);
        // The film check counts ten palette changes for eleven labels, because label 183 is never
        // recoloured (see colourOrder). The hood page counts three, because label 192 stays black.
        QCOMPARE(watcher.paletteChanges, page == 4 ? 10 : 3);
        QCOMPARE(watcher.textsAlreadyWritten, 0);
        // A filled last label shows that the texts were written after the colours, so the zero
        // count does not come from a run that wrote nothing.
        QVERIFY(!labelText(w, last).isEmpty());
    }

    // The colours go on in the order the deviations are judged: on the film
    // check length, area, net weight, thickness, not label order.
    void colourOrder_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("firstField");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QVector<int>>("order");   // label numbers
        // Length labels 186 to 188, then area 189 to 191, then net weight 184 and 185, then
        // thickness 181 and 182. Label 183 is absent because it is never recoloured.
        QTest::newRow("film check") << 4 << 35 << QStringList{"20", "500", "490", "10", "11", "1000", "88"}
                                    << QVector<int>{186, 187, 188, 189, 190, 191, 184, 185, 181, 182};
        QTest::newRow("shrink hood check") << 5 << 30 << QStringList{"50", "200", "1200", "1500", "230"}
                                           << QVector<int>{193, 194, 195};
    }

    void colourOrder()
    {
        QFETCH(int, page);
        QFETCH(int, firstField);
        QFETCH(QStringList, fields);
        QFETCH(QVector<int>, order);
        WinApp *w = WinApp::instance();
        // firstField itself is advanced by the loop, so the fetched value is used up here.
        for (const QString &text : fields)
            setField(w, firstField++, text);

        // Every result label of pages five to seven is watched.
        struct Recorder : QObject {
            // Records the StaticText number of each label that receives a palette change, in
            // arrival order; a label coloured twice would appear twice.
            QVector<int> coloured;
            bool eventFilter(QObject *o, QEvent *e) override
            {
                if (e->type() == QEvent::PaletteChange)
                    coloured << o->objectName().mid(int(qstrlen("StaticText"))).toInt();
                return false;
            }
        } recorder;
        QVector<QLabel *> results;
        // The watch reaches past the shown page's own labels, so a colour set on another page
        // shows up as an unexpected entry.
        for (int n = 181; n <= 204; ++n)
            results << w->label(QStringLiteral("StaticText%1").arg(n));
        for (QLabel *l : results)
            l->installEventFilter(&recorder);
        // The beep count is kept and compared only after the filters are removed.
        const int beeps = press(w, page);
        for (QLabel *l : results)
            l->removeEventFilter(&recorder);
        QCOMPARE(beeps, 0);
        QCOMPARE(recorder.coloured, order);
    }

    // Each starred field, one at a time, read as zero: the beep, the error
    // text, and nothing else on the page changes.
    void requiredFieldError_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("filmKind");   // the seventh page's film kind row
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("zero");
        // Five spellings, each of which the test expects to be taken as zero: empty, plain zero,
        // zero with decimals, negative zero, and text that does not parse.
        const char *zeros[] = {"", "0", "0.00", "-0", "abc"};
        // z runs on across all four loops, so each field gets the next spelling in turn.
        // TextField35 gets "", 36 gets "0", and so on to 39 with "abc"; 40 gets "" again and 41
        // gets "0". The hood's TextField30 then gets "0.00".
        int z = 0;
        for (int f = 35; f <= 41; ++f)
            QTest::addRow("film check, TextField%d", f) << 4 << 0 << f << QString::fromLatin1(zeros[z++ % 5]);
        for (int f = 30; f <= 34; ++f)
            QTest::addRow("hood check, TextField%d", f) << 5 << 0 << f << QString::fromLatin1(zeros[z++ % 5]);
        for (int f = 42; f <= 47; ++f)
            QTest::addRow("bag page, film, TextField%d", f) << 6 << 0 << f << QString::fromLatin1(zeros[z++ % 5]);
        // In the hood variant only 42 to 45 are tried, since the hood needs neither TextField46
        // nor TextField47.
        for (int f = 42; f <= 45; ++f)
            QTest::addRow("bag page, hood, TextField%d", f) << 6 << 2 << f << QString::fromLatin1(zeros[z++ % 5]);
    }

    void requiredFieldError()
    {
        QFETCH(int, page);
        QFETCH(int, filmKind);
        QFETCH(int, field);
        QFETCH(QString, zero);
        WinApp *w = WinApp::instance();
        int first = 0, last = 0;
        QStringList in;
        int firstField = 0;
        switch (page) {
        // Each case gives the page's result labels, its first field, and inputs that the page
        // computes without a beep.
        case 4: first = 181; last = 191; firstField = 35; in = {"20", "500", "490", "10", "11", "1000", "88"}; break;
        case 5: first = 192; last = 195; firstField = 30; in = {"50", "200", "1200", "1500", "250"}; break;
        // The default case is the bag page, page 6, with labels 196 to 204 and fields 42 to 47.
        default: first = 196; last = 204; firstField = 42; in = {"50", "300", "200", "100", "50", "20"}; break;
        }
        // Only the bag page has the film kind list; the other pages' rows carry 0 there, and that
        // value is not used.
        if (page == 6)
            setList(w, 14, filmKind);
        for (int i = 0; i < in.size(); ++i)
            setField(w, firstField + i, in[i]);
        // A successful run first, so there are results and colours to keep.
        QCOMPARE(press(w, page), 0);
        // On the bag page the film kind checks label 196, where the first stage writes, and the
        // hood checks 199, where its results begin. The other pages check their first label.
        QVERIFY(!labelText(w, page == 6 && filmKind == 0 ? 196 : page == 6 ? 199 : first).isEmpty());

        // The zero is written after the successful press. Writing it can already empty the page's
        // results, so the snapshot is taken only afterwards.
        setField(w, field, zero);
        const QStringList before = labelStates(w, first, last);
        // Also read after the change, since a first-stage change on the bag page can disable the
        // second-stage inputs.
        const bool secondStageEnabled = page == 6 && enabled(w, "TextField49");
        // The help label is cleared so that the error text compared below must come from this
        // press.
        w->label("StaticText34")->clear();
        QCOMPARE(press(w, page), 1);
        QCOMPARE(w->label("StaticText34")->text(), kRequiredError);
        // Texts and colours are unchanged: a refused press writes nothing to the page's results.
        QCOMPARE(labelStates(w, first, last), before);
        if (page == 6) {
            // The refused press leaves the second-stage inputs enabled or disabled exactly as they
            // were.
            for (const char *name : {"TextField49", "TextField50", "PopupMenu16"})
                QCOMPARE(enabled(w, name), secondStageEnabled);
        }
    }

    // Only zero is refused; a negative required value is computed as it is.
    void negativeRequiredValuePasses()
    {
        WinApp *w = WinApp::instance();
        // −5 is the entered hood weight.
        const QStringList in = {"50", "200", "1200", "1500", "-5"};
        for (int i = 0; i < 5; ++i)
            setField(w, 30 + i, in[i]);
        w->label("StaticText34")->clear();
        QCOMPARE(press(w, 5), 0);
        QVERIFY(w->label("StaticText34")->text().isEmpty());
        // With the 220.80 g calculated weight of the hood rows: (220.80 − (−5)) / (−5) = −45.16,
        // shown as −4 516.00 %.
        QCOMPARE(labelText(w, 193), QStringLiteral("-4\u00A0516.00 %"));
    }

    // The seventh page: the first press computes the film width to buy and
    // opens the second-stage inputs; the next press computes both stages.
    void bagPageTwoPresses()
    {
        WinApp *w = WinApp::instance();
        // Flat film, full wrapping: rows 0 of PopupMenu13, 14 and 15.
        setList(w, 13, 0);
        setList(w, 14, 0);
        setList(w, 15, 0);
        // TextField48's 100 multiplies the per-piece figures: 16.86 g/db × 100 gives 1.69 kg, and
        // the area per piece, shown rounded as 0.37, gives 36.66 m².
        const QStringList in = {"50", "300", "200", "100", "50", "20", "100"};
        for (int i = 0; i < in.size(); ++i)
            setField(w, 42 + i, in[i]);
        // On a new window the second-stage inputs start disabled.
        for (const char *name : {"TextField49", "TextField50", "PopupMenu16"})
            QVERIFY(!enabled(w, name));
        QVERIFY(labelText(w, 196).isEmpty());

        const QStringList firstStage = {"780.00 mm", "0.37 m²/db | 16.86 g/db", "36.66 m² | 1.69 kg"};
        const QStringList noSecondStage = {"", "", "", "", "", ""};
        // Texts of the labels from one number to another inclusive, in order.
        auto shown = [w](int from, int to) {
            QStringList out;
            for (int n = from; n <= to; ++n)
                out << labelText(w, n);
            return out;
        };

        QCOMPARE(press(w, 6), 0);
        QCOMPARE(shown(196, 198), firstStage);
        // After the first press, labels 199 to 204 stay empty.
        QCOMPARE(shown(199, 204), noSecondStage);
        for (const char *name : {"TextField49", "TextField50", "PopupMenu16"})
            QVERIFY(enabled(w, name));

        // With price unit row 0 the price works per kg: 17.30 g × 900 / 1000 = 15.57 Ft per piece,
        // and 1.7296 kg × 900 = 1 556.64 Ft in all.
        setField(w, 49, "800");
        setField(w, 50, "900");
        setList(w, 16, 0);
        QCOMPARE(press(w, 6), 0);
        // The second press rewrites the first-stage labels with the same figures.
        QCOMPARE(shown(196, 198), firstStage);
        QCOMPARE(shown(199, 204),
                 (QStringList{"0.38 m²/db", "37.60 m² össz.", "17.30 g/db", "1.73 kg össz.", "15.57 Ft",
                              "1\u00A0556.64 Ft"}));

        // Row 1 prices per m²: 0.376 m² × 900 = 338.40 Ft per piece, and 37.60 m² × 900 = 33
        // 840.00 Ft in all.
        setList(w, 16, 1);
        QCOMPARE(press(w, 6), 0);
        QCOMPARE(shown(196, 198), firstStage);
        QCOMPARE(shown(199, 204),
                 (QStringList{"0.38 m²/db", "37.60 m² össz.", "17.30 g/db", "1.73 kg össz.", "338.40 Ft",
                              "33\u00A0840.00 Ft"}));
        // The calculation colours nothing on this page.
        QCOMPARE(::colours(w, 196, 204), QStringLiteral("BBBBBBBBB"));

        // Another width to use: the next press computes with it.
        setField(w, 49, "400");
        // Halving the width to 400 halves every second-stage figure: 0.188 m² × 900 = 169.20 Ft
        // per piece.
        QCOMPARE(press(w, 6), 0);
        QCOMPARE(shown(196, 198), firstStage);
        QCOMPARE(shown(199, 204),
                 (QStringList{"0.19 m²/db", "18.80 m² össz.", "8.65 g/db", "0.86 kg össz.", "169.20 Ft",
                              "16\u00A0920.00 Ft"}));

        // Without a first result on the page the next press is the first stage
        // alone again, whatever the second-stage inputs hold.
        for (int n = 196; n <= 204; ++n)
            w->label(QStringLiteral("StaticText%1").arg(n))->clear();
        // The second-stage inputs still hold 400 and 900, but this press does not use them.
        QCOMPARE(press(w, 6), 0);
        QCOMPARE(shown(196, 198), firstStage);
        QCOMPARE(shown(199, 204), noSecondStage);
    }

    void bagPageEmptySecondStageInputsShowZero()
    {
        WinApp *w = WinApp::instance();
        // Film kind row 1, the half-tube.
        setList(w, 14, 1);
        // TextField48 is left empty, so every total multiplied by it reads zero.
        const QStringList in = {"50", "300", "200", "100", "50", "20", ""};
        for (int i = 0; i < in.size(); ++i)
            setField(w, 42 + i, in[i]);
        QCOMPARE(press(w, 6), 0);
        // 390.00 mm is half the 780.00 mm that flat film gives from the same inputs in
        // bagPageTwoPresses.
        QCOMPARE(labelText(w, 196), QStringLiteral("390.00 mm"));
        QCOMPARE(labelText(w, 198), QStringLiteral("0.00 m² | 0.00 kg"));
        // The second press runs with TextField49 and TextField50 empty, as on a new window. It
        // shows zeros instead of beeping.
        QCOMPARE(press(w, 6), 0);
        QCOMPARE(labelText(w, 199), QStringLiteral("0.00 m²/db"));
        QCOMPARE(labelText(w, 203), QStringLiteral("0.00 Ft"));
        QCOMPARE(labelText(w, 204), QStringLiteral("0.00 Ft"));
    }

    // The hood variant writes its five labels and nothing else: no first
    // stage, no second-stage inputs, no colours.
    void hoodVariant_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QStringList>("texts");
        // The part of the pattern after '.' sets the decimals shown. Without it values round to
        // whole numbers: 262.50 to 263, 728.75 to 729, 140.79 to 141 and 14.08 to 14.
        QTest::newRow("two decimals") << QStringLiteral("-###,###,###,###.00")
            << QStringList{"(2x 262.50) x", "525.00 x", "728.75 mm", "140.79 g/db", "14.08 kg"};
        QTest::newRow("no decimals") << QStringLiteral("-###,###,###,###")
            << QStringList{"(2x 263) x", "525 x", "729 mm", "141 g/db", "14 kg"};
    }

    void hoodVariant()
    {
        QFETCH(QString, pattern);
        QFETCH(QStringList, texts);
        WinApp *w = WinApp::instance();
        setList(w, 13, 0);
        // Film kind row 2, the hood.
        setList(w, 14, 2);
        // The hood needs neither the sealing frame nor the waste strip.
        const QStringList in = {"100", "500", "500", "400", "", "", "100"};
        for (int i = 0; i < in.size(); ++i)
            setField(w, 42 + i, in[i]);
        // The second-stage inputs are given values to show that the hood press neither uses nor
        // clears them.
        setField(w, 49, "800");
        setField(w, 50, "900");
        // The enabled states are taken before the press, to be compared afterwards.
        const bool inputsEnabled[] = {enabled(w, "TextField49"), enabled(w, "TextField50"),
                                      enabled(w, "PopupMenu16")};
        // The display pattern is set directly on the window, not through PopupMenu17.
        w->kerekito = pattern;
        QCOMPARE(press(w, 6), 0);
        QStringList shown;
        for (int n = 199; n <= 203; ++n)
            shown << labelText(w, n);
        QCOMPARE(shown, texts);
        for (int n : {196, 197, 198, 204})
            QVERIFY(labelText(w, n).isEmpty());
        QCOMPARE(::colours(w, 196, 204), QStringLiteral("BBBBBBBBB"));
        // The hood press leaves the second-stage fields' texts as they were.
        QCOMPARE(w->field("TextField49")->text(), QStringLiteral("800"));
        QCOMPARE(w->field("TextField50")->text(), QStringLiteral("900"));
        QCOMPARE(enabled(w, "TextField49"), inputsEnabled[0]);
        QCOMPARE(enabled(w, "TextField50"), inputsEnabled[1]);
        QCOMPARE(enabled(w, "PopupMenu16"), inputsEnabled[2]);
    }
};

PRAVENTO_TEST_MAIN(TestCalculateShrink)
#include "tst_calculate_shrink.moc"
