// The film quantity page and the three stretch film pages (data check,
// elongation, consumption) as the calculations and the handlers find them:
// which control stands on which page and in which result box, the
// required-input stars, the list rows, the focus order and the grid.
#include "testmain.h"

#include "widgets/PictureArea.h"
#include "calc/CalcCommon.h"
#include "calc/Number.h"
#include "mainwindow/layout/ControlTable.h"
#include "mainwindow/layout/WinApp.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStackedWidget>

namespace {

// Builds a control name from its prefix and number: "TextField" and 7 give "TextField7".
QString name(const char *prefix, int n)
{
    return QString::fromLatin1(prefix) + QString::number(n);
}

// Lists the names from..to with both ends included, so names("TextField", 5, 12) gives the eight
// names TextField5 to TextField12; from greater than to gives an empty list.
QStringList names(const char *prefix, int from, int to)
{
    QStringList out;
    for (int n = from; n <= to; ++n)
        out << name(prefix, n);
    return out;
}

// Picks the layout table of pages 1 to 3 by number; any other value, 0 or 5 alike, falls to page
// 4's table, so callers pass only 1..4.
const ControlTable &tableOf(int page)
{
    switch (page) {
    case 1: return page1Controls();
    case 2: return page2Controls();
    case 3: return page3Controls();
    default: return page4Controls();
    }
}

} // namespace

// Checks pages 1 to 4 against one window that initTestCase takes and cleanupTestCase destroys;
// every test function and data row reads that same window, and none of them changes it.
class TestLayoutQuantityAndStretch : public QObject
{
    Q_OBJECT

    WinApp *w = nullptr;

    // Turns the 1-based page number used throughout the tests into the panel's 0-based index: page
    // 1 is widget 0.
    QWidget *page(int k) const { return w->pagePanel()->widget(k - 1); }

    // The page (1..7) that holds a control, directly or inside a result box.
    int pageOf(const QWidget *c) const
    {
        // The walk starts at the control itself, so a page passed in gives its own number. The
        // first ancestor whose parent is the panel is the page, whatever box lies between: a
        // result label, then its box, then page 2 gives indexOf 1, plus 1, so 2.
        for (const QWidget *p = c; p; p = p->parentWidget())
            if (p->parentWidget() == w->pagePanel())
                return w->pagePanel()->indexOf(const_cast<QWidget *>(p)) + 1;
        // Reached when no ancestor sits on the panel, as for a control of the window frame.
        return 0;
    }

    QRect inContent(const QWidget *c) const
    {
        // Maps the widget's top-left corner into content-area coordinates and keeps its size, so a
        // label inside a result box and an input on the page compare on one grid, such as the 330
        // px left column.
        return QRect(c->mapTo(w->contentArea(), QPoint(0, 0)), c->size());
    }

    // The page's own controls: everything on it that the window knows by name.
    QList<QWidget *> controlsOn(int k) const
    {
        // findChildren searches recursively, so result-box labels count too. Only widgets the
        // window returns for their own name pass, which drops Qt's unnamed inner widgets and any
        // second widget sharing a registered name.
        QList<QWidget *> out;
        for (QWidget *c : page(k)->findChildren<QWidget *>())
            if (!c->objectName().isEmpty() && w->findControl(c->objectName()) == c)
                out << c;
        return out;
    }

private Q_SLOTS:
    void initTestCase()
    {
        w = WinApp::instance();
    }

    void cleanupTestCase()
    {
        WinApp::destroyInstance();
    }

    void controlCounts_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("labels");
        QTest::addColumn<int>("fields");
        QTest::addColumn<int>("lists");
        QTest::addColumn<int>("canvases");
        // The kinds add up to the total on each page. Page 1 has 18 labels, 4 fields, 3 lists, one
        // group box and one separator, 27 in all. Page 4 adds its canvas: 39 + 11 + 3 + 1 + 1 + 1
        // = 56.
        QTest::newRow("page 1") << 1 << 27 << 18 << 4 << 3 << 0;
        QTest::newRow("page 2") << 2 << 48 << 37 << 8 << 1 << 0;
        QTest::newRow("page 3") << 3 << 29 << 20 << 6 << 1 << 0;
        QTest::newRow("page 4") << 4 << 56 << 39 << 11 << 3 << 1;
    }

    void controlCounts()
    {
        QFETCH(int, page);
        QFETCH(int, total);
        QFETCH(int, labels);
        QFETCH(int, fields);
        QFETCH(int, lists);
        QFETCH(int, canvases);
        // A name used twice would leave one of its controls unreachable by
        // name, so counting what the window finds catches it.
        QCOMPARE(int(tableOf(page).size()), total);
        const QList<QWidget *> on = controlsOn(page);
        QCOMPARE(on.size(), total);
        int l = 0, f = 0, li = 0, g = 0, s = 0, c = 0;
        for (QWidget *x : on) {
            l += qobject_cast<QLabel *>(x) != nullptr;
            f += qobject_cast<QLineEdit *>(x) != nullptr;
            li += qobject_cast<QComboBox *>(x) != nullptr;
            g += qobject_cast<QGroupBox *>(x) != nullptr;
            // QLabel inherits QFrame, so labels are left out of s to keep the separator line.
            // QLineEdit, QComboBox and QGroupBox are not QFrames.
            s += (qobject_cast<QFrame *>(x) && !qobject_cast<QLabel *>(x)) ? 1 : 0;
            c += dynamic_cast<PictureArea *>(x) != nullptr;
        }
        QCOMPARE(l, labels);
        QCOMPARE(f, fields);
        QCOMPARE(li, lists);
        // Each page has exactly one group box, its result box, and one separator line under the
        // title.
        QCOMPARE(g, 1);
        QCOMPARE(s, 1);
        QCOMPARE(c, canvases);
    }

    void inputsOnTheirPage_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("page");
        // These are the last field and list numbers on each page. The counters are not reset
        // between pages, so page 2 starts where page 1 stopped, with fields 5..12 and list 4. Page
        // 4 takes fields 19..29 and lists 6..8.
        const int lastField[] = {4, 12, 18, 29};
        const int lastList[] = {3, 4, 5, 8};
        int field = 1, list = 1;
        for (int k = 1; k <= 4; ++k) {
            for (; field <= lastField[k - 1]; ++field)
                QTest::newRow(qPrintable(name("TextField", field))) << name("TextField", field) << k;
            for (; list <= lastList[k - 1]; ++list)
                QTest::newRow(qPrintable(name("PopupMenu", list))) << name("PopupMenu", list) << k;
        }
    }

    void inputsOnTheirPage()
    {
        QFETCH(QString, input);
        QFETCH(int, page);
        QWidget *c = w->control(input);
        QVERIFY(c);
        QCOMPARE(pageOf(c), page);
        // The input must be a direct child of its page, not inside a box, which pageOf alone would
        // accept.
        QCOMPARE(c->parentWidget(), this->page(page));
        QVERIFY(c->isEnabled());
        // isVisibleTo rather than isVisible: pages other than the current one are hidden, so only
        // visibility relative to its own page can be asked of every input.
        QVERIFY(c->isVisibleTo(this->page(page)));
        QVERIFY(c->focusPolicy() & Qt::TabFocus);
        if (auto *f = qobject_cast<QLineEdit *>(c)) {
            QVERIFY(f->text().isEmpty());
            QCOMPARE(f->size(), QSize(100, 22));
        } else {
            QVERIFY(qobject_cast<QComboBox *>(c));
            QCOMPARE(c->height(), 20);
        }
        // Every input has its row label at x 330, one pixel lower.
        const QRect r = inContent(c);
        bool rowLabel = false;
        for (QLabel *l : this->page(page)->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
            const QRect lr = inContent(l);
            rowLabel |= lr.left() == 330 && lr.top() == r.top() + 1 && !l->text().isEmpty();
        }
        QVERIFY2(rowLabel, qPrintable(input));
    }

    void listRows_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("choice");
        const QStringList filmTypes = {
            "PE fólia (LD, LLD, MD, HD) [0.92 g/cm³]",
            "BOPP fólia [0.911 g/cm³]",
            "PO (normál PO fóliák, Opti, Clarus, stb.) [0.915 g/cm³]",
            "Cryovac Impact PO fólia (extra keverék) [0.923 g/cm³]",
            "PVC fólia [1.3 g/cm³]",
            "PA fólia [1.15 g/cm³]",
            "PET fólia [1.4 g/cm³]",
        };
        // Ten density rows from 0.915 in steps of 0.001. All three density lists share them and
        // start at row 5, "0.920".
        const QStringList densities = {"0.915", "0.916", "0.917", "0.918", "0.919",
                                       "0.920", "0.921", "0.922", "0.923", "0.924"};
        QTest::newRow("film type") << "PopupMenu1" << filmTypes << 0;
        QTest::newRow("film form") << "PopupMenu2" << QStringList{"Síkfólia", "Féltömlő/tömlő"} << 0;
        QTest::newRow("unit") << "PopupMenu3" << QStringList{"kg (nettó)", "m²", "m"} << 0;
        QTest::newRow("density p2") << "PopupMenu4" << densities << 5;
        QTest::newRow("density p3") << "PopupMenu5" << densities << 5;
        QTest::newRow("density p4") << "PopupMenu6" << densities << 5;
        QTest::newRow("program") << "PopupMenu7"
                                 << QStringList{"Kétszeres (fel és le)", "Egyszeres (csak fel)"} << 0;
        QTest::newRow("rain cover") << "PopupMenu8" << QStringList{"Nem", "Igen"} << 0;
    }

    void listRows()
    {
        QFETCH(QString, list);
        QFETCH(QStringList, rows);
        QFETCH(int, choice);
        QComboBox *c = w->list(list);
        QVERIFY(c);
        QStringList shown;
        for (int i = 0; i < c->count(); ++i)
            shown << c->itemText(i);
        QCOMPARE(shown, rows);
        QCOMPARE(c->currentIndex(), choice);
    }

    // The calculations take a density list's row text as the density, and the
    // film type row's bracketed density must be the one they compute with.
    void listTextsTheCalculationsRead()
    {
        // QCOMPARE on doubles is fuzzy, so 0.915 + 0.001 * i matches the parsed text despite
        // rounding. Row 5 gives 0.920, which the current-text check also expects.
        for (const char *n : {"PopupMenu4", "PopupMenu5", "PopupMenu6"}) {
            QComboBox *c = w->list(n);
            for (int i = 0; i < c->count(); ++i)
                QCOMPARE(Val(c->itemText(i)), 0.915 + 0.001 * i);
            QCOMPARE(Val(c->currentText()), 0.92);
        }
        QComboBox *types = w->list("PopupMenu1");
        // Captures the number between "[" and " g/cm³]" at the end of each row, such as "0.911"
        // from the BOPP row. It is compared with the density the calculations return for that row
        // index, so the index is the link and reordering the rows fails here.
        const QRegularExpression bracket(QStringLiteral("\\[([0-9.]+) g/cm³\\]$"));
        for (int i = 0; i < types->count(); ++i) {
            const auto m = bracket.match(types->itemText(i));
            QVERIFY2(m.hasMatch(), qPrintable(types->itemText(i)));
            QCOMPARE(Val(m.captured(1)), calc::filmTypeDensity(i));
        }
    }

    void resultLabels_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("page");
        // Four runs of result labels, one run per page's box. Their sizes 4, 9, 3 and 7 match the
        // line counts in resultBoxes_data.
        struct { int from, to; const char *box; int page; } runs[] = {
            {209, 212, "GroupBox2", 1},
            {162, 170, "GroupBox3", 2},
            {171, 173, "GroupBox5", 3},
            {174, 180, "GroupBox4", 4},
        };
        for (auto &r : runs)
            for (const QString &n : names("StaticText", r.from, r.to))
                QTest::newRow(qPrintable(n)) << n << QString::fromLatin1(r.box) << r.page;
    }

    void resultLabels()
    {
        QFETCH(QString, label);
        QFETCH(QString, box);
        QFETCH(int, page);
        QLabel *l = w->label(label);
        QVERIFY(l);
        // The result label's direct parent must be the named box, and that box a direct child of
        // the page.
        QCOMPARE(l->parentWidget()->objectName(), box);
        QCOMPARE(l->parentWidget()->parentWidget(), this->page(page));
        QVERIFY(l->text().isEmpty());
        QCOMPARE(WinApp::textColor(l), QColor(Qt::black));
        QCOMPARE(l->font().pixelSize(), 14);
        QVERIFY(!l->font().bold());
        QVERIFY(l->alignment() & Qt::AlignLeft);
        QVERIFY(!l->wordWrap());
        // Each result reads beside its caption on the same line.
        bool caption = false;
        // x and y here are relative to the shared box. The caption must be another non-empty label
        // on the same top, further left.
        for (QLabel *c : l->parentWidget()->findChildren<QLabel *>())
            caption |= c != l && c->y() == l->y() && c->x() < l->x() && !c->text().isEmpty();
        QVERIFY(caption);
    }

    void resultBoxes_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("lines");
        QTest::newRow("GroupBox2") << "GroupBox2" << 1 << 4;
        QTest::newRow("GroupBox3") << "GroupBox3" << 2 << 9;
        QTest::newRow("GroupBox5") << "GroupBox5" << 3 << 3;
        QTest::newRow("GroupBox4") << "GroupBox4" << 4 << 7;
    }

    void resultBoxes()
    {
        QFETCH(QString, box);
        QFETCH(int, page);
        QFETCH(int, lines);
        auto *g = qobject_cast<QGroupBox *>(w->control(box));
        QVERIFY(g);
        QCOMPARE(g->parentWidget(), this->page(page));
        QCOMPARE(g->title(), QStringLiteral("Számolt értékek:"));
        QVERIFY(g->font().bold());
        QCOMPARE(g->font().pointSize(), QApplication::font().pointSize());
        const QRect r = inContent(g);
        QCOMPARE(r.left(), 330);
        QCOMPARE(r.width(), 630);
        // The bottom edge is 644 on every page, so the top follows from the line count.
        // GroupBox2's 4 lines need a height of 23 + 17 * 3 + 20 + 6 = 100, which puts its top at
        // 544; GroupBox3's 9 lines give 185 and a top at 459.
        QCOMPARE(r.top() + r.height(), 644);
        // The last line ends 6 px above the box's bottom edge.
        QCOMPARE(r.height(), 23 + 17 * (lines - 1) + 20 + 6);
        // Two labels a line, the lines 17 px apart from 23 px below the top.
        const QList<QLabel *> inside = g->findChildren<QLabel *>();
        // Two labels per line: with the result labels of resultLabels_data, that leaves one
        // caption per line.
        QCOMPARE(inside.size(), 2 * lines);
        for (QLabel *l : inside) {
            QCOMPARE(l->font().pixelSize(), 14);
            QVERIFY(!l->font().bold());
            const int line = (inContent(l).top() - r.top() - 23) / 17;
            QCOMPARE(inContent(l).top(), r.top() + 23 + 17 * line);
            QVERIFY(line >= 0 && line < lines);
            // geometry() is relative to the box, so this keeps each label within the box's own
            // rect.
            QVERIFY(g->rect().contains(l->geometry()));
        }
    }

    void titlesAndFonts_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("separator");
        QTest::newRow("page 1") << 1 << "StaticText1" << "Fólia mennyiség átváltás" << "Separator2";
        QTest::newRow("page 2") << 2 << "StaticText2" << "Stretchfólia alapadat ellenőrzés" << "Separator3";
        QTest::newRow("page 3") << 3 << "StaticText3" << "Stretchfólia nyúlás kalkulátor" << "Separator4";
        QTest::newRow("page 4") << 4 << "StaticText4" << "Stretchfólia felhasznált mennyiség kalkulátor"
                                << "Separator5";
    }

    void titlesAndFonts()
    {
        QFETCH(int, page);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(QString, separator);
        QLabel *t = w->label(title);
        QVERIFY(t);
        QCOMPARE(t->parentWidget(), this->page(page));
        QCOMPARE(t->text(), text);
        QVERIFY(t->font().bold());
        QCOMPARE(t->font().pixelSize(), 20);
        QCOMPARE(inContent(t), QRect(330, 14, 630, 30));
        auto *line = qobject_cast<QFrame *>(w->control(separator));
        QVERIFY(line);
        QCOMPARE(line->parentWidget(), this->page(page));
        QCOMPARE(line->frameShape(), QFrame::HLine);
        QCOMPARE(inContent(line), QRect(330, 52, 630, 1));
        // Only the title and the result box's caption are bold; every text
        // outside the result box keeps the default size.
        const int defaultSize = QApplication::font().pointSize();
        for (QWidget *c : controlsOn(page)) {
            // The title and the group boxes are skipped because they are bold; resultBoxes checks
            // the boxes' fonts.
            if (c == t || qobject_cast<QGroupBox *>(c))
                continue;
            QVERIFY2(!c->font().bold(), qPrintable(c->objectName()));
            if (!qobject_cast<QGroupBox *>(c->parentWidget()))
                QCOMPARE(c->font().pointSize(), defaultSize);
        }
    }

    // The labels ending in "*" are exactly the required inputs' rows; the
    // calculations test those inputs and the unit list's handler moves the
    // star of StaticText9.
    void requiredStars_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("starred");   // "name=text"
        QTest::newRow("page 1") << 1 << QStringList{
            "StaticText8=Fólia vastagsága:*", "StaticText9=Fólia szélessége:*",
            "StaticText11=Ismert adat:*"};
        QTest::newRow("page 2") << 2 << QStringList{
            "StaticText17=Fólia szélessége:*", "StaticText18=Fólia gyári vastagsága:*",
            "StaticText19=Bruttó tekercssúly (számla szerint):*",
            "StaticText22=Mért bruttó tekercssúly:*", "StaticText23=Mért csévesúly:*",
            "StaticText24=Mért súly 10 m fólia hossznál:*"};
        QTest::newRow("page 3") << 3 << QStringList{
            "StaticText36=Fólia szélessége:*", "StaticText37=Menetszám:*",
            "StaticText38=Raklap kerülete:*", "StaticText39=Fólia vastagsága:*",
            "StaticText40=Mért felhasználás:*"};
        QTest::newRow("page 4") << 4 << QStringList{
            "StaticText50=Fólia szélessége:*", "StaticText51=Fólia vastagsága:*",
            "StaticText52=Raklap kerülete:*", "StaticText53=Raklap magassága:*",
            "StaticText54=Fólia átfedés (3):*", "StaticText55=Fólia túlfutás (1):*",
            "StaticText56=Alsó menetek száma (4):*", "StaticText57=Felső menetek száma (2):*",
            "StaticText58=Fóliázás program:*", "StaticText59=Esővédő fóliázás:*",
            "StaticText60=Gépben beállított nyújtás érték:*"};
    }

    void requiredStars()
    {
        QFETCH(int, page);
        QFETCH(QStringList, starred);
        QStringList found;
        for (QWidget *c : controlsOn(page))
            if (auto *l = qobject_cast<QLabel *>(c); l && l->text().endsWith(QLatin1Char('*')))
                found << l->objectName() + QLatin1Char('=') + l->text();
        // controlsOn follows findChildren's order, which need not match the listed order, so both
        // lists are sorted before the exact comparison. An extra star or a missing one fails.
        found.sort();
        starred.sort();
        QCOMPARE(found, starred);
    }

    // The labels that handlers rewrite, and the optional rows that must stay
    // without a star, with their design texts.
    void namedTexts_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QString>("text");
        // Each row is tagged with the label's name and carries that name, the expected parent's
        // object name and the text, all read as UTF-8.
        const auto row = [](const char *l, const char *p, const char *t) {
            QTest::newRow(l) << QString::fromUtf8(l) << QString::fromUtf8(p) << QString::fromUtf8(t);
        };
        row("StaticText9", "Page1", "Fólia szélessége:*");
        row("StaticText15", "Page1", "Ft/kg");
        row("StaticText205", "GroupBox2", "Hossza:");
        row("StaticText206", "GroupBox2", "Területe:");
        row("StaticText207", "GroupBox2", "Egységára:");
        // StaticText207 and StaticText208 carry the same text, yet each is checked under its own
        // name.
        row("StaticText208", "GroupBox2", "Egységára:");
        row("StaticText10", "Page1", "Fólia kivitele:");
        row("StaticText12", "Page1", "Fólia ára:");
        row("StaticText20", "Page2", "Gyári cséve súly adat:");
        row("StaticText21", "Page2", "Fólia hossza:");
        row("StaticText41", "Page3", "Gépen beállított érték:");
        row("StaticText61", "Page4", "Raklapok száma / nap (műszak):");
        row("StaticText62", "Page4", "Fólia ára:");
        row("StaticText107", "Page4", "db");
        row("StaticText77", "Page4", "Ft/kg");
        row("StaticText78", "Page4", "mm");
    }

    void namedTexts()
    {
        QFETCH(QString, label);
        QFETCH(QString, parent);
        QFETCH(QString, text);
        QLabel *l = w->label(label);
        QVERIFY(l);
        QCOMPARE(l->parentWidget()->objectName(), parent);
        QCOMPARE(l->text(), text);
    }

    void focusOrder_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("page 1") << 1 << QStringList{"PopupMenu1", "TextField1", "TextField2", "PopupMenu2",
                                                    "TextField3", "PopupMenu3", "TextField4"};
        // Page 2 has its density list first, then fields 5..12 in number order. Page 4 puts its
        // two other lists between fields 26 and 27, 14 inputs in all.
        QTest::newRow("page 2") << 2 << (QStringList{"PopupMenu4"} + names("TextField", 5, 12));
        QTest::newRow("page 3") << 3 << (QStringList{"PopupMenu5"} + names("TextField", 13, 18));
        QTest::newRow("page 4") << 4 << (QStringList{"PopupMenu6"} + names("TextField", 19, 26)
                                         + QStringList{"PopupMenu7", "PopupMenu8"}
                                         + names("TextField", 27, 29));
    }

    void focusOrder()
    {
        QFETCH(int, page);
        QFETCH(QStringList, order);
        // One round of the window's focus chain from the page's first input,
        // keeping the inputs of this page.
        QWidget *first = w->control(order.first());
        QVERIFY(first);
        QStringList chain;
        QWidget *c = first;
        // do-while takes the first input itself before moving on. The loop ends when the chain
        // comes back to it or breaks off at null.
        do {
            // Only named inputs of this page are kept, so labels, other pages' inputs and Qt's
            // unnamed inner widgets pass unrecorded.
            if ((qobject_cast<QLineEdit *>(c) || qobject_cast<QComboBox *>(c)) && pageOf(c) == page
                && w->findControl(c->objectName()) == c)
                chain << c->objectName();
            c = c->nextInFocusChain();
        } while (c && c != first);
        QCOMPARE(chain, order);
        // No other input of the window cuts into the page's run.
        c = first;
        // The second walk skips only widgets that cannot take Tab or are disabled. Any other
        // focusable widget, named or not, lying between two listed inputs fails the comparison at
        // that step.
        for (int i = 1; i < order.size(); ++i) {
            do
                c = c->nextInFocusChain();
            while (!(c->focusPolicy() & Qt::TabFocus) || !c->isEnabled());
            QCOMPARE(c->objectName(), order.at(i));
        }
    }

    // Nothing on a page stands on anything else there, and every control
    // lies inside its parent: a wrong coordinate shows up as an overlap.
    void nothingOverlaps_data()
    {
        QTest::addColumn<int>("page");
        for (int k = 1; k <= 4; ++k)
            QTest::newRow(qPrintable(QStringLiteral("page %1").arg(k))) << k;
    }

    void nothingOverlaps()
    {
        QFETCH(int, page);
        const QList<QWidget *> on = controlsOn(page);
        // A page that is not shown has no size of its own yet: it takes the
        // panel's when it is shown.
        const QRect pageRect(QPoint(0, 0), w->pagePanel()->size());
        QList<QWidget *> direct;
        for (QWidget *c : on) {
            // Direct children are checked against the panel-sized rect, and controls inside a box
            // against the box's own rect, both in their parent's coordinates.
            const bool onPage = c->parentWidget() == this->page(page);
            const QRect bounds = onPage ? pageRect : c->parentWidget()->rect();
            QVERIFY2(bounds.contains(c->geometry()), qPrintable(c->objectName()));
            if (onPage)
                direct << c;
        }
        // Only direct children of the page are compared in pairs, since their geometries share the
        // page's coordinates. Labels inside a result box are only checked to lie within it.
        for (int i = 0; i < direct.size(); ++i)
            for (int j = i + 1; j < direct.size(); ++j)
                QVERIFY2(!direct[i]->geometry().intersects(direct[j]->geometry()),
                         qPrintable(direct[i]->objectName() + " / " + direct[j]->objectName()));
    }

    void palletPicture()
    {
        auto *canvas = dynamic_cast<PictureArea *>(w->control("Canvas1"));
        QVERIFY(canvas);
        QCOMPARE(pageOf(canvas), 4);
        QCOMPARE(inContent(canvas), QRect(780, 65, 170, 340));
        QCOMPARE(canvas->focusPolicy(), Qt::NoFocus);
        // Nothing in this test sets the canvas's backdrop, so it must already be set when the
        // window is built.
        QVERIFY(!canvas->backdrop().isNull());
    }
};

PRAVENTO_TEST_MAIN(TestLayoutQuantityAndStretch)
#include "tst_layout_quantity_and_stretch.moc"
