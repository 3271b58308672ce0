// The controls of the last three calculator pages (film check, shrink hood
// check, shrink film and bag quantity) as the calculations, the handlers and
// the settings file find them: names, kinds, parents, texts, list rows, the
// disabled second-stage inputs, focus order and the page grid; plus the
// census of the whole window once every page is in place.
#include "testmain.h"

#include "mainwindow/layout/ControlTable.h"
#include "mainwindow/layout/WinApp.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QStackedWidget>

namespace {

// Nothing here keeps the pointer, because cleanup destroys the instance after each test and a
// stored pointer would then dangle.
WinApp *win()
{
    return WinApp::instance();
}

// Every control the window registered under its design name.
QList<QWidget *> allControls()
{
    QList<QWidget *> out;
    const auto children = win()->contentArea()->findChildren<QWidget *>();
    // Keeps only widgets the window returns for their own name. That leaves out unnamed children
    // and Qt's inner widgets.
    for (QWidget *w : children)
        if (!w->objectName().isEmpty() && win()->findControl(w->objectName()) == w)
            out.append(w);
    return out;
}

// "Page5".."Page7" for a control on a page (inside a result box too), "" else.
QString pageOf(const QWidget *w)
{
    const QStackedWidget *panel = win()->pagePanel();
    // The walk starts from the parent, so a page itself gives "": its parent is the panel, whose
    // own parent is not the panel. A label in a result box climbs through its box to the page and
    // gets the page's object name.
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        if (p->parentWidget() == panel)
            return p->objectName();
    return QString();
}

QList<QWidget *> controlsOnPage(const QString &page)
{
    QList<QWidget *> out;
    // Scans every control of the window on each call. A name that is no page, such as "Page9",
    // gives an empty list.
    for (QWidget *w : allControls())
        if (pageOf(w) == page)
            out.append(w);
    return out;
}

// Geometry in the window's content coordinates, whatever the parent.
QRect windowRect(const QWidget *w)
{
    return QRect(w->mapTo(win()->contentArea(), QPoint(0, 0)), w->size());
}

// Maps a table kind to the class name passed to QObject::inherits in the census. Both button kinds
// map to QPushButton, and a value outside the listed kinds gives "".
const char *className(Kind k)
{
    switch (k) {
    case Kind::StaticText: return "QLabel";
    case Kind::TextField: return "QLineEdit";
    case Kind::PopupMenu: return "QComboBox";
    case Kind::Separator: return "QFrame";
    case Kind::GroupBox: return "QGroupBox";
    case Kind::BevelButton: return "QPushButton";
    case Kind::Canvas: return "QWidget";   // PictureArea carries no meta-object of its own
    case Kind::PagePanel: return "QStackedWidget";
    case Kind::PushButton: return "QPushButton";
    }
    return "";
}

QStringList rowsOf(const QComboBox *c)
{
    QStringList rows;
    for (int i = 0; i < c->count(); ++i)
        rows << c->itemText(i);
    return rows;
}

QStringList split(const char *rows)
{
    // Splits at '\n' and keeps empty parts, so a trailing newline in the constant would add an
    // empty last row and fail the row comparisons.
    return QString::fromUtf8(rows).split(QLatin1Char('\n'));
}

QStringList names(const char *prefix, int from, int to)
{
    QStringList out;
    for (int n = from; n <= to; ++n)
        out << QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(n);
    return out;
}

const std::vector<const ControlTable *> &myTables()
{
    // Built on the first call and kept for the whole run; tablesAreConsistent walks the tables in
    // this order: page 5, 6, 7.
    static const std::vector<const ControlTable *> t{&page5Controls(), &page6Controls(),
                                                     &page7Controls()};
    return t;
}

} // namespace

class TestLayoutShrink : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls cleanup after each test function and after each data row. So the window is
    // destroyed that often, and win() asks instance() again afterwards.
    void cleanup()
    {
        WinApp::destroyInstance();
    }

    // ---- how many, and in what order -------------------------------------

    void pageCounts_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("tableRows");
        QTest::addColumn<int>("expected");
        // The table sizes are read while the data is built. The test then holds both the table and
        // the widgets found on the page to the same expected count.
        QTest::newRow("film check") << "Page5" << int(page5Controls().size()) << 50;
        QTest::newRow("shrink hood") << "Page6" << int(page6Controls().size()) << 27;
        QTest::newRow("shrink film and bag") << "Page7" << int(page7Controls().size()) << 51;
    }
    void pageCounts()
    {
        QFETCH(QString, page);
        QFETCH(int, tableRows);
        QFETCH(int, expected);
        QCOMPARE(tableRows, expected);
        QCOMPARE(controlsOnPage(page).size(), expected);
    }

    void tablesAreConsistent()
    {
        // Names are keys: a duplicate would silently replace a control. A
        // group box must precede its labels, or they would have no parent.
        QSet<QString> seen;
        for (const ControlTable *table : myTables()) {
            // Reset for each table, so a box counts as known only within the table that lists it,
            // and only for rows after its own.
            QSet<QString> boxesSoFar;
            for (const ControlRow &row : *table) {
                const QString name = QString::fromUtf8(row.name);
                QVERIFY2(!seen.contains(name), qPrintable(name));
                seen.insert(name);
                const QString parent = QString::fromUtf8(row.parent);
                // Any parent not starting with "Page" is taken to be a box, and it must be named
                // by an earlier row.
                if (!parent.startsWith(QLatin1String("Page")))
                    QVERIFY2(boxesSoFar.contains(parent), qPrintable(name));
                if (row.kind == Kind::GroupBox)
                    boxesSoFar.insert(name);
            }
        }
        // 50 + 27 + 51 = 128 distinct names, the same per-page counts as pageCounts_data.
        QCOMPARE(seen.size(), 50 + 27 + 51);
    }

    // ---- what the calculations and handlers reach by name -----------------

    void namedControls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("cls");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QString>("page");

        // Adds one row per name, tagged by the name. An empty cls means the class is not checked.
        auto add = [](const QStringList &ns, const char *cls, const char *parent, const char *page) {
            for (const QString &n : ns)
                QTest::newRow(qPrintable(n)) << n << cls << parent << page;
        };
        // Field numbers do not follow page order: page 6 holds 30..34, page 5 holds 35..41 and
        // page 7 holds 42..50.
        add(names("TextField", 30, 34), "QLineEdit", "Page6", "Page6");
        add(names("TextField", 35, 41), "QLineEdit", "Page5", "Page5");
        add(names("TextField", 42, 50), "QLineEdit", "Page7", "Page7");
        add({"PopupMenu9"}, "QComboBox", "Page6", "Page6");
        add(names("PopupMenu", 10, 12), "QComboBox", "Page5", "Page5");
        add(names("PopupMenu", 13, 16), "QComboBox", "Page7", "Page7");
        add({"GroupBox6"}, "QGroupBox", "Page5", "Page5");
        add({"GroupBox9"}, "QGroupBox", "Page6", "Page6");
        add({"GroupBox8"}, "QGroupBox", "Page7", "Page7");
        add(names("StaticText", 181, 191), "QLabel", "GroupBox6", "Page5");
        add(names("StaticText", 192, 195), "QLabel", "GroupBox9", "Page6");
        add(names("StaticText", 196, 198), "QLabel", "Page7", "Page7");
        add(names("StaticText", 199, 204), "QLabel", "GroupBox8", "Page7");
        // Titles and separators carry no class here; their texts and positions are checked in
        // titlesAndResultBoxes.
        add({"StaticText5", "Separator6"}, "", "Page5", "Page5");
        add({"StaticText233", "Separator9"}, "", "Page6", "Page6");
        add({"StaticText6", "Separator7"}, "", "Page7", "Page7");
    }
    void namedControls()
    {
        QFETCH(QString, name);
        QFETCH(QString, cls);
        QFETCH(QString, parent);
        QFETCH(QString, page);
        QWidget *w = win()->control(name);
        QVERIFY(w);
        if (!cls.isEmpty())
            QCOMPARE(QString::fromLatin1(w->metaObject()->className()), cls);
        QCOMPARE(w->parentWidget()->objectName(), parent);
        QCOMPARE(pageOf(w), page);
        // The three page titles are left out here because they carry text from the start.
        if (auto *l = qobject_cast<QLabel *>(w); l && name != QLatin1String("StaticText5")
                && name != QLatin1String("StaticText6") && name != QLatin1String("StaticText233")) {
            // Result labels start empty; the calculation fills them.
            QVERIFY(l->text().isEmpty());
        }
        if (auto *f = qobject_cast<QLineEdit *>(w))
            QVERIFY(f->text().isEmpty());
    }

    // The texts and positions of the "Síkfólia" state that the film kind
    // list's handler rewrites: the design state must be that state.
    void filmKindCaptions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("rect");
        QTest::newRow("102") << "StaticText102" << "Hegesztő keret szélessége:*" << QRect(330, 205, 230, 20);
        QTest::newRow("103") << "StaticText103"
                             << "Géphez adott minimális hulladékfólia képzés (min. 20 mm, félautomata gépen min. 50 mm):*"
                             << QRect(330, 233, 230, 48);
        QTest::newRow("153") << "StaticText153" << "Vásárolt fóliából számolt felhasználás:" << QRect(340, 533, 390, 20);
        QTest::newRow("154") << "StaticText154" << "Egy csomagra eső felhasznált fólia ára:" << QRect(340, 601, 390, 20);
        QTest::newRow("155") << "StaticText155" << "Teljes csom. folyamatra eső felhasznált fólia ára:"
                             << QRect(340, 618, 390, 20);
        // Six result-label rows of GroupBox8, empty at first, at left 742 and 17 px apart: i = 0
        // lies at top 533, and i = 5 lies at 533 + 85 = 618.
        for (int i = 0; i < 6; ++i) {
            const QString n = QStringLiteral("StaticText%1").arg(199 + i);
            QTest::newRow(qPrintable(n)) << n << QString() << QRect(742, 533 + 17 * i, 208, 20);
        }
    }
    void filmKindCaptions()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QRect, rect);
        QLabel *l = win()->label(name);
        QVERIFY(l);
        QCOMPARE(l->text(), text);
        QCOMPARE(windowRect(l), rect);
    }

    void twoLineLabel()
    {
        QLabel *l = win()->label("StaticText103");
        QVERIFY(l->wordWrap());
        QCOMPARE(l->height(), 48);
        QVERIFY(l->alignment() & Qt::AlignTop);
        // Every other label of these pages is a one-line label.
        for (const QString &page : {"Page5", "Page6", "Page7"})
            for (QWidget *w : controlsOnPage(page))
                if (auto *o = qobject_cast<QLabel *>(w); o && o != l)
                    QVERIFY2(!o->wordWrap(), qPrintable(o->objectName()));
    }

    // Required inputs are marked by a trailing "*"; the set is exact.
    void starredLabels()
    {
        // QHash equality ignores order, so no sorting is needed. A starred label missing here, or
        // a listed one without its star, fails.
        const QHash<QString, QString> expected{
            {"StaticText235", "Fólia gyári vastagsága:*"},
            {"StaticText145", "Fólia gyári szélessége:*"},
            {"StaticText144", "Fólia mért szélessége:*"},
            {"StaticText87", "Ismert mennyiségi adat:*"},
            {"StaticText86", "Fólia bruttó mért súlya:*"},
            {"StaticText85", "Üres cséve súlya:*"},
            {"StaticText84", "10 m fólia súlya:*"},
            {"StaticText231", "Fólia vastagsága:*"},
            {"StaticText229", "Zsugorsapka mérete:*"},
            {"StaticText228", "Zsugorsapka súlya:*"},
            {"StaticText98", "Fólia vastagsága:*"},
            {"StaticText99", "Termék hossza:*"},
            {"StaticText100", "Termék szélessége:*"},
            {"StaticText101", "Termék magassága:*"},
            {"StaticText102", "Hegesztő keret szélessége:*"},
            {"StaticText103",
             "Géphez adott minimális hulladékfólia képzés (min. 20 mm, félautomata gépen min. 50 mm):*"},
        };
        QHash<QString, QString> found;
        for (const QString &page : {"Page5", "Page6", "Page7"})
            for (QWidget *w : controlsOnPage(page))
                if (auto *l = qobject_cast<QLabel *>(w); l && l->text().endsWith(QLatin1Char('*')))
                    found.insert(l->objectName(), l->text());
        QCOMPARE(found, expected);
    }

    void otherTexts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("5 type") << "StaticText237" << "Fólia típusa:";
        QTest::newRow("5 form") << "StaticText236" << "Fólia kivitel:";
        QTest::newRow("6 type") << "StaticText232" << "Fólia típusa:";
        QTest::newRow("6 prefix") << "StaticText227" << "2 x";
        QTest::newRow("6 joiner 1") << "StaticText226" << "x";
        QTest::newRow("6 joiner 2") << "StaticText224" << "x";
        QTest::newRow("7 type") << "StaticText97" << "Fólia típusa:";
        QTest::newRow("7 kind") << "StaticText104" << "Használni kívánt fólia:";
        QTest::newRow("7 style") << "StaticText105" << "Csomagolási stílus:";
        QTest::newRow("7 packs") << "StaticText106" << "Csomagok száma / nap (műszak):";
        QTest::newRow("7 width") << "StaticText151" << "A használni kívánt fólia szélessége:";
        QTest::newRow("7 price") << "StaticText152" << "Fólia ára:";
        QTest::newRow("7 res 1") << "StaticText148" << "Számított fólia szélesség:";
        QTest::newRow("7 res 2") << "StaticText149" << "Számított fólia felhasználás:";
        QTest::newRow("7 res 3") << "StaticText150" << "Összesen:";
        QTest::newRow("7 width unit") << "StaticText213" << "mm";
        QTest::newRow("5 thickness unit") << "StaticText79" << "µm";
        QTest::newRow("6 thickness unit") << "StaticText230" << "µm";
        QTest::newRow("7 thickness unit") << "StaticText108" << "µm";
        QTest::newRow("7 packs unit") << "StaticText114" << "db";
    }
    void otherTexts()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QVERIFY(win()->label(name));
        QCOMPARE(win()->label(name)->text(), text);
    }

    // Calculations index the density and factor tables by row number.
    void listRows_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<bool>("enabled");
        // The three film type lists share the rows of kFilmTypeRows, whose order
        // filmTypeRowsAreTheStandardOnes checks.
        QTest::newRow("PopupMenu9") << "PopupMenu9" << split(kFilmTypeRows) << true;
        QTest::newRow("PopupMenu10") << "PopupMenu10" << split(kFilmTypeRows) << true;
        QTest::newRow("PopupMenu11") << "PopupMenu11" << QStringList{"Síkfólia", "Féltömlő/tömlő"} << true;
        QTest::newRow("PopupMenu12") << "PopupMenu12" << QStringList{"kg (nettó)", "m²", "m"} << true;
        QTest::newRow("PopupMenu13") << "PopupMenu13" << split(kFilmTypeRows) << true;
        QTest::newRow("PopupMenu14") << "PopupMenu14"
                                     << QStringList{"Síkfólia", "Féltömlő", "Zsugor sapka"} << true;
        QTest::newRow("PopupMenu15") << "PopupMenu15"
                                     << QStringList{"Teljes fóliázás", "Övező fóliázás"} << true;
        // PopupMenu16 is the one list that starts disabled, as onlySecondStageDisabled also
        // requires.
        QTest::newRow("PopupMenu16") << "PopupMenu16" << QStringList{"Ft/kg", "Ft/m²"} << false;
    }
    void listRows()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, rows);
        QFETCH(bool, enabled);
        QComboBox *c = win()->list(name);
        QVERIFY(c);
        QCOMPARE(rowsOf(c), rows);
        // Every list of these pages starts at row 0, whatever its rows.
        QCOMPARE(c->currentIndex(), 0);
        QCOMPARE(c->isEnabled(), enabled);
        QCOMPARE(c->height(), 20);
    }

    void filmTypeRowsAreTheStandardOnes()
    {
        // The density table is indexed by row: the order is the contract.
        QCOMPARE(split(kFilmTypeRows),
                 (QStringList{"PE fólia (LD, LLD, MD, HD) [0.92 g/cm³]", "BOPP fólia [0.911 g/cm³]",
                              "PO (normál PO fóliák, Opti, Clarus, stb.) [0.915 g/cm³]",
                              "Cryovac Impact PO fólia (extra keverék) [0.923 g/cm³]",
                              "PVC fólia [1.3 g/cm³]", "PA fólia [1.15 g/cm³]", "PET fólia [1.4 g/cm³]"}));
    }

    // Only the second stage starts disabled; the first calculation enables it.
    void onlySecondStageDisabled()
    {
        const QSet<QString> disabled{"TextField49", "TextField50", "PopupMenu16"};
        int seen = 0;
        for (const QString &page : {"Page5", "Page6", "Page7"})
            for (QWidget *w : controlsOnPage(page)) {
                const bool off = disabled.contains(w->objectName());
                // A bool adds as 0 or 1. seen must reach 3, so all three names must be among the
                // controls of pages 5 to 7.
                seen += off;
                // isEnabled must differ from off: each listed control is disabled and every other
                // one is enabled.
                QVERIFY2(w->isEnabled() != off, qPrintable(w->objectName()));
            }
        QCOMPARE(seen, 3);
    }

    // ---- keyboard focus ---------------------------------------------------

    void focusOrder_data()
    {
        QTest::addColumn<QStringList>("inputs");
        // Page 5 has its two lists first, then fields 35..38, list 12, and fields 39..41.
        QTest::newRow("film check") << QStringList{"PopupMenu10", "PopupMenu11", "TextField35", "TextField36",
                                                   "TextField37", "TextField38", "PopupMenu12", "TextField39",
                                                   "TextField40", "TextField41"};
        QTest::newRow("shrink hood") << QStringList{"PopupMenu9", "TextField30", "TextField31", "TextField32",
                                                    "TextField33", "TextField34"};
        QTest::newRow("shrink film and bag")
            << QStringList{"PopupMenu13", "TextField42", "TextField43", "TextField44", "TextField45",
                           "TextField46", "TextField47", "PopupMenu14", "PopupMenu15", "TextField48",
                           "TextField49", "TextField50", "PopupMenu16"};
    }
    void focusOrder()
    {
        QFETCH(QStringList, inputs);
        // Tab from each input reaches the next one before any other input of
        // the window (labels and Qt's own inner widgets are passed over).
        for (int i = 0; i + 1 < inputs.size(); ++i) {
            QWidget *from = win()->control(inputs.at(i));
            QVERIFY(from);
            QVERIFY(from->focusPolicy() & Qt::TabFocus);
            QWidget *next = from->nextInFocusChain();
            // The walk stops at the next line edit or list that the window returns for its own
            // name. If it comes full circle, next is from itself and the name comparison below
            // fails.
            while (next && next != from
                   && !((qobject_cast<QLineEdit *>(next) || qobject_cast<QComboBox *>(next))
                        && win()->control(next->objectName()) == next))
                next = next->nextInFocusChain();
            QVERIFY(next);
            QCOMPARE(next->objectName(), inputs.at(i + 1));
        }
    }

    // ---- the page grid ----------------------------------------------------

    void titlesAndResultBoxes_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("boxTop");
        QTest::addColumn<int>("labels");
        // boxTop is set per page and each box reaches down to 644. So GroupBox6 at 426 is 218
        // high, and GroupBox9 at 545 is 99.
        QTest::newRow("film check") << "StaticText5" << "Féltömlő, sík- és zsugorfólia ellenőrzés"
                                    << "Separator6" << "GroupBox6" << 426 << 22;
        QTest::newRow("shrink hood") << "StaticText233" << "Zsugorsapka ellenőrzés" << "Separator9"
                                     << "GroupBox9" << 545 << 8;
        QTest::newRow("shrink film and bag") << "StaticText6" << "Zsugorfólia és tasak mennyiség kalkulátor"
                                             << "Separator7" << "GroupBox8" << 510 << 9;
    }
    void titlesAndResultBoxes()
    {
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(QString, separator);
        QFETCH(QString, box);
        QFETCH(int, boxTop);
        QFETCH(int, labels);
        QLabel *t = win()->label(title);
        QCOMPARE(t->text(), text);
        QCOMPARE(windowRect(t), QRect(330, 14, 630, 30));
        QCOMPARE(t->font().pixelSize(), 20);
        QVERIFY(t->font().bold());
        QCOMPARE(windowRect(win()->control(separator)), QRect(330, 52, 630, 1));

        auto *g = qobject_cast<QGroupBox *>(win()->control(box));
        QCOMPARE(g->title(), QString("Számolt értékek:"));
        QVERIFY(g->font().bold());
        QCOMPARE(windowRect(g), QRect(330, boxTop, 630, 644 - boxTop));
        // Its labels: 14 point, plain, inside the box, first row 23 px below
        // its top, rows 17 px apart.
        const QList<QLabel *> inside = g->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
        QCOMPARE(inside.size(), labels);
        for (QLabel *l : inside) {
            QCOMPARE(l->font().pixelSize(), 14);
            QVERIFY(!l->font().bold());
            QVERIFY(g->rect().contains(l->geometry()));
            // row is the pixel offset from the first line, so it must be a non-negative multiple
            // of 17. A label at top 426 + 23 + 34 = 483 lies on the third line of GroupBox6.
            const int row = windowRect(l).top() - (boxTop + 23);
            QVERIFY2(row >= 0 && row % 17 == 0, qPrintable(l->objectName()));
        }
    }

    void fontsAndAlignment()
    {
        // The bold set holds the three titles, StaticText148..150 of page 7, the "x" and "2 x"
        // labels of page 6, and the three result boxes. Bold must match this set exactly, both
        // ways.
        const QSet<QString> bold{"StaticText5",   "StaticText6",   "StaticText233",
                                 "StaticText148", "StaticText149", "StaticText150",
                                 "StaticText224", "StaticText226", "StaticText227",
                                 "GroupBox6",     "GroupBox8",     "GroupBox9"};
        const int defaultSize = QApplication::font().pointSize();
        for (const QString &page : {"Page5", "Page6", "Page7"})
            for (QWidget *w : controlsOnPage(page)) {
                // QLabel inherits QFrame, so the label test keeps labels in. Group boxes are not
                // QFrames and are checked too.
                if (qobject_cast<QFrame *>(w) && !qobject_cast<QLabel *>(w))
                    continue;   // the separator line shows no text
                const QString n = w->objectName();
                QCOMPARE(w->font().bold(), bold.contains(n));
                const bool inBox = qobject_cast<QGroupBox *>(w->parentWidget());
                const bool title = n == "StaticText5" || n == "StaticText6" || n == "StaticText233";
                // Titles and box labels are sized in pixels, so their pointSize is -1. All other
                // controls, the boxes included, must carry the application's point size.
                if (title || inBox)
                    QCOMPARE(w->font().pixelSize(), title ? 20 : 14);
                else
                    QCOMPARE(w->font().pointSize(), defaultSize);
            }
        QVERIFY(win()->label("StaticText224")->alignment() & Qt::AlignHCenter);
        QVERIFY(win()->label("StaticText226")->alignment() & Qt::AlignHCenter);
        QVERIFY(win()->label("StaticText227")->alignment() & Qt::AlignLeft);
    }

    void inputSizes()
    {
        for (const QString &page : {"Page5", "Page6", "Page7"})
            for (QWidget *w : controlsOnPage(page)) {
                if (qobject_cast<QLineEdit *>(w))
                    QCOMPARE(w->size(), QSize(100, 22));
                else if (qobject_cast<QComboBox *>(w))
                    QCOMPARE(w->height(), 20);
            }
    }

    // A wrong top or left in a table shows as two controls on one spot.
    void nothingOverlaps()
    {
        for (const QString &page : {"Page5", "Page6", "Page7"}) {
            // Controls are grouped by parent so that geometry(), which is parent-relative, is
            // compared only within one coordinate system.
            QHash<QWidget *, QList<QWidget *>> siblings;
            for (QWidget *w : controlsOnPage(page))
                siblings[w->parentWidget()].append(w);
            // The page area in content coordinates spans x 317..979 and y 0..654. Every control's
            // mapped rect must lie inside it.
            const QRect pageArea(317, 0, 663, 655);
            for (const QList<QWidget *> &group : siblings) {
                for (int i = 0; i < group.size(); ++i) {
                    QVERIFY2(pageArea.contains(windowRect(group[i])), qPrintable(group[i]->objectName()));
                    // In a box, a row at y 23 spans 23..42 and the next row at y 40 spans 40..59,
                    // an overlap of 3 px. So there only labels sharing a y are compared.
                    for (int j = i + 1; j < group.size(); ++j) {
                        // Result box rows are 20 high and 17 apart by design:
                        // there only labels of one row must stay apart.
                        if (qobject_cast<QGroupBox *>(group[i]->parentWidget())
                            && group[i]->y() != group[j]->y())
                            continue;
                        QVERIFY2(!group[i]->geometry().intersects(group[j]->geometry()),
                                 qPrintable(group[i]->objectName() + " / " + group[j]->objectName()));
                    }
                }
            }
        }
    }

    // ---- the whole window -------------------------------------------------

    void wholeWindowCensus()
    {
        // All nine tables: the window frame's top and bottom, plus the seven pages.
        const std::vector<const ControlTable *> tables{
            &frameTopControls(), &page1Controls(), &page2Controls(), &page3Controls(), &page4Controls(),
            &page5Controls(),    &page6Controls(), &page7Controls(), &frameBottomControls()};
        QHash<int, int> byKind;
        QSet<QString> all;
        int onWindow = 0, inHelpBox = 0, onPages = 0, inResultBoxes = 0;
        for (const ControlTable *t : tables)
            for (const ControlRow &row : *t) {
                const QString name = QString::fromUtf8(row.name);
                // Names must be distinct across all tables, not only within one.
                QVERIFY2(!all.contains(name), qPrintable(name));
                all.insert(name);
                ++byKind[int(row.kind)];
                QWidget *w = win()->control(name);
                QVERIFY2(w, qPrintable(name));
                // inherits rather than an exact class: for Canvas this only requires a QWidget.
                QVERIFY2(w->inherits(className(row.kind)), qPrintable(name));
                const QString parent = QString::fromUtf8(row.parent);
                // An empty parent means the window itself. GroupBox1 is counted on its own, and
                // every other parent that is not a page is a result box.
                if (parent.isEmpty())
                    ++onWindow;
                else if (parent == "GroupBox1")
                    ++inHelpBox;
                else if (parent.startsWith("Page"))
                    ++onPages;
                else
                    ++inResultBoxes;
            }
        QCOMPARE(win()->controlCount(), 304);
        QCOMPARE(all.size(), 304);
        // The kind counts add to 304: 209 + 50 + 17 + 9 + 8 + 7 + 2 + 1 + 1. So do the parent
        // counts: 15 + 1 + 203 + 85.
        QCOMPARE(byKind.value(int(Kind::StaticText)), 209);
        QCOMPARE(byKind.value(int(Kind::TextField)), 50);
        QCOMPARE(byKind.value(int(Kind::PopupMenu)), 17);
        QCOMPARE(byKind.value(int(Kind::Separator)), 9);
        QCOMPARE(byKind.value(int(Kind::GroupBox)), 8);
        QCOMPARE(byKind.value(int(Kind::BevelButton)), 7);
        QCOMPARE(byKind.value(int(Kind::Canvas)), 2);
        QCOMPARE(byKind.value(int(Kind::PagePanel)), 1);
        QCOMPARE(byKind.value(int(Kind::PushButton)), 1);
        QCOMPARE(onWindow, 15);
        QCOMPARE(inHelpBox, 1);
        QCOMPARE(onPages, 203);
        QCOMPARE(inResultBoxes, 85);

        // Every numbered name the other parts of the program ask for.
        for (const QStringList &ns : {names("TextField", 1, 50), names("PopupMenu", 1, 17),
                                      names("Separator", 1, 9), names("BevelButton", 1, 7),
                                      names("Canvas", 1, 2),
                                      QStringList{"GroupBox1", "GroupBox2", "GroupBox3", "GroupBox4",
                                                  "GroupBox5", "GroupBox6", "GroupBox8", "GroupBox9",
                                                  "PagePanel2", "PushButton1"}})
            for (const QString &n : ns)
                QVERIFY2(all.contains(n), qPrintable(n));
        for (const QString &n : all)
            if (n.startsWith("StaticText")) {
                // mid(10) drops the ten letters of "StaticText". A tail that is not a number gives
                // 0 from toInt and fails the range check.
                const int k = n.mid(10).toInt();
                QVERIFY2(k >= 1 && k <= 237, qPrintable(n));
            }

        // Pages 1..7 hold 288 controls, the same as 203 on pages plus 85 in result boxes.
        const int perPage[7] = {27, 48, 29, 56, 50, 27, 51};
        int total = 0;
        for (int k = 1; k <= 7; ++k) {
            const int n = controlsOnPage(QStringLiteral("Page%1").arg(k)).size();
            QCOMPARE(n, perPage[k - 1]);
            total += n;
        }
        // The 16 left over are the 15 window-level controls and the one inside GroupBox1.
        QCOMPARE(allControls().size() - total, 16);

        // Only the second stage of the last page starts disabled.
        for (QWidget *w : allControls()) {
            const QString n = w->objectName();
            // The same three controls as in onlySecondStageDisabled, now across the whole window,
            // the frame and pages 1 to 4 included.
            const bool off = n == "TextField49" || n == "TextField50" || n == "PopupMenu16";
            QVERIFY2(w->isEnabled() != off, qPrintable(n));
        }
    }
};

PRAVENTO_TEST_MAIN(TestLayoutShrink)
#include "tst_layout_shrink.moc"
