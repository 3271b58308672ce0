// The main window's inputs: what a change empties and remembers, the hover
// help, the wheel, the two lists that rearrange their pages and the two
// stages of the bag quantity page, all driven through the window's controls
// and Qt's own events.
#include "testmain.h"

#include "widgets/Alert.h"
#include "mainwindow/calculations/CalcFrame.h"
#include "mainwindow/layout/WinApp.h"

#include <QComboBox>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QWheelEvent>

namespace {

// The result labels of each page, by page number.
const QList<QPair<int, int>> kResultRanges = {{209, 212}, {162, 170}, {171, 173}, {174, 180},
                                              {181, 191}, {192, 195}, {196, 204}};

// Object name of label n; st(196) gives "StaticText196".
QString st(int n)
{
    return QStringLiteral("StaticText%1").arg(n);
}

// The trailing digits of a name as a number: "PopupMenu16" gives 16 and "TextField5" gives 5.
int numberOf(const QString &name)
{
    int i = name.size();
    while (i > 0 && name.at(i - 1).isDigit())
        --i;
    return name.mid(i).toInt();
}

// Inclusive on both ends; a first greater than last gives an empty list.
QList<int> range(int first, int last)
{
    QList<int> out;
    for (int k = first; k <= last; ++k)
        out.append(k);
    return out;
}

// "209-212", "211,212", "210" or "" to label numbers.
QList<int> labelList(const QString &text)
{
    QList<int> out;
    // SkipEmptyParts turns "" into no parts, so an empty text gives an empty list.
    for (const QString &part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList ends = part.split(QLatin1Char('-'));
        // A part without '-' has the same first and last piece, so "210" becomes {210}, while
        // "209-212" becomes 209 to 212.
        out += range(ends.first().toInt(), ends.last().toInt());
    }
    return out;
}

// The ranges of all seven pages joined in table order, from 209 to 212 up to 196 to 204.
QList<int> allResultLabels()
{
    QList<int> out;
    for (const auto &r : kResultRanges)
        out += range(r.first, r.second);
    return out;
}

// Page 0 maps to labels 209 to 212 and page 6 to 196 to 204.
QList<int> pageResultLabels(int page)
{
    return range(kResultRanges.at(page).first, kResultRanges.at(page).second);
}

// Seeds labels with a marker such as "x" or "?", so that a label that was emptied can be told from
// one that was kept.
void fillLabels(WinApp *w, const QList<int> &labels, const QString &text)
{
    for (int k : labels)
        w->label(st(k))->setText(text);
}

void sendEnter(QWidget *target)
{
    // Any point inside the widget will do. sendEvent delivers the event at once, so the help label
    // can be checked on the very next line.
    QEnterEvent enter(QPointF(4, 4), QPointF(4, 4), QPointF(4, 4));
    QCoreApplication::sendEvent(target, &enter);
}

void sendLeave(QWidget *target)
{
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(target, &leave);
}

bool sendWheel(QWidget *target, QPoint angle)
{
    // An angle delta only, with no pixel delta, no scroll phase and no inversion.
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), angle, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // sendEvent returns whether the receiver handled the event; wheelStepsOneRow requires true.
    return QCoreApplication::sendEvent(target, &wheel);
}

QString remembered(const QString &control)
{
    AppState *app = AppState::instance();
    const int n = numberOf(control);
    // TextField n reads text entry n − 1, and any other name reads list entry n − 1 as a number.
    // PopupMenu16 thus reads index 15.
    if (control.startsWith(QLatin1String("TextField")))
        return app->tf[size_t(n - 1)];
    return QString::number(app->pp[size_t(n - 1)]);
}

void setRemembered(const QString &control, const QString &value)
{
    AppState *app = AppState::instance();
    const int n = numberOf(control);
    // The list entries take a uint8_t, so "77" is stored as 77 and larger values are reduced
    // modulo 256.
    if (control.startsWith(QLatin1String("TextField")))
        app->tf[size_t(n - 1)] = value;
    else
        app->pp[size_t(n - 1)] = uint8_t(value.toInt());
}

// The value the window shows, in the form it is remembered.
QString shown(const WinApp *w, const QString &control)
{
    if (auto *f = qobject_cast<QLineEdit *>(w->control(control)))
        return f->text();
    // A list with no row has currentIndex −1, which uint8_t turns into 255, the value the tests
    // expect to be remembered then.
    return QString::number(uint8_t(w->list(control)->currentIndex()));
}

// A change the user could make: a text typed on, another row chosen.
void changeControl(WinApp *w, const QString &control)
{
    if (auto *f = qobject_cast<QLineEdit *>(w->control(control))) {
        // Appends instead of replacing, so the new text differs from the old whatever the field
        // held.
        f->setText(f->text() + QStringLiteral(" 1,5x "));
    } else {
        QComboBox *c = w->list(control);
        // Moves to the next row and wraps to row 0 after the last. With no row chosen (−1) it
        // picks row 0.
        c->setCurrentIndex((c->currentIndex() + 1) % c->count());
    }
}

// The seventh page's state as the calculation sees it.
QString stageState(const WinApp *w)
{
    // A label counts as filled when its text is not empty.
    auto filled = [w](int k) { return !w->label(st(k))->text().isEmpty(); };
    auto all = [&](int a, int b, bool want) {
        for (int k = a; k <= b; ++k)
            if (filled(k) != want)
                return false;
        return true;
    };
    // on means all three second-stage inputs are enabled and off means none is; a mix is neither.
    const bool on = w->field(QStringLiteral("TextField49"))->isEnabled()
                    && w->field(QStringLiteral("TextField50"))->isEnabled()
                    && w->list(QStringLiteral("PopupMenu16"))->isEnabled();
    const bool off = !w->field(QStringLiteral("TextField49"))->isEnabled()
                     && !w->field(QStringLiteral("TextField50"))->isEnabled()
                     && !w->list(QStringLiteral("PopupMenu16"))->isEnabled();
    // empty: no result at all, and the second stage is locked.
    if (all(196, 204, false) && off)
        return QStringLiteral("empty");
    // hood: 199 to 203 filled, 196 to 198 and 204 empty, and the inputs locked.
    if (all(196, 198, false) && all(199, 203, true) && !filled(204) && off)
        return QStringLiteral("hood");
    // first: only the first-stage labels filled, with the second stage open.
    if (all(196, 198, true) && all(199, 204, false) && on)
        return QStringLiteral("first");
    if (all(196, 204, true) && on)
        return QStringLiteral("both");
    // Any other state is spelled out label by label, F for filled and - for empty, such as
    // "mixed:FFF------ disabled", so a failing comparison shows which labels differ.
    QString d = QStringLiteral("mixed:");
    for (int k = 196; k <= 204; ++k)
        d += filled(k) ? QLatin1Char('F') : QLatin1Char('-');
    return d + (on ? QStringLiteral(" enabled") : off ? QStringLiteral(" disabled")
                                                     : QStringLiteral(" partly enabled"));
}

} // namespace

// init gives each test a new window and resets the remembered state. A single beep hook, installed
// for the whole run, counts into beeps.
class TestInteraction : public QObject
{
    Q_OBJECT
    WinApp *w = nullptr;
    // Incremented by the hook set in initTestCase and zeroed by init before each test function.
    int beeps = 0;

    QComboBox *list(const char *name) const { return w->list(QString::fromLatin1(name)); }
    QLineEdit *field(const char *name) const { return w->field(QString::fromLatin1(name)); }
    QLabel *label(int n) const { return w->label(st(n)); }
    // Does not switch page: the caller must show the page first, as fillSeventhPage does.
    void press() { w->button(QStringLiteral("PushButton1"))->click(); }

    // The example of the bag quantity page: flat film, full wrapping.
    void fillSeventhPage()
    {
        // The seventh page is shown so that press() computes it.
        w->pagePanel()->setCurrentIndex(6);
        list("PopupMenu13")->setCurrentIndex(0);
        list("PopupMenu14")->setCurrentIndex(0);
        list("PopupMenu15")->setCurrentIndex(0);
        // One value for each first-stage field, TextField42 to TextField48.
        const char *values[][2] = {{"TextField42", "50"},  {"TextField43", "300"},
                                   {"TextField44", "200"}, {"TextField45", "100"},
                                   {"TextField46", "50"},  {"TextField47", "20"},
                                   {"TextField48", "100"}};
        for (const auto &v : values)
            field(v[0])->setText(QString::fromLatin1(v[1]));
    }

    // Brings the seventh page into a state of its table, through presses of
    // the calculate button. Empty when the page's calculation is missing.
    QString reachStage(const QString &state)
    {
        fillSeventhPage();
        if (state == QLatin1String("empty"))
            return stageState(w);
        // hood: film kind row 2 and one press. The hood writes its labels at the first press.
        if (state == QLatin1String("hood")) {
            list("PopupMenu14")->setCurrentIndex(2);
            press();
            return stageState(w);
        }
        // One press serves both first and both.
        press();
        if (state == QLatin1String("first"))
            return stageState(w);
        // Filled only after the first press has opened the second-stage inputs; the second press
        // then computes both stages.
        field("TextField49")->setText(QStringLiteral("800"));
        field("TextField50")->setText(QStringLiteral("900"));
        press();
        return stageState(w);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The lambda captures this, so the hook is cleared in cleanupTestCase.
        setBeepHook([this] { ++beeps; });
    }

    void cleanupTestCase()
    {
        setBeepHook(nullptr);
    }

    void init()
    {
        // Destroyed first in case an earlier test left a window, so each test starts from a new
        // one.
        WinApp::destroyInstance();
        w = WinApp::instance();
        // The remembered state mirrors a new window, as after a start
        // without a settings file.
        AppState *app = AppState::instance();
        for (QString &t : app->tf)
            t.clear();
        // Seventeen list entries, for PopupMenu1 to 17 by the n − 1 mapping: 5 for PopupMenu4 to
        // 6, 2 for PopupMenu17, and 0 elsewhere.
        app->pp = {0, 0, 0, 5, 5, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2};
        // Zeroed here so each test counts only its own beeps.
        beeps = 0;
    }

    void cleanup()
    {
        WinApp::destroyInstance();
        w = nullptr;
    }

    // ---- hover help -----------------------------------------------------

    void hoverShowsHelpAndLeavingEmptiesIt_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("help");
        // Every TextField1 to 50 and PopupMenu1 to 17, each with the exact text expected in label
        // 34; several controls share one text.
        const char *rows[][2] = {
            {"TextField1", "Fólia vastagsága."},
            {"TextField2", "Fólia szélessége."},
            {"TextField3", "Termék nettó súlya, hossza vagy területe."},
            {"TextField4", "Egy kg (nettó), egy m² vagy egy m fólia ára."},
            {"TextField5", "Mérje meg a pontos szélességet!"},
            {"TextField6", "Fólia vastagsága."},
            {"TextField7", "Bruttó tekercssúly, számla vagy adatlap szerint."},
            {"TextField8", "Adja meg a forgalmazó szerint megadott csévesúlyt. Ha nem ismert, akkor adja meg a mért cséve súlyt itt is!"},
            {"TextField9", "Gyári adat szerinti hossz. Ha nem ismert, hagyja üresen!"},
            {"TextField10", "Mérje meg a tekercset, bontatlan állapotban!"},
            {"TextField11", "Mérjen meg egy üres papírcsévét!"},
            {"TextField12", "Mérjen le 10m fóliát, vágja el, majd mérje meg mérlegen!"},
            {"TextField13", "Mérje meg a pontos szélességet!"},
            {"TextField14", "Számolja meg, hány fordulatot tesz a raklap csomagolás közben!"},
            {"TextField15", "Méterben megadva a kerület."},
            {"TextField16", "Katalógus adat, vagy a korábban a rendszerünkkel számolt vastagság."},
            {"TextField17", "Vágja le és mérje meg a felhasznált fóliát a raklapról!"},
            {"TextField18", "Adja meg a gépen beállított értéket, ha a gép pontosan kijelzi azt."},
            {"TextField19", "Mérje meg a pontos szélességet!"},
            {"TextField20", "Fólia vastagsága."},
            {"TextField21", "Raklap kerülete."},
            {"TextField22", "Raklap magassága."},
            {"TextField23", "Fólia átfedése a menetek közt (általában 150 mm)."},
            {"TextField24", "Fólia túlfutás a raklap tetejénél (általában 150mm)."},
            {"TextField25", "Alsó menetek száma."},
            {"TextField26", "Felső menetek száma."},
            {"TextField27", "Adja meg a gépen beállított értéket. Kézi felhasználás esetén az érték 1."},
            {"TextField28", "Egy nap vagy műszak alatt lecsomagolt raklapok száma."},
            {"TextField29", "Egy kg fólia ára."},
            {"TextField30", "Fólia vastagsága."},
            {"TextField31", "Zsugorsapka mérete. Úgy adja meg, ahogy a rendszer kéri: 2x szélesség érték x hossz érték x sapka magassága."},
            {"TextField32", "Zsugorsapka mérete. Úgy adja meg, ahogy a rendszer kéri: 2x szélesség érték x hossz érték x sapka magassága."},
            {"TextField33", "Zsugorsapka mérete. Úgy adja meg, ahogy a rendszer kéri: 2x szélesség érték x hossz érték x sapka magassága."},
            {"TextField34", "Egy darab zsugorsapka súlya."},
            {"TextField35", "Fólia gyári vastagsága."},
            {"TextField36", "Fólia gyárilag megadott szélessége."},
            {"TextField37", "Fólia mért szélessége."},
            {"TextField38", "Termék nettó súlya, hossza vagy területe."},
            {"TextField39", "Bruttó súly."},
            {"TextField40", "Üres cséve súlya"},
            {"TextField41", "10m fólia súlya."},
            {"TextField42", "Fólia vastagsága."},
            {"TextField43", "Termék hossza."},
            {"TextField44", "Termék magassága."},
            {"TextField45", "Termék mélysége."},
            {"TextField46", "Hegesztő keret szélessége (zsugor sapka esetén hagyja üresen)."},
            {"TextField47", "Géphez adott minimális hulladékfólia képzés (min. 20mm, félautomata gépen min. 50mm, zsugor sapka esetén hagyja üresen). Ez a hulladék fólia mennyiség feltétlenül keletkezik, enélkül nem lehet üzembiztosan csomagolni, kivéve az övező fóliázókat."},
            {"TextField48", "Egy nap vagy műszak alatt lecsomagolt raklapok száma."},
            {"TextField49", "Egy nap vagy műszak alatt lecsomagolt raklapok száma."},
            {"TextField50", "Egy nap vagy műszak alatt lecsomagolt raklapok száma."},
            {"PopupMenu1", "Ne változtassa meg a javasolt átlag értéket, hacsak nem igazoltan eltérő a fólia sűrűsége (adatlap ide vonatkozó része)!"},
            {"PopupMenu2", "Használni kívánt fólia, lehetséges síkfólia övező fóliázással, síkfólia féltömlő-áthajtóval, és féltömlő fólia."},
            {"PopupMenu3", "Az ismert adat mértékegysége."},
            {"PopupMenu4", "Ne változtassa meg ezt az értéket, hacsak nem igazoltan eltérő a fólia sűrűsége (adatlap ide vonatkozó része)!"},
            {"PopupMenu5", "Ne változtassa meg ezt az értéket, hacsak nem igazoltan eltérő a fólia sűrűsége (adatlap ide vonatkozó része)!"},
            {"PopupMenu6", "Ne változtassa meg ezt az értéket, hacsak nem igazoltan eltérő a fólia sűrűsége (adatlap ide vonatkozó része)!"},
            {"PopupMenu7", "Két vagy egyirányú fóliázás."},
            {"PopupMenu8", "Csak a normál esővédő program részére! Nem alkalmazható ÁGISZ és Köröspack féle gubózásos felső csomagolási rendszerhez!"},
            {"PopupMenu9", "Ne változtassa meg a javasolt átlag értéket, hacsak nem igazoltan eltérő a fólia sűrűsége (adatlap ide vonatkozó része)!"},
            {"PopupMenu10", "Ne változtassa meg a javasolt átlag értéket, hacsak nem igazoltan eltérő a fólia sűrűsége (adatlap ide vonatkozó része)!"},
            {"PopupMenu11", "Használni kívánt fólia, lehetséges síkfólia övező fóliázással, síkfólia féltömlő-áthajtóval, és féltömlő fólia."},
            {"PopupMenu12", "Az ismert adat mértékegysége."},
            {"PopupMenu13", "Ne változtassa meg a javasolt átlag értéket, hacsak nem igazoltan eltérő a fólia sűrűsége (adatlap ide vonatkozó része)!"},
            {"PopupMenu14", "Használni kívánt fólia, lehetséges síkfólia övező fóliázással, síkfólia féltömlő-áthajtóval, és féltömlő fólia."},
            {"PopupMenu15", "Csomagolási stílus lehet féltömlőből teljes fóliázás, illetve síkfóliából övező fóliázás."},
            {"PopupMenu16", "Az ismert adat mértékegysége."},
            {"PopupMenu17", "A program a lehető legtöbb tizedesjeggyel számol, a kerekítések csak a kijelzett értékekre vonatkoznak."},
        };
        // The help text is read with fromUtf8 because it holds accented letters; the control names
        // are ASCII.
        for (const auto &r : rows)
            QTest::newRow(r[0]) << QString::fromLatin1(r[0]) << QString::fromUtf8(r[1]);
    }

    void hoverShowsHelpAndLeavingEmptiesIt()
    {
        QFETCH(QString, control);
        QFETCH(QString, help);
        QWidget *input = w->control(control);
        // Label 34 carries both the hover help and the required-field error.
        QLabel *helpLabel = label(34);

        // Entering replaces whatever the help label shows, the required-field error included.
        calcui::requiredFieldError(*w);
        QVERIFY(helpLabel->text().startsWith(QStringLiteral("Hiba!")));
        sendEnter(input);
        QCOMPARE(helpLabel->text(), help);
        sendLeave(input);
        QCOMPARE(helpLabel->text(), QString());

        // Leaving empties the help label also while it shows the error.
        sendEnter(input);
        calcui::requiredFieldError(*w);
        sendLeave(input);
        QCOMPARE(helpLabel->text(), QString());
    }

    void hoverChangesNothingElse()
    {
        // The first page's results are seeded so that any hover side effect on them shows.
        fillLabels(w, range(209, 212), QStringLiteral("x"));
        const auto ppBefore = AppState::instance()->pp;
        const auto tfBefore = AppState::instance()->tf;
        // One field and one list of the first page, each entered and then left.
        for (const char *name : {"TextField3", "PopupMenu3"}) {
            QWidget *input = w->control(QString::fromLatin1(name));
            sendEnter(input);
            sendLeave(input);
            // The help goes only to label 34; no tooltip is set.
            QCOMPARE(input->toolTip(), QString());
        }
        for (int k : range(209, 212))
            QCOMPARE(label(k)->text(), QStringLiteral("x"));
        // The remembered lists and texts are exactly as before the hovers.
        QCOMPARE(AppState::instance()->pp, ppBefore);
        QVERIFY(AppState::instance()->tf == tfBefore);
    }

    // ---- input change rule ----------------------------------------------

    void changeEmptiesItsResultsAndRemembers_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("unit");          // first page's unit row; -1 elsewhere
        QTest::addColumn<QString>("emptied");   // result labels the change empties
        QTest::addColumn<bool>("secondStageReset");
        // A row's name gets the unit appended when one is given, so the three first-page passes
        // get distinct names such as "TextField2 unit 1".
        auto row = [](const QString &control, int unit, const char *emptied, bool reset = false) {
            const QString tag = unit < 0 ? control : control + QStringLiteral(" unit %1").arg(unit);
            QTest::newRow(qPrintable(tag)) << control << unit << QString::fromLatin1(emptied) << reset;
        };
        // Film quantity conversion: the unit decides what the width, the
        // film form and the price feed.
        for (int unit : {0, 1, 2}) {
            row(QStringLiteral("PopupMenu1"), unit, "209-212");
            row(QStringLiteral("TextField1"), unit, "209-212");
            // With unit 1 (m²) the width and the film form empty nothing; with kg or m they empty
            // all four first-page results.
            row(QStringLiteral("TextField2"), unit, unit == 1 ? "" : "209-212");
            row(QStringLiteral("PopupMenu2"), unit, unit == 1 ? "" : "209-212");
            row(QStringLiteral("TextField3"), unit, "209-212");
            row(QStringLiteral("PopupMenu3"), unit, "209-212");
            // The price empties only the labels of the unit in use: 210 with m², and 211 and 212
            // with kg or m.
            row(QStringLiteral("TextField4"), unit, unit == 1 ? "210" : "211,212");
        }
        // Every list given and every TextField from firstField to lastField empties the same
        // range.
        auto page = [&](std::initializer_list<const char *> lists, int firstField, int lastField,
                        const char *emptied) {
            for (const char *l : lists)
                row(QString::fromLatin1(l), -1, emptied);
            for (int n = firstField; n <= lastField; ++n)
                row(QStringLiteral("TextField%1").arg(n), -1, emptied);
        };
        page({"PopupMenu4"}, 5, 12, "162-170");
        page({"PopupMenu5"}, 13, 18, "171-173");
        page({"PopupMenu6", "PopupMenu7", "PopupMenu8"}, 19, 29, "174-180");
        // PopupMenu10 to 12 with fields 35 to 41 belong to the film check, 181 to 191, while
        // PopupMenu9 with 30 to 34 belongs to the hood check, 192 to 195.
        page({"PopupMenu10", "PopupMenu11", "PopupMenu12"}, 35, 41, "181-191");
        page({"PopupMenu9"}, 30, 34, "192-195");
        // Bag quantity: first-stage inputs reset the second stage.
        for (const char *l : {"PopupMenu13", "PopupMenu14", "PopupMenu15"})
            row(QString::fromLatin1(l), -1, "196-204", true);
        for (int n = 42; n <= 48; ++n)
            row(QStringLiteral("TextField%1").arg(n), -1, "196-204", true);
        // A second-stage input empties only 199 to 204 and resets nothing.
        for (const char *c : {"TextField49", "TextField50", "PopupMenu16"})
            row(QString::fromLatin1(c), -1, "199-204", false);
        // The display precision empties nothing.
        row(QStringLiteral("PopupMenu17"), -1, "");
    }

    void changeEmptiesItsResultsAndRemembers()
    {
        QFETCH(QString, control);
        QFETCH(int, unit);
        QFETCH(QString, emptied);
        QFETCH(bool, secondStageReset);
        // Bag page fields are TextField42 and up; its lists are PopupMenu13 to 16.
        const bool seventh = numberOf(control) >= 42 && control.startsWith(QLatin1String("TextField"));
        const bool seventhList = control.startsWith(QLatin1String("PopupMenu"))
                                 && numberOf(control) >= 13 && numberOf(control) <= 16;

        if (unit >= 0)
            list("PopupMenu3")->setCurrentIndex(unit);
        if (seventh || seventhList) {
            // Both stages' inputs hold values, as after a first press.
            for (const char *n : {"TextField49", "TextField50"})
                field(n)->setEnabled(true);
            list("PopupMenu16")->setEnabled(true);
            field("TextField49")->setText(QStringLiteral("800"));
            field("TextField50")->setText(QStringLiteral("900"));
            // Price unit row 1, so that a reset which keeps the row can be told from one that
            // moves it to 0.
            list("PopupMenu16")->setCurrentIndex(1);
            // When PopupMenu16 is the control under test it starts at row 0, and the change then
            // moves it to the next row.
            if (control == QLatin1String("PopupMenu16"))
                list("PopupMenu16")->setCurrentIndex(0);
        }
        fillLabels(w, allResultLabels(), QStringLiteral("x"));
        // A stale remembered value that the change must overwrite: "old" for fields and 77 for
        // lists.
        setRemembered(control, control.startsWith(QLatin1String("TextField")) ? QStringLiteral("old")
                                                                             : QStringLiteral("77"));

        changeControl(w, control);

        const QList<int> expected = labelList(emptied);
        // Every result label of every page is checked, so a change that empties another page's
        // labels fails too.
        for (int k : allResultLabels()) {
            QLabel *l = label(k);
            QVERIFY2(l->text() == (expected.contains(k) ? QString() : QStringLiteral("x")),
                     qPrintable(st(k) + QStringLiteral(" reads \"") + l->text() + QLatin1Char('"')));
        }
        // After the change the remembered value equals what the window shows.
        QCOMPARE(remembered(control), shown(w, control));

        if (seventh || seventhList) {
            QLineEdit *width = field("TextField49");
            QLineEdit *price = field("TextField50");
            if (secondStageReset) {
                QCOMPARE(width->text(), QString());
                QCOMPARE(price->text(), QString());
                // Entries 48 and 49 belong to TextField49 and TextField50 by the n − 1 mapping.
                QCOMPARE(AppState::instance()->tf[48], QString());
                QCOMPARE(AppState::instance()->tf[49], QString());
                QVERIFY(!width->isEnabled());
                QVERIFY(!price->isEnabled());
                QVERIFY(!list("PopupMenu16")->isEnabled());
                // The price unit keeps its row.
                QCOMPARE(list("PopupMenu16")->currentIndex(), 1);
                // Entry 15 is PopupMenu16's, still at 1.
                QCOMPARE(AppState::instance()->pp[15], uint8_t(1));
            } else {
                QVERIFY(width->isEnabled());
                QVERIFY(price->isEnabled());
                QVERIFY(list("PopupMenu16")->isEnabled());
                // The field under test has had text appended, so only the other field is compared.
                if (control != QLatin1String("TextField49"))
                    QCOMPARE(width->text(), QStringLiteral("800"));
                if (control != QLatin1String("TextField50"))
                    QCOMPARE(price->text(), QStringLiteral("900"));
            }
        }
    }

    void textIsRememberedExactlyAsTyped()
    {
        // TextField5 belongs to the second page, whose results are 162 to 170.
        QLineEdit *f = field("TextField5");
        // Typed key by key: the first keystroke already empties the results.
        fillLabels(w, range(162, 170), QStringLiteral("x"));
        QTest::keyClick(f, Qt::Key_1);
        for (int k : range(162, 170))
            QCOMPARE(label(k)->text(), QString());
        // Entry 4 is TextField5's, remembered after each single keystroke.
        QCOMPARE(AppState::instance()->tf[4], QStringLiteral("1"));
        fillLabels(w, range(162, 170), QStringLiteral("x"));
        QTest::keyClick(f, Qt::Key_2);
        for (int k : range(162, 170))
            QCOMPARE(label(k)->text(), QString());
        QCOMPARE(AppState::instance()->tf[4], QStringLiteral("12"));
        // Neither trimmed nor converted: the calculation judges the text.
        for (const QString &text : {QStringLiteral("abc"), QStringLiteral("  12,50 "), QString()}) {
            // setText from code is remembered the same way as typing.
            f->setText(text);
            QCOMPARE(AppState::instance()->tf[4], text);
        }
    }

    void changeLeavesColours()
    {
        fillLabels(w, range(192, 195), QStringLiteral("x"));
        // A colour set by hand on a hood check result.
        WinApp::setTextColor(label(193), calcui::kRed);
        // TextField30 is a hood check input, so this empties labels 192 to 195.
        field("TextField30")->setText(QStringLiteral("25"));
        QCOMPARE(label(193)->text(), QString());
        // Emptying a result leaves its colour as it was.
        QCOMPARE(WinApp::textColor(label(193)), calcui::kRed);
    }

    // A first-stage change empties the results, then resets the second
    // stage, then stores its value. The reset's emptying of the width field
    // raises that field's own change handling, which lets the test look at
    // the page in the middle of the change.
    void firstStageChangeOrder_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("thickness") << QStringLiteral("TextField42");
        QTest::newRow("packs per day") << QStringLiteral("TextField48");
        QTest::newRow("film type") << QStringLiteral("PopupMenu13");
        QTest::newRow("packaging style") << QStringLiteral("PopupMenu15");
        QTest::newRow("film kind") << QStringLiteral("PopupMenu14");
    }

    void firstStageChangeOrder()
    {
        QFETCH(QString, control);
        const bool filmKind = control == QLatin1String("PopupMenu14");
        // Texts are given to the second-stage fields so that the reset's emptying of TextField49
        // emits textChanged.
        field("TextField49")->setText(QStringLiteral("800"));
        field("TextField50")->setText(QStringLiteral("900"));
        // Results 196 to 204 and captions 102, 103 and 153 to 155 are seeded with "x".
        fillLabels(w, range(196, 204) + QList<int>{102, 103, 153, 154, 155}, QStringLiteral("x"));
        const QString old = control.startsWith(QLatin1String("TextField")) ? QStringLiteral("old")
                                                                          : QStringLiteral("77");
        setRemembered(control, old);
        // PopupMenu15's entry, index 14, is seeded with 77 to show whether the packaging style had
        // stored its restart when the reset ran.
        AppState::instance()->pp[14] = 77;

        int resets = 0;
        QStringList resultsThen, captionsThen, stylesThen;
        QString rememberedThen, styleRememberedThen;
        int leftThen = -1;
        // A context for the connection: it is broken when the watcher goes out of scope at the end
        // of the test.
        QObject watcher;
        connect(field("TextField49"), &QLineEdit::textChanged, &watcher, [&] {
            ++resets;
            for (int k = 196; k <= 204; ++k)
                resultsThen.append(label(k)->text());
            for (int k : {102, 103, 153, 154, 155})
                captionsThen.append(label(k)->text());
            for (int i = 0; i < list("PopupMenu15")->count(); ++i)
                stylesThen.append(list("PopupMenu15")->itemText(i));
            rememberedThen = remembered(control);
            styleRememberedThen = remembered(QStringLiteral("PopupMenu15"));
            // The left edge of label 199 in content-area coordinates, which shows whether the page
            // was already rearranged.
            leftThen = label(199)->mapTo(w->contentArea(), QPoint(0, 0)).x();
        });

        // The film kind goes straight to row 2, the hood; every other control takes
        // changeControl's step.
        if (filmKind)
            list("PopupMenu14")->setCurrentIndex(2);
        else
            changeControl(w, control);

        // One textChanged on TextField49: the reset empties it once per change.
        QCOMPARE(resets, 1);
        QCOMPARE(resultsThen, QStringList(9, QString()));   // emptied before the reset
        QCOMPARE(rememberedThen, old);                       // stored after it
        QCOMPARE(remembered(control), shown(w, control));
        if (filmKind) {
            // The page is rearranged and the packaging style restarted
            // before the results are emptied and the second stage reset.
            QCOMPARE(captionsThen, (QStringList{"Hegesztő keret szélessége:",
                                                "Géphez adott minimális hulladékfólia képzés (min. 20 mm, "
                                                "félautomata gépen min. 50 mm):",
                                                "Számított zsugor sapka méret:", "Összesen:", ""}));
            // The hood offers a single packaging style.
            QCOMPARE(stylesThen, QStringList{"Zsugor sapka"});
            // 600 is the hood's left edge for label 199, against 742 for the film kinds (see
            // filmKindArrangesPage).
            QCOMPARE(leftThen, 600);
            // The reset seen here is the packaging style's own change handling.
            QCOMPARE(styleRememberedThen, QStringLiteral("77"));
            // Afterwards the packaging style has stored row 0 over the seeded 77.
            QCOMPARE(AppState::instance()->pp[14], uint8_t(0));
        } else {
            // For every other control the captions keep their "x".
            QCOMPARE(captionsThen, QStringList(5, QStringLiteral("x")));
        }
    }

    // ---- the first page's unit list -----------------------------------------

    void unitRelabelsFirstPage_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QStringList>("texts");   // StaticText15, 9, 205, 206, 207, 208
        QTest::newRow("kg (nettó)") << 0
            << QStringList{"Ft/kg", "Fólia szélessége:*", "Hossza:", "Területe:", "Egységára:", "Egységára:"};
        // With m² the width caption loses its star and captions 207 and 208 become empty, in line
        // with the width feeding nothing with m².
        QTest::newRow("m²") << 1
            << QStringList{"Ft/m²", "Fólia szélessége:", "Súlya:", "Egységára:", "", ""};
        QTest::newRow("m") << 2
            << QStringList{"Ft/m", "Fólia szélessége:*", "Súlya:", "Területe:", "Egységára:", "Egységára:"};
    }

    void unitRelabelsFirstPage()
    {
        QFETCH(int, unit);
        QFETCH(QStringList, texts);
        const QList<int> relabelled{15, 9, 205, 206, 207, 208};
        QComboBox *units = list("PopupMenu3");
        // Checks the unit's captions, empty first-page results, and the unit's row remembered at
        // index 2.
        auto check = [&] {
            for (int i = 0; i < relabelled.size(); ++i)
                QCOMPARE(label(relabelled.at(i))->text(), texts.at(i));
            for (int k : range(209, 212))
                QCOMPARE(label(k)->text(), QString());
            QCOMPARE(AppState::instance()->pp[2], uint8_t(unit));
        };

        // Starts on another unit, so that choosing the tested one is a real change.
        units->setCurrentIndex((unit + 1) % 3);
        fillLabels(w, range(209, 212), QStringLiteral("x"));
        units->setCurrentIndex(unit);
        check();

        // Every run writes the texts of the unit then chosen, also the same unit again.
        fillLabels(w, relabelled + range(209, 212), QStringLiteral("?"));
        // Called directly, because choosing the same row again raises no change.
        w->PopupMenuN_Change(3);
        check();
    }

    void unitWithoutRowKeepsTexts()
    {
        const QList<int> relabelled{15, 9, 205, 206, 207, 208};
        fillLabels(w, relabelled + range(209, 212), QStringLiteral("?"));
        list("PopupMenu3")->setCurrentIndex(-1);
        // With no unit no caption is rewritten.
        for (int k : relabelled)
            QCOMPARE(label(k)->text(), QStringLiteral("?"));
        for (int k : range(209, 212))
            QCOMPARE(label(k)->text(), QString());
        // The unit list's entry, index 2, holds 255 for no row.
        QCOMPARE(AppState::instance()->pp[2], uint8_t(255));
        // With no unit the width and the price take the path of kg and m.
        fillLabels(w, range(209, 212), QStringLiteral("x"));
        field("TextField4")->setText(QStringLiteral("10"));
        // The price empties 211 and 212 and leaves 210.
        QCOMPARE(label(210)->text(), QStringLiteral("x"));
        QCOMPARE(label(211)->text(), QString());
        QCOMPARE(label(212)->text(), QString());
        fillLabels(w, range(209, 212), QStringLiteral("x"));
        // The width empties all four results, not none as it does with m².
        field("TextField2")->setText(QStringLiteral("10"));
        for (int k : range(209, 212))
            QCOMPARE(label(k)->text(), QString());
    }

    // ---- the seventh page's film kind list -----------------------------------

    void filmKindArrangesPage_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("styleBefore");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("styles");
        QTest::addColumn<bool>("styleEnabled");
        QTest::addColumn<QStringList>("captions");   // StaticText102, 103, 153, 154, 155
        QTest::addColumn<int>("left");
        // The film captions mark the frame and the waste strip as starred.
        const QStringList film{"Hegesztő keret szélessége:*",
                               "Géphez adott minimális hulladékfólia képzés (min. 20 mm, félautomata gépen min. 50 mm):*",
                               "Vásárolt fóliából számolt felhasználás:",
                               "Egy csomagra eső felhasznált fólia ára:",
                               "Teljes csom. folyamatra eső felhasznált fólia ára:"};
        // The hood captions carry no stars, and the last one is empty.
        const QStringList hood{"Hegesztő keret szélessége:",
                               "Géphez adott minimális hulladékfólia képzés (min. 20 mm, félautomata gépen min. 50 mm):",
                               "Számított zsugor sapka méret:", "Összesen:", ""};
        const QStringList flatRows{"Teljes fóliázás", "Övező fóliázás"};
        // Columns: film kind before, packaging style row before, new film kind, styles then
        // offered, whether the style list is enabled, captions, and the left edge of labels 199 to
        // 203.
        QTest::newRow("flat to hood") << 0 << 0 << 2 << QStringList{"Zsugor sapka"} << false << hood << 600;
        // A half-tube offers only full wrapping, even after band wrapping (row 1) was chosen.
        QTest::newRow("band wrapping to half-tube") << 0 << 1 << 1 << QStringList{"Teljes fóliázás"} << false << film << 742;
        QTest::newRow("flat to half-tube") << 0 << 0 << 1 << QStringList{"Teljes fóliázás"} << false << film << 742;
        QTest::newRow("hood back to flat") << 2 << 0 << 0 << flatRows << true << film << 742;
        QTest::newRow("half-tube back to flat") << 1 << 0 << 0 << flatRows << true << film << 742;
        QTest::newRow("half-tube to hood") << 1 << 0 << 2 << QStringList{"Zsugor sapka"} << false << hood << 600;
        QTest::newRow("hood to half-tube") << 2 << 0 << 1 << QStringList{"Teljes fóliázás"} << false << film << 742;
    }

    void filmKindArrangesPage()
    {
        QFETCH(int, from);
        QFETCH(int, styleBefore);
        QFETCH(int, kind);
        QFETCH(QStringList, styles);
        QFETCH(bool, styleEnabled);
        QFETCH(QStringList, captions);
        QFETCH(int, left);
        QComboBox *kinds = list("PopupMenu14");
        QComboBox *style = list("PopupMenu15");
        const QList<int> captionLabels{102, 103, 153, 154, 155};
        // Left edge of label k in content-area coordinates.
        auto windowLeft = [this](int k) { return label(k)->mapTo(w->contentArea(), QPoint(0, 0)).x(); };
        // Taken before any change, to show that the rearrangement moves labels only sideways.
        const int topBefore = label(199)->mapTo(w->contentArea(), QPoint(0, 0)).y();

        // The starting kind and style are set first; these changes empty results and reset the
        // second stage themselves.
        kinds->setCurrentIndex(from);
        style->setCurrentIndex(styleBefore);
        // As after two presses: results and both stages' inputs filled.
        fillLabels(w, range(196, 204), QStringLiteral("x"));
        field("TextField49")->setEnabled(true);
        field("TextField50")->setEnabled(true);
        list("PopupMenu16")->setEnabled(true);
        field("TextField49")->setText(QStringLiteral("800"));
        field("TextField50")->setText(QStringLiteral("900"));
        list("PopupMenu16")->setCurrentIndex(1);
        // Filled a second time because the setText calls on TextField49 and 50 above empty 199 to
        // 204.
        fillLabels(w, range(196, 204), QStringLiteral("x"));
        // Entries 13 and 14, for PopupMenu14 and 15, are seeded with 77 to show that the change
        // stores its own values.
        AppState::instance()->pp[13] = 77;
        AppState::instance()->pp[14] = 77;

        kinds->setCurrentIndex(kind);

        QStringList rows;
        for (int i = 0; i < style->count(); ++i)
            rows.append(style->itemText(i));
        QCOMPARE(rows, styles);
        // The packaging style restarts at row 0 in every case.
        QCOMPARE(style->currentIndex(), 0);
        QCOMPARE(style->isEnabled(), styleEnabled);
        for (int i = 0; i < captionLabels.size(); ++i)
            QCOMPARE(label(captionLabels.at(i))->text(), captions.at(i));
        for (int k = 199; k <= 203; ++k)
            QCOMPARE(windowLeft(k), left);
        // Label 204 stays at 742 whatever the film kind.
        QCOMPARE(windowLeft(204), 742);
        // The row keeps its height; only left edges move.
        QCOMPARE(label(199)->mapTo(w->contentArea(), QPoint(0, 0)).y(), topBefore);
        for (int k = 196; k <= 204; ++k)
            QCOMPARE(label(k)->text(), QString());
        QCOMPARE(field("TextField49")->text(), QString());
        QCOMPARE(field("TextField50")->text(), QString());
        QVERIFY(!field("TextField49")->isEnabled());
        QVERIFY(!field("TextField50")->isEnabled());
        QVERIFY(!list("PopupMenu16")->isEnabled());
        // The price unit keeps its row while its list is disabled.
        QCOMPARE(list("PopupMenu16")->currentIndex(), 1);
        QCOMPARE(AppState::instance()->pp[13], uint8_t(kind));
        QCOMPARE(AppState::instance()->pp[14], uint8_t(0));
        QCOMPARE(AppState::instance()->pp[15], uint8_t(1));
        QCOMPARE(AppState::instance()->tf[48], QString());
        QCOMPARE(AppState::instance()->tf[49], QString());
    }

    void filmKindRunAgainRestartsPackagingStyle()
    {
        QComboBox *style = list("PopupMenu15");
        // Band wrapping on a new window's flat film; the style list has two rows.
        style->setCurrentIndex(1);
        QCOMPARE(AppState::instance()->pp[14], uint8_t(1));
        fillLabels(w, range(196, 204), QStringLiteral("x"));
        // The same film kind once more rebuilds the packaging styles from nothing.
        w->PopupMenuN_Change(14);
        QCOMPARE(style->count(), 2);
        QCOMPARE(style->currentText(), QStringLiteral("Teljes fóliázás"));
        QVERIFY(style->isEnabled());
        QCOMPARE(AppState::instance()->pp[14], uint8_t(0));
        for (int k = 196; k <= 204; ++k)
            QCOMPARE(label(k)->text(), QString());
    }

    void filmKindWithoutRowEmptiesStyles()
    {
        // The hood first, so the captions and layout are the hood's.
        list("PopupMenu14")->setCurrentIndex(2);
        const QStringList before{label(102)->text(), label(103)->text(), label(153)->text(),
                                 label(154)->text(), label(155)->text()};
        const int leftBefore = label(199)->mapTo(w->contentArea(), QPoint(0, 0)).x();
        fillLabels(w, range(196, 204), QStringLiteral("x"));
        list("PopupMenu14")->setCurrentIndex(-1);
        QComboBox *style = list("PopupMenu15");
        QCOMPARE(style->count(), 0);
        QVERIFY(!style->isEnabled());   // as the hood left it
        const QStringList after{label(102)->text(), label(103)->text(), label(153)->text(),
                                label(154)->text(), label(155)->text()};
        // The captions and position stay the hood's: with no film kind nothing is rearranged.
        QCOMPARE(after, before);
        QCOMPARE(label(199)->mapTo(w->contentArea(), QPoint(0, 0)).x(), leftBefore);
        for (int k = 196; k <= 204; ++k)
            QCOMPARE(label(k)->text(), QString());
        // Both entries hold 255: the kind has no row, and the emptied style list has none either.
        QCOMPARE(AppState::instance()->pp[13], uint8_t(255));
        QCOMPARE(AppState::instance()->pp[14], uint8_t(255));
    }

    // ---- the seventh page's two stages ---------------------------------------

    void seventhPageStages_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("to");
        const char *rows[][3] = {
            {"empty", "press", "first"},
            {"first", "press", "both"},
            {"both", "press", "both"},
            {"empty", "press, required field empty", "empty"},
            {"empty", "TextField43", "empty"},
            {"empty", "TextField49 from code", "empty"},
            {"hood", "press", "hood"},
            {"hood", "TextField43", "empty"},
            {"hood", "PopupMenu14 flat", "empty"},
        };
        // Names such as "empty, press" join the starting state and the event.
        for (const auto &r : rows)
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(r[0], r[1])))
                << QString::fromLatin1(r[0]) << QString::fromLatin1(r[1]) << QString::fromLatin1(r[2]);
        // Every first-stage input sends the page back to empty; a second-stage
        // input only takes the second stage's results away.
        const char *firstStage[] = {"PopupMenu13", "TextField42", "TextField43", "TextField44",
                                    "TextField45", "TextField46", "TextField47", "PopupMenu14",
                                    "PopupMenu15", "TextField48"};
        const char *secondStage[] = {"TextField49", "TextField50", "PopupMenu16"};
        // From both first and both, every first-stage input must lead to empty and every
        // second-stage input to first.
        for (const char *from : {"first", "both"}) {
            for (const char *c : firstStage)
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(from), QLatin1String(c))))
                    << QString::fromLatin1(from) << QString::fromLatin1(c) << QStringLiteral("empty");
            for (const char *c : secondStage)
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(from), QLatin1String(c))))
                    << QString::fromLatin1(from) << QString::fromLatin1(c) << QStringLiteral("first");
        }
    }

    void seventhPageStages()
    {
        QFETCH(QString, from);
        QFETCH(QString, event);
        QFETCH(QString, to);
        // The setup itself must reach the named state before the event is tried.
        QCOMPARE(reachStage(from), from);
        const QString firstResult = label(196)->text();

        if (event == QLatin1String("press")) {
            press();
        } else if (event == QLatin1String("press, required field empty")) {
            // TextField42 is starred, so the press must beep once, show the error and leave the
            // page empty.
            field("TextField42")->setText(QString());
            press();
            QCOMPARE(beeps, 1);
            QVERIFY(label(34)->text().startsWith(QStringLiteral("Hiba!")));
        } else if (event == QLatin1String("TextField49 from code")) {
            // Set from code while the inputs are locked: the value is remembered and kept in the
            // field, and the page stays empty.
            field("TextField49")->setText(QStringLiteral("750"));
            QCOMPARE(AppState::instance()->tf[48], QStringLiteral("750"));
            QCOMPARE(field("TextField49")->text(), QStringLiteral("750"));
        } else if (event == QLatin1String("PopupMenu14 flat")) {
            // From the hood back to flat film, row 0.
            list("PopupMenu14")->setCurrentIndex(0);
        } else {
            changeControl(w, event);
        }

        QCOMPARE(stageState(w), to);
        if (to == QLatin1String("first") && from != QLatin1String("empty"))
            QCOMPARE(label(196)->text(), firstResult);   // the stage marker stays
        if (to == QLatin1String("empty") && from != QLatin1String("empty")) {
            // The width and price must be entered anew for the new data.
            QCOMPARE(field("TextField49")->text(), QString());
            QCOMPARE(field("TextField50")->text(), QString());
            QCOMPARE(AppState::instance()->tf[48], QString());
            QCOMPARE(AppState::instance()->tf[49], QString());
        }
    }

    // The start-up restore sets the lists first, then the fields, from code.
    void restoredSecondStageWaitsForFirstPress()
    {
        w->pagePanel()->setCurrentIndex(6);
        // PopupMenu13 row 3 and PopupMenu14 row 1, the half-tube, with style row 0.
        list("PopupMenu13")->setCurrentIndex(3);
        list("PopupMenu14")->setCurrentIndex(1);
        list("PopupMenu15")->setCurrentIndex(0);
        // The price unit is set while its list is still disabled.
        list("PopupMenu16")->setCurrentIndex(1);
        const char *values[][2] = {{"TextField42", "50"}, {"TextField43", "300"}, {"TextField44", "200"},
                                   {"TextField45", "100"}, {"TextField46", "50"}, {"TextField47", "20"},
                                   {"TextField48", "100"}, {"TextField49", "800"}, {"TextField50", "900"}};
        // The fields come after the lists, so the first-stage list changes cannot wipe TextField49
        // and 50 afterwards.
        for (const auto &v : values)
            field(v[0])->setText(QString::fromLatin1(v[1]));
        // Every value is remembered, TextField49 and 50 included, although those fields are
        // disabled.
        for (const auto &v : values)
            QCOMPARE(AppState::instance()->tf[size_t(numberOf(QString::fromLatin1(v[0])) - 1)], QString::fromLatin1(v[1]));
        QCOMPARE(AppState::instance()->pp[12], uint8_t(3));
        QCOMPARE(AppState::instance()->pp[13], uint8_t(1));
        QCOMPARE(AppState::instance()->pp[14], uint8_t(0));
        QCOMPARE(AppState::instance()->pp[15], uint8_t(1));
        // The inputs hold values, but the page stays empty and locked until a press.
        QCOMPARE(stageState(w), QStringLiteral("empty"));
        QCOMPARE(field("TextField49")->text(), QStringLiteral("800"));

        // The first press opens the second stage and keeps the restored width and price.
        press();
        QCOMPARE(stageState(w), QStringLiteral("first"));
        QCOMPARE(field("TextField49")->text(), QStringLiteral("800"));
        QCOMPARE(field("TextField50")->text(), QStringLiteral("900"));
        // The second press uses them for both stages.
        press();
        QCOMPARE(stageState(w), QStringLiteral("both"));
    }

    // ---- wheel stepping ------------------------------------------------------

    void wheelStepsOneRow_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("start");
        QTest::addColumn<QPoint>("angle");
        QTest::addColumn<int>("expected");
        // Turning the wheel towards the user (Qt's negative y) is the next row.
        QTest::newRow("one notch down") << "PopupMenu17" << 2 << QPoint(0, -120) << 3;
        QTest::newRow("one notch up") << "PopupMenu17" << 2 << QPoint(0, 120) << 1;
        // 360 is three notches, yet the list moves one row.
        QTest::newRow("three notches at once") << "PopupMenu17" << 2 << QPoint(0, -360) << 3;
        // Even 8, less than a notch, moves a row; only the sign decides the direction.
        QTest::newRow("a touchpad's small step") << "PopupMenu17" << 2 << QPoint(0, 8) << 1;
        // Row 6 is PopupMenu17's last, and the wheel does not wrap past it.
        QTest::newRow("down on the last row") << "PopupMenu17" << 6 << QPoint(0, -120) << 6;
        QTest::newRow("up on the first row") << "PopupMenu17" << 0 << QPoint(0, 120) << 0;
        QTest::newRow("sideways") << "PopupMenu17" << 2 << QPoint(120, 0) << 2;
        QTest::newRow("sideways back") << "PopupMenu17" << 2 << QPoint(-120, 0) << 2;
        // With no row chosen, a turn down picks row 0 and a turn up leaves the list at −1.
        QTest::newRow("no row chosen, down") << "PopupMenu17" << -1 << QPoint(0, -120) << 0;
        QTest::newRow("no row chosen, up") << "PopupMenu17" << -1 << QPoint(0, 120) << -1;
        // PopupMenu4's rows run to 9.
        QTest::newRow("density down") << "PopupMenu4" << 5 << QPoint(0, -120) << 6;
        QTest::newRow("density up") << "PopupMenu4" << 5 << QPoint(0, 120) << 4;
        QTest::newRow("density on its last row") << "PopupMenu4" << 9 << QPoint(0, -120) << 9;
        QTest::newRow("density sideways") << "PopupMenu4" << 5 << QPoint(120, 0) << 5;
        QTest::newRow("unit to m²") << "PopupMenu3" << 0 << QPoint(0, -120) << 1;
        QTest::newRow("film kind to hood") << "PopupMenu14" << 1 << QPoint(0, -120) << 2;
    }

    void wheelStepsOneRow()
    {
        QFETCH(QString, control);
        QFETCH(int, start);
        QFETCH(QPoint, angle);
        QFETCH(int, expected);
        QComboBox *c = w->list(control);
        // PopupMenu4 belongs to page 1, PopupMenu3 to page 0 and PopupMenu14 to page 6.
        // PopupMenu17 empties nothing, so it has no page to check.
        int page = -1;
        if (control == QLatin1String("PopupMenu4"))
            page = 1;
        else if (control == QLatin1String("PopupMenu3"))
            page = 0;
        else if (control == QLatin1String("PopupMenu14"))
            page = 6;
        // The start row is set before the seeding, so results emptied by this change do not
        // matter.
        c->setCurrentIndex(start);
        if (page >= 0)
            fillLabels(w, pageResultLabels(page), QStringLiteral("x"));
        // A stale value, so it is clear whether the wheel stored anything.
        setRemembered(control, QStringLiteral("77"));
        // The display pattern is kept, to show that an unmoved PopupMenu17 leaves it alone.
        const QString format = w->kerekito;

        // Consumed: Qt's own wheel handling would step again.
        QVERIFY(sendWheel(c, angle));

        QCOMPARE(c->currentIndex(), expected);
        const bool moved = expected != start;
        // The remembered value changes only when the row moved; an unmoved list keeps the stale
        // 77.
        QCOMPARE(remembered(control), moved ? QString::number(uint8_t(expected)) : QStringLiteral("77"));
        if (page >= 0)
            for (int k : pageResultLabels(page))
                QCOMPARE(label(k)->text(), moved ? QString() : QStringLiteral("x"));
        if (control == QLatin1String("PopupMenu17")) {
            // The decimals after '.' in the pattern equal the new row: row 3 gives three.
            if (moved)
                QCOMPARE(w->kerekito.section(QLatin1Char('.'), 1).size(), expected);
            else
                QCOMPARE(w->kerekito, format);
        }
        if (control == QLatin1String("PopupMenu3") && moved)
            QCOMPARE(label(15)->text(), QStringLiteral("Ft/m²"));
        if (control == QLatin1String("PopupMenu14") && moved)
            QCOMPARE(list("PopupMenu15")->currentText(), QStringLiteral("Zsugor sapka"));
    }

    void wheelOverDisabledListDoesNothing()
    {
        // A local w shadowing the member; it is the same instance that init created.
        WinApp *w = WinApp::instance();
        QComboBox *c = w->list("PopupMenu16");
        // Disabled on a new window until a first press on the seventh page.
        QVERIFY(!c->isEnabled());
        const int before = c->currentIndex();
        setRemembered("PopupMenu16", QStringLiteral("77"));
        // The return value is not checked; only the row and the remembered value are.
        sendWheel(c, QPoint(0, -120));
        QCOMPARE(c->currentIndex(), before);
        QCOMPARE(remembered("PopupMenu16"), QStringLiteral("77"));
    }
};

PRAVENTO_TEST_MAIN(TestInteraction)
#include "tst_interaction.moc"
