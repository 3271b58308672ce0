// Randomized use of the real main window, seeded and repeatable.
//
// Each seed runs in a child process (this binary again, test function
// childSession), so that a crash is caught like any other failure. The
// child applies random user actions to the real window and checks after
// every one of them:
//   - App's tf, pp and ppage mirror the fields, the lists and the page panel;
//   - the seventh page's second-stage inputs are enabled exactly while
//     StaticText196 holds a result;
//   - every non-empty result label on every page holds the text (and colour)
//     that the page's calculation writes for the inputs now on the screen, in
//     the precision of the press that wrote it; and no result label changes
//     to another non-empty text except at a press of "Számolás" on its page;
//   - the number format follows the display-precision list, and the help box,
//     the window's height and the help item's text follow App.phlp.
// The child writes each action to a log before applying it. On a failure the
// parent shrinks the log by deleting actions, replaying each candidate in a
// new child, and prints the seed and the shortest list that still fails in
// the same way.
//
// Environment: PRAVENTO_RANDOM_SEED=<n> runs that seed alone;
// PRAVENTO_RANDOM_ACTIONS=<n> sets the actions per seed (default 5000);
// PRAVENTO_RANDOM_REPLAY=<file> replays a saved action log.
#include "testmain.h"

#include "widgets/Alert.h"
#include "widgets/MenuBar1.h"
#include "mainwindow/layout/WinApp.h"

#include <QAction>
#include <QComboBox>
#include <QEnterEvent>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <QDir>
#include <QWheelEvent>

#include <array>
#include <random>

namespace {

// ---- actions ---------------------------------------------------------------

enum class Op {
    SetText,     // a field's text set whole (paste, or a program)
    Type,        // keystrokes into a field
    Key,         // an editing key in a field
    ChooseRow,   // a row picked in a list
    Wheel,       // one wheel event over a list
    PageButton,  // BevelButton1..7
    PageItem,    // the "Számoló" menu's page commands
    Calculate,   // "Számolás"
    Return,      // Return in a field: the window's default button
    HelpToggle,  // the "Nézet" menu's help item
    Precision,   // a row of the display-precision list
    Hover,       // the mouse entering or leaving an input
    EditItem,    // an item of the "Szerkesztés" menu on a focused field
    Move,        // the window moved
};
// The names are in the order of Op and are indexed by int(op). encode and decode depend on that
// order, so a new Op needs its name at the same position.
const char *const kOpNames[] = {"settext", "type",      "key",   "row",      "wheel",
                                "pagebutton", "pageitem", "calculate", "return", "help",
                                "precision", "hover",    "edititem", "move"};
constexpr int kOpCount = int(std::size(kOpNames));

// What a and b mean depends on op. For Key and EditItem, a is the table index. For ChooseRow and
// Precision, a is the row. For Wheel, a and b are the vertical and horizontal deltas. For Hover, a
// says leave and b says list. For Move, a and b are x and y. text is used only by SetText and
// Type.
struct Action {
    Op op = Op::Calculate;
    int target = 0;   // field, list, button or item number
    int a = 0;
    int b = 0;
    QString text;
};

// PageItem uses target as an index into this table. kEditItems and kKeyNames are indexed by a, and
// kKeyNames must match the keys[] table in apply position by position.
const char *const kPageItems[] = {"EgyItem", "KettoItem", "HaromItem", "NegyItem",
                                  "OtItem",  "HatItem",   "HetItem"};
const char *const kEditItems[] = {"EditCut", "EditCopy", "EditPaste", "EditClear", "EditSelectAll"};
const char *const kKeyNames[] = {"Backspace", "Delete", "Ctrl+A", "Ctrl+Z", "Ctrl+Shift+Z",
                                 "Home", "End", "Left"};

QByteArray encode(const Action &x)
{
    // The line has five space-separated fields: the op name, target, a, b, and "=" followed by the
    // text as percent-encoded UTF-8. The encoding keeps spaces and line breaks out of the line.
    // SetText into field 3 with "1 000" gives "settext 3 0 0 =1%20000".
    return QByteArray(kOpNames[int(x.op)]) + ' ' + QByteArray::number(x.target) + ' '
         + QByteArray::number(x.a) + ' ' + QByteArray::number(x.b) + " ="
         + x.text.toUtf8().toPercentEncoding();
}

bool decode(const QByteArray &line, Action *x)
{
    const QList<QByteArray> parts = line.trimmed().split(' ');
    // trimmed() drops the line break. A line without exactly five fields or without the "=" is
    // rejected, and readActions skips it. An empty text is a bare "=".
    if (parts.size() != 5 || !parts[4].startsWith('='))
        return false;
    int op = -1;
    for (int i = 0; i < kOpCount; ++i)
        if (parts[0] == kOpNames[i])
            op = i;
    // An unknown op name rejects the line. A number field that does not parse gives 0 through
    // toInt.
    if (op < 0)
        return false;
    x->op = Op(op);
    x->target = parts[1].toInt();
    x->a = parts[2].toInt();
    x->b = parts[3].toInt();
    x->text = QString::fromUtf8(QByteArray::fromPercentEncoding(parts[4].mid(1)));
    return true;
}

// A text as C++ would spell it, so that blanks, controls and invisible
// letters show.
QString shown(const QString &t)
{
    // A text longer than 60 characters is cut to its first 40, followed by the full length. A
    // 100-character text shows 40 characters and "…(100 chars)".
    const QString cut = t.size() > 60 ? t.left(40) : t;
    QString s;
    for (QChar c : cut) {
        if (c == QLatin1Char('\n'))
            s += QLatin1String("\\n");
        else if (c == QLatin1Char('\r'))
            s += QLatin1String("\\r");
        else if (c == QLatin1Char('\t'))
            s += QLatin1String("\\t");
        else if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            s += QLatin1Char('\\') + c;
        else if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format
                 || c.category() == QChar::Separator_Space && c != QLatin1Char(' '))
            s += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            s += c;
    }
    if (cut.size() < t.size())
        s += QStringLiteral("…(%1 chars)").arg(t.size());
    return QLatin1Char('"') + s + QLatin1Char('"');
}

QString describe(const Action &x)
{
    switch (x.op) {
    case Op::SetText: return QStringLiteral("TextField%1 set to %2").arg(x.target).arg(shown(x.text));
    case Op::Type: return QStringLiteral("type %1 into TextField%2").arg(shown(x.text)).arg(x.target);
    case Op::Key: return QStringLiteral("key %1 in TextField%2").arg(QLatin1String(kKeyNames[x.a])).arg(x.target);
    case Op::ChooseRow: return QStringLiteral("PopupMenu%1 row %2").arg(x.target).arg(x.a);
    // Wheel deltas are printed as (horizontal, vertical), that is b before a.
    case Op::Wheel: return QStringLiteral("wheel (%1, %2) over PopupMenu%3").arg(x.b).arg(x.a).arg(x.target);
    case Op::PageButton: return QStringLiteral("BevelButton%1 click").arg(x.target);
    case Op::PageItem: return QStringLiteral("menu %1").arg(QLatin1String(kPageItems[x.target]));
    case Op::Calculate: return QStringLiteral("\"Számolás\" (PushButton1 click)");
    case Op::Return: return QStringLiteral("Return in TextField%1").arg(x.target);
    case Op::HelpToggle: return QStringLiteral("menu ShowHideHelpItem");
    case Op::Precision: return QStringLiteral("PopupMenu17 row %1 (precision)").arg(x.a);
    case Op::Hover:
        return QStringLiteral("mouse %1 %2").arg(x.a ? QStringLiteral("leaves") : QStringLiteral("enters"))
            .arg(x.b ? QStringLiteral("PopupMenu%1").arg(x.target) : QStringLiteral("TextField%1").arg(x.target));
    case Op::EditItem: return QStringLiteral("menu %1 in TextField%2").arg(QLatin1String(kEditItems[x.a])).arg(x.target);
    case Op::Move: return QStringLiteral("window moved to %1, %2").arg(x.a).arg(x.b);
    }
    return QString();
}

// ---- texts a user might type or paste ------------------------------------

QString randomText(std::mt19937_64 &rng)
{
    auto pick = [&](int n) { return int(rng() % uint64_t(n)); };
    // Of 100 values, 0–39 give a plausible number (0–19 with a smaller whole part), 40–47 zeros
    // and blanks, 48–67 edge-case spellings, 68–79 non-ASCII and markup texts, 80–82 huge texts,
    // and 83–99 a random double.
    const int r = pick(100);
    if (r < 40) {   // a plausible number
        const int whole = 1 + pick(r < 20 ? 200 : 5000);
        switch (pick(4)) {
        case 0: return QString::number(whole);
        case 1: return QStringLiteral("%1.%2").arg(whole).arg(pick(1000));
        case 2: return QStringLiteral("%1,%2").arg(whole).arg(pick(100));
        // The fraction is zero-padded to three digits: 2 and 7 give "2.007".
        default: return QStringLiteral("%1.%2").arg(pick(3)).arg(1 + pick(999), 3, 10, QLatin1Char('0'));
        }
    }
    if (r < 48) {
        static const char *const zeros[] = {"", "", "0", "0.0", "-0", "0,00", "0e5", " ", "-0.0e-3"};
        return QString::fromLatin1(zeros[pick(int(std::size(zeros)))]);
    }
    if (r < 68) {
        static const char *const special[] = {
            "1e308", "-1e308", "1e309", "-1e309", "nan", "NaN", "inf", "-inf", "infinity", "-0",
            "23,5", "1e-320", "4.9e-324", "2.2250738585072014e-308", "1.7976931348623157e308",
            "99999999999999999999999", "-99999999999999999999", "0x1A", "1.2.3", "1,2,3", "--5",
            "+5", "+-5", ".5", "5.", ",5", " 12 ", "\t7", "12abc", "abc", "e5", "1e", "1e+",
            "1e-", "-", ".", ",", "1 000", "1,000.50", "1.000,50", "1e400", "-1e-400",
            "123456789012345678901234567890", "0.000000001", "2.675", "0.005", "-0.004",
            "1e15", "123456789012.345", "7e22"};
        return QString::fromLatin1(special[pick(int(std::size(special)))]);
    }
    if (r < 80) {
        static const char *const other[] = {
            "µm", "m²", "g/cm³", "árvíztűrő tükörfúrógép", "ÁRVÍZTŰRŐ", "１２３", "١٢٣",
            "12µ", "²³", "📦 10", "10 📦", "עברית 5", "e\u0301", "\u200b12", "12\u00a0000",
            "−5", "5\n6", "line\r\nbreak", "\n", "tab\there", "quote\"'", "back\\slash",
            "%s%n%d", "<b>bold</b>", "&amp;"};
        QString t = QString::fromUtf8(other[pick(int(std::size(other)))]);
        // One text in twenty gets a NUL character appended.
        if (pick(20) == 0)
            t += QChar(0);
        return t;
    }
    if (r < 83) {   // huge: beyond what a field takes
        // The length is 1000 to 8999 characters, or up to 60999 when r is 82.
        const int n = 1000 + pick(r == 82 ? 60000 : 8000);
        QString t;
        t.reserve(n);
        const QString alphabet = QStringLiteral("0123456789.,e-+ aőµ²");
        for (int i = 0; i < n; ++i)
            t += alphabet.at(pick(alphabet.size()));
        return t;
    }
    // Anything in double's range, as text.
    const double v = std::ldexp(double(rng() % 1000000) / 1000.0, pick(80) - 40);
    return QString::number(pick(5) == 0 ? -v : v, 'g', 1 + pick(17));
}

bool typable(const QString &t)
{
    // Only texts of at most 60 characters with no control, surrogate, format or non-spacing mark
    // characters are typed key by key; any other text goes in with SetText.
    if (t.size() > 60)
        return false;
    for (QChar c : t)
        if (c.category() == QChar::Other_Control || c.isSurrogate() || c.category() == QChar::Other_Format
            || c.category() == QChar::Mark_NonSpacing)
            return false;
    return true;
}

// Keystrokes for a text: QTest's own takes Latin-1 letters only, so other
// letters go as key events that carry their text, as an input method sends them.
void typeText(QWidget *w, const QString &text)
{
    for (QChar c : text) {
        // Printable ASCII goes through QTest::keyClick. Every other character is sent as a press
        // and release of Qt::Key_unknown carrying that character as its text.
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f) {
            QTest::keyClick(w, char(c.unicode()));
        } else {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &press);
            QApplication::sendEvent(w, &release);
        }
    }
}

// ---- the window ------------------------------------------------------------

// Result labels by page number.
const std::pair<int, int> kResultRange[7] = {{209, 212}, {162, 170}, {171, 173}, {174, 180},
                                             {181, 191}, {192, 195}, {196, 204}};

QString pattern(int decimals)
{
    // pattern(2) gives "-###,###,###,###.00", and 0 gives no decimal point at all. check compares
    // this with the list row, so a row's index stands for its number of decimals.
    return QStringLiteral("-###,###,###,###")
         + (decimals > 0 ? QStringLiteral(".") + QString(decimals, QLatin1Char('0')) : QString());
}

// probe paints this colour on the result labels before rerunning a calculation. A label still in
// this colour afterwards was not recoloured, so its colour is not compared.
const QColor kSentinel(1, 2, 3);

// Session drives one real main window from default settings. next draws actions, apply performs
// them, and check verifies every invariant. Presses of the calculate button are watched through
// its signals, which keeps a record of the results each successful press wrote.
class Session
{
public:
    Session()
    {
        // With the settings file removed, every session starts from the same defaults, which is
        // what makes a seed repeatable.
        QFile::remove(App::settingsPath());
        app->AppOpen();
        w = WinApp::instance();
        w->show();
        QApplication::setActiveWindow(w);
        // Each beep is counted. A press whose calculation beeped is treated as refused and writes
        // no new expectation.
        setBeepHook([this] { ++beeps; });
        QPushButton *calc = w->button(QStringLiteral("PushButton1"));
        // Connected after the window's own handler: "clicked" reaches this
        // once the calculation has run.
        QObject::connect(calc, &QPushButton::pressed, [this] {
            // pressed comes before clicked, so the beep count and page recorded here are those
            // from before the calculation ran.
            beepsAtPress = beeps;
            pageAtPress = w->pagePanel()->currentIndex();
        });
        QObject::connect(calc, &QPushButton::clicked, [this] { afterPress(); });
        // Each page's labels are kept in the order of kResultRange, and probe matches saved values
        // to labels by that position.
        for (int p = 0; p < 7; ++p)
            for (int n = kResultRange[p].first; n <= kResultRange[p].second; ++n)
                labels[p].append(w->label(QStringLiteral("StaticText%1").arg(n)));
    }
    ~Session() { setBeepHook(nullptr); }

    // Successful presses, refused presses and probe reruns are counted, and all three are reported
    // on the child's PASS line.
    int presses = 0, refused = 0, probes = 0;

    Action next(std::mt19937_64 &rng)
    {
        // Queued actions go out first, so a page fill arrives as separate actions that are each
        // logged and can be replayed or dropped one at a time.
        if (!pending.isEmpty())
            return pending.takeFirst();
        auto pick = [&](int n) { return int(rng() % uint64_t(n)); };
        const int page = w->pagePanel()->currentIndex();
        QList<int> fields, lists, allFields;
        for (int n = 1; n <= 50; ++n) {
            QLineEdit *f = field(n);
            if (!f->isEnabled())
                continue;
            allFields << n;
            if (pageOf(f) == page)
                fields << n;
        }
        for (int n = 1; n <= 16; ++n)
            if (pageOf(list(n)) == page)
                lists << n;
        // The display-precision list, number 17, is always a candidate, whatever page is shown.
        lists << 17;
        // In one case out of ten, or when the shown page has no enabled field, any enabled field
        // on any page is picked.
        auto aField = [&] { return fields.isEmpty() || pick(10) == 0 ? allFields.at(pick(allFields.size()))
                                                                     : fields.at(pick(fields.size())); };
        auto aList = [&] { return lists.at(pick(lists.size())); };

        Action x;
        // Out of 1000: 0–79 fill the page, 80–319 text, 320–359 keys, 360–469 rows, 470–569 wheel,
        // 570–609 page buttons, 610–649 page items, 650–789 calculate, 790–814 Return, 815–839
        // help, 840–899 precision, 900–949 hover, 950–984 edit items, and 985–999 moving the
        // window.
        const int r = pick(1000);
        if (r < 80) {
            // A user filling in the whole page, as one action each.
            for (int n : fields) {
                Action f;
                f.op = Op::SetText;
                f.target = n;
                f.text = QString::number(1 + pick(900));
                pending << f;
            }
            if (!pending.isEmpty())
                return pending.takeFirst();
            x.op = Op::Calculate;
        } else if (r < 320) {
            x.target = aField();
            x.text = randomText(rng);
            x.op = typable(x.text) && pick(2) ? Op::Type : Op::SetText;
        } else if (r < 360) {
            x.op = Op::Key;
            x.target = aField();
            x.a = pick(int(std::size(kKeyNames)));
        } else if (r < 470) {
            x.op = Op::ChooseRow;
            x.target = aList();
            QComboBox *c = list(x.target);
            // A disabled or empty list draws a whole new action. That uses up more random numbers
            // but stays deterministic for the seed.
            if (!c->isEnabled() || c->count() == 0)
                return next(rng);
            x.a = pick(c->count());
        } else if (r < 570) {
            x.op = Op::Wheel;
            // One wheel in twelve goes over any of lists 1 to 17, including lists on hidden pages.
            x.target = pick(12) == 0 ? 1 + pick(17) : aList();
            static const int deltas[] = {120, -120, 120, -120, 3, -3, 0, 360, -240};
            x.a = deltas[pick(int(std::size(deltas)))];
            // One wheel in eight also carries a horizontal delta of 120.
            x.b = pick(8) == 0 ? 120 : 0;
        } else if (r < 610) {
            x.op = Op::PageButton;
            x.target = 1 + pick(7);
        } else if (r < 650) {
            x.op = Op::PageItem;
            x.target = pick(7);
        } else if (r < 790) {
            x.op = Op::Calculate;
        } else if (r < 815) {
            x.op = Op::Return;
            x.target = aField();
        } else if (r < 840) {
            x.op = Op::HelpToggle;
        } else if (r < 900) {
            x.op = Op::Precision;
            x.a = pick(7);
        } else if (r < 950) {
            x.op = Op::Hover;
            x.b = pick(2);
            x.target = x.b ? aList() : aField();
            x.a = pick(2);
        } else if (r < 985) {
            x.op = Op::EditItem;
            x.target = aField();
            x.a = pick(int(std::size(kEditItems)));
        } else {
            x.op = Op::Move;
            // Positions run from -400 to 1999 and from -300 to 1499, so the window may be placed
            // partly off screen.
            x.a = pick(2400) - 400;
            x.b = pick(1800) - 300;
        }
        return x;
    }

    void apply(const Action &x)
    {
        switch (x.op) {
        case Op::SetText:
            // SetText also writes into disabled fields, as a program could. The keyboard actions
            // below skip any field a user could not reach.
            field(x.target)->setText(x.text);
            break;
        case Op::Type:
            // A user types only into a field that takes input.
            if (field(x.target)->isEnabled())
                typeText(field(x.target), x.text);
            break;
        case Op::Key: {
            QLineEdit *f = field(x.target);
            if (!f->isEnabled())
                break;
            // The keys are in the order of kKeyNames, since a indexes both tables.
            static const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
                {Qt::Key_Backspace, Qt::NoModifier}, {Qt::Key_Delete, Qt::NoModifier},
                {Qt::Key_A, Qt::ControlModifier},    {Qt::Key_Z, Qt::ControlModifier},
                {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier},
                {Qt::Key_Home, Qt::NoModifier},      {Qt::Key_End, Qt::NoModifier},
                {Qt::Key_Left, Qt::NoModifier}};
            QTest::keyClick(f, keys[x.a].first, keys[x.a].second);
            break;
        }
        case Op::ChooseRow:
            // A replayed or shortened log may name a row the list no longer has, so the row is
            // checked against the count.
            if (list(x.target)->isEnabled() && x.a < list(x.target)->count())
                list(x.target)->setCurrentIndex(x.a);
            break;
        case Op::Wheel: {
            QComboBox *c = list(x.target);
            const QPointF at(c->width() / 2.0, c->height() / 2.0);
            // The angle delta is (b, a), horizontal then vertical, with no pixel delta.
            QWheelEvent e(at, c->mapToGlobal(at), QPoint(), QPoint(x.b, x.a), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(c, &e);
            break;
        }
        case Op::PageButton:
            w->button(QStringLiteral("BevelButton%1").arg(x.target))->click();
            break;
        case Op::PageItem:
            MenuBar1::instance()->item(QLatin1String(kPageItems[x.target]))->trigger();
            break;
        case Op::Calculate:
            w->button(QStringLiteral("PushButton1"))->click();
            break;
        case Op::Return:
            if (field(x.target)->isEnabled()) {
                field(x.target)->setFocus();
                QTest::keyClick(field(x.target), Qt::Key_Return);
            }
            break;
        case Op::HelpToggle:
            MenuBar1::instance()->item(QStringLiteral("ShowHideHelpItem"))->trigger();
            break;
        case Op::Precision:
            list(17)->setCurrentIndex(x.a);
            break;
        case Op::Hover: {
            QWidget *c = x.b ? static_cast<QWidget *>(list(x.target)) : field(x.target);
            if (x.a == 0) {
                const QPointF at(2, 2);
                QEnterEvent e(at, at, c->mapToGlobal(at));
                QApplication::sendEvent(c, &e);
            } else {
                QEvent e(QEvent::Leave);
                QApplication::sendEvent(c, &e);
            }
            break;
        }
        case Op::EditItem:
            if (field(x.target)->isEnabled()) {
                field(x.target)->setFocus();
                MenuBar1::instance()->item(QLatin1String(kEditItems[x.a]))->trigger();
            }
            break;
        case Op::Move:
            w->move(x.a, x.b);
            break;
        }
        // Processing events lets queued reactions to the action settle before check reads the
        // window.
        QCoreApplication::processEvents();
    }

    // Empty when everything holds; otherwise what does not, and its kind.
    QString check(QString *kind)
    {
        // Checks run in a fixed order and the first one that fails is returned. Its kind is what
        // shrink later matches.
        App *a = App::instance();
        // App::tf is zero-based, so TextField n corresponds to tf[n-1].
        for (int n = 1; n <= 50; ++n)
            if (a->tf[n - 1] != field(n)->text()) {
                *kind = QStringLiteral("mirror-tf");
                return QStringLiteral("App.tf[%1] holds %2 but TextField%3 shows %4")
                    .arg(n - 1).arg(shown(a->tf[n - 1])).arg(n).arg(shown(field(n)->text()));
            }
        for (int n = 1; n <= 17; ++n)
            if (a->pp[n - 1] != uint8_t(list(n)->currentIndex())) {
                *kind = QStringLiteral("mirror-pp");
                return QStringLiteral("App.pp[%1] holds %2 but PopupMenu%3 shows row %4")
                    .arg(n - 1).arg(a->pp[n - 1]).arg(n).arg(list(n)->currentIndex());
            }
        if (a->ppage != w->pagePanel()->currentIndex()) {
            *kind = QStringLiteral("mirror-page");
            return QStringLiteral("App.ppage holds %1 but page %2 is shown").arg(a->ppage).arg(w->pagePanel()->currentIndex());
        }
        if (a->pwt != w->Top() || a->pwl != w->Left()) {
            *kind = QStringLiteral("mirror-position");
            return QStringLiteral("App holds top %1, left %2 but the window stands at %3, %4")
                .arg(a->pwt).arg(a->pwl).arg(w->Top()).arg(w->Left());
        }

        // The stage marker is a non-empty StaticText196; field 49, field 50 and list 16 must be
        // enabled exactly while it is set.
        const bool marker = !label(196)->text().isEmpty();
        for (QWidget *c : {static_cast<QWidget *>(field(49)), static_cast<QWidget *>(field(50)),
                           static_cast<QWidget *>(list(16))})
            if (c->isEnabled() != marker) {
                *kind = QStringLiteral("stage");
                return QStringLiteral("%1 is %2 while StaticText196 holds %3")
                    .arg(c->objectName(), c->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled"),
                         shown(label(196)->text()));
            }

        const int row = list(17)->currentIndex();
        // A row outside 0 to 6, such as -1, skips the format check.
        if (row >= 0 && row <= 6 && w->kerekito != pattern(row)) {
            *kind = QStringLiteral("precision");
            return QStringLiteral("kerekito is %1 while PopupMenu17 shows row %2").arg(w->kerekito).arg(row);
        }

        const bool shownBox = w->control(QStringLiteral("GroupBox1"))->isVisible();
        const QString itemText = MenuBar1::instance()->item(QStringLiteral("ShowHideHelpItem"))->text();
        // The content must be 780 px high with the help shown and 707 px with it hidden.
        if (shownBox != a->phlp || w->contentHeight() != (a->phlp ? 780 : 707)
            || itemText != (a->phlp ? QStringLiteral("Súgó elrejtése") : QStringLiteral("Súgó megjelenítése"))) {
            *kind = QStringLiteral("help");
            return QStringLiteral("App.phlp is %1, the help box is %2, the content %3 px high, the item reads \"%4\"")
                .arg(a->phlp).arg(shownBox ? "shown" : "hidden").arg(w->contentHeight()).arg(itemText);
        }

        for (int p = 0; p < 7; ++p) {
            bool any = false;
            for (QLabel *l : labels[p]) {
                if (l->text().isEmpty())
                    continue;
                any = true;
                // A result on a page without any successful press means some other action wrote
                // it.
                if (!pressed[p]) {
                    *kind = QStringLiteral("result-unasked");
                    return QStringLiteral("%1 holds %2 although no press on page %3 succeeded")
                        .arg(l->objectName(), shown(l->text())).arg(p);
                }
                // Outside a successful press, a result must still be exactly what that press left.
                if (l->text() != expected.value(l)) {
                    *kind = QStringLiteral("result-changed");
                    return QStringLiteral("%1 holds %2, but the last press on page %3 wrote %4")
                        .arg(l->objectName(), shown(l->text())).arg(p).arg(shown(expected.value(l)));
                }
            }
            // Each page showing a result gets probed once, after all of its labels have passed.
            if (any) {
                const QString e = probe(p, kind);
                if (!e.isEmpty())
                    return e;
            }
        }
        return QString();
    }

private:
    // Initialised at construction, before the constructor body uses it.
    App *app = App::instance();
    WinApp *w = nullptr;
    int beeps = 0, beepsAtPress = 0, pageAtPress = -1;
    QList<Action> pending;
    std::array<QList<QLabel *>, 7> labels;
    // Set for a page once a press on it has calculated without a beep.
    std::array<bool, 7> pressed{};
    // The number format in effect at each page's last successful press, which probe puts back for
    // its rerun.
    std::array<QString, 7> precisionOf;
    // For each result label, the text it held right after the last successful press on its page.
    QHash<const QLabel *, QString> expected;

    QLineEdit *field(int n) const { return w->field(QStringLiteral("TextField%1").arg(n)); }
    QComboBox *list(int n) const { return w->list(QStringLiteral("PopupMenu%1").arg(n)); }
    QLabel *label(int n) const { return w->label(QStringLiteral("StaticText%1").arg(n)); }

    int pageOf(const QWidget *c) const
    {
        // Walks up the parents to the ancestor whose parent is the page panel and returns that
        // ancestor's index, or -1 when the widget lies outside every page.
        for (const QWidget *p = c; p; p = p->parentWidget())
            if (p->parentWidget() == w->pagePanel())
                return w->pagePanel()->indexOf(const_cast<QWidget *>(p));
        return -1;
    }

    void afterPress()
    {
        const int p = pageAtPress;
        // A press whose page is outside 0 to 6 is ignored; pageAtPress starts at -1.
        if (p < 0 || p > 6)
            return;
        // A beep during the calculation marks a refusal. The page's earlier expectations then stay
        // as they were.
        if (beeps != beepsAtPress) {
            ++refused;
            return;
        }
        ++presses;
        pressed[p] = true;
        precisionOf[p] = w->kerekito;
        for (QLabel *l : labels[p])
            expected.insert(l, l->text());
    }

    void runCalculation(int p)
    {
        switch (p) {
        case 0: w->Cal0(); break;
        case 1: w->Cal1(); break;
        case 2: w->Cal2(); break;
        case 3: w->Cal3(); break;
        case 4: w->Cal4(); break;
        case 5: w->Cal5(); break;
        default: {
            // On the last page, rows 0 and 1 of list 14 select Cal6a, and every other row selects
            // Cal6b.
            const int kind = list(14)->currentIndex();
            kind == 0 || kind == 1 ? w->Cal6a() : w->Cal6b();
        }
        }
    }

    // Runs the page's calculation again on the inputs now on the screen, in
    // the precision of the press that wrote the results, and compares; then
    // puts back everything that the run touched. The stage marker
    // StaticText196 stays, since it tells Cal6a which stages to run.
    QString probe(int p, QString *kind)
    {
        ++probes;
        // Texts and colours are saved in label order, so saved[i] belongs to labels[p][i].
        struct Saved { QString text; QColor colour; };
        QList<Saved> saved;
        for (QLabel *l : labels[p])
            saved.append({l->text(), WinApp::textColor(l)});
        // StaticText34, the enabled states of field 49, field 50 and list 16, and the format are
        // all put back after the rerun.
        const QString help = label(34)->text();
        const bool e49 = field(49)->isEnabled(), e50 = field(50)->isEnabled(), e16 = list(16)->isEnabled();
        const QString format = w->kerekito;
        // beeps is restored at the end, so a beep from the probe cannot make the next real press
        // look refused.
        const int beepsBefore = beeps;

        // Every result label except the stage marker is cleared and painted with the sentinel, so
        // the rerun's own output can be told apart.
        for (QLabel *l : labels[p]) {
            if (l != label(196))
                l->setText(QString());
            WinApp::setTextColor(l, kSentinel);
        }
        w->kerekito = precisionOf[p];
        runCalculation(p);

        QString error;
        if (beeps != beepsBefore) {
            *kind = QStringLiteral("result-refused");
            error = QStringLiteral("page %1 shows results, but its calculation now refuses the inputs on the screen").arg(p);
        }
        // Only labels that held a text before are compared, and the loop stops at the first
        // mismatch.
        for (int i = 0; error.isEmpty() && i < labels[p].size(); ++i) {
            QLabel *l = labels[p].at(i);
            if (saved[i].text.isEmpty())
                continue;
            if (l->text() != saved[i].text) {
                *kind = QStringLiteral("result-stale");
                error = QStringLiteral("%1 shows %2, but a calculation on the inputs now on the screen "
                                       "(format %3) writes %4")
                            .arg(l->objectName(), shown(saved[i].text), precisionOf[p], shown(l->text()));
            } else if (WinApp::textColor(l) != kSentinel && WinApp::textColor(l) != saved[i].colour) {
                *kind = QStringLiteral("result-colour");
                error = QStringLiteral("%1 is coloured %2, but a calculation on the inputs now on the screen colours it %3")
                            .arg(l->objectName(), saved[i].colour.name(), WinApp::textColor(l).name());
            }
        }

        // Every label gets back its saved text and colour, whatever the comparison found.
        for (int i = 0; i < labels[p].size(); ++i) {
            labels[p].at(i)->setText(saved[i].text);
            WinApp::setTextColor(labels[p].at(i), saved[i].colour);
        }
        label(34)->setText(help);
        field(49)->setEnabled(e49);
        field(50)->setEnabled(e50);
        list(16)->setEnabled(e16);
        w->kerekito = format;
        beeps = beepsBefore;
        return error;
    }
};

// passed is also set for a skipped child, and index stays -1 when there is no failing action.
struct ChildResult {
    bool passed = false;
    bool crashed = false;
    bool skipped = false;
    int index = -1;          // the failing action
    QString kind;            // the failing check, "crash" or "exit"
    QString message;
    QString output;
    QList<Action> executed;  // the actions the child applied, the failing one last
};

QList<Action> readActions(const QString &path)
{
    QList<Action> out;
    QFile f(path);
    // A missing log gives an empty list. Lines that fail to decode are skipped, so a cut-off last
    // line does no harm.
    if (!f.open(QIODevice::ReadOnly))
        return out;
    while (!f.atEnd()) {
        Action x;
        if (decode(f.readLine(), &x))
            out << x;
    }
    return out;
}

void writeActions(const QString &path, const QList<Action> &actions)
{
    QFile f(path);
    // A candidate file that cannot be written stops the whole program through qFatal.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    for (const Action &x : actions)
        f.write(encode(x) + '\n');
}

// The controls that the session drives, by name; empty when all are there.
QString missingControls()
{
    WinApp *w = WinApp::instance();
    QStringList missing;
    for (int n = 1; n <= 50; ++n)
        if (!qobject_cast<QLineEdit *>(w->findControl(QStringLiteral("TextField%1").arg(n))))
            missing << QStringLiteral("TextField%1").arg(n);
    for (int n = 1; n <= 17; ++n)
        if (!qobject_cast<QComboBox *>(w->findControl(QStringLiteral("PopupMenu%1").arg(n))))
            missing << QStringLiteral("PopupMenu%1").arg(n);
    for (const auto &range : kResultRange)
        for (int n = range.first; n <= range.second; ++n)
            if (!qobject_cast<QLabel *>(w->findControl(QStringLiteral("StaticText%1").arg(n))))
                missing << QStringLiteral("StaticText%1").arg(n);
    for (const char *name : {"StaticText34", "GroupBox1", "PushButton1"})
        if (!w->findControl(QLatin1String(name)))
            missing << QLatin1String(name);
    for (int k = 1; k <= 7; ++k)
        if (!qobject_cast<QPushButton *>(w->findControl(QStringLiteral("BevelButton%1").arg(k))))
            missing << QStringLiteral("BevelButton%1").arg(k);
    return missing.join(QLatin1String(", "));
}

int envInt(const char *name, int fallback)
{
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(name, &ok);
    // The fallback is used when the variable is unset or not an integer.
    return ok ? v : fallback;
}

} // namespace

class TestRobustRandom : public QObject
{
    Q_OBJECT

    QTemporaryDir tmp;
    // The run number names each child's log, result file and config folder, so no child reads
    // another's files.
    int childRuns = 0;

    // Runs one session in a child process: "generate" with a seed and a
    // count, or "replay" of an action file.
    ChildResult runChild(const QString &mode, quint64 seed, int count, const QString &replayFile)
    {
        ++childRuns;
        const QString log = tmp.filePath(QStringLiteral("child%1.log").arg(childRuns));
        const QString result = tmp.filePath(QStringLiteral("child%1.result").arg(childRuns));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PRAVENTO_RANDOM_MODE"), mode);
        env.insert(QStringLiteral("PRAVENTO_RANDOM_SEED"), QString::number(seed));
        env.insert(QStringLiteral("PRAVENTO_RANDOM_COUNT"), QString::number(count));
        env.insert(QStringLiteral("PRAVENTO_RANDOM_LOG"), log);
        env.insert(QStringLiteral("PRAVENTO_RANDOM_RESULT"), result);
        env.insert(QStringLiteral("PRAVENTO_RANDOM_FILE"), replayFile);
        // A new config folder for each child keeps one child's settings from reaching the next.
        const QString config = tmp.filePath(QStringLiteral("config%1").arg(childRuns));
        QDir().mkpath(config);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
        QProcess child;
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("childSession")});
        // The wait has no timeout; a child that hangs stalls the test.
        child.waitForFinished(-1);

        ChildResult r;
        r.output = QString::fromLocal8Bit(child.readAll());
        // The log is read even after a crash. The child writes it unbuffered before each action,
        // so the action that crashed it is the last entry.
        r.executed = readActions(log);
        QFile rf(result);
        const bool reported = rf.open(QIODevice::ReadOnly);
        const QString report = reported ? QString::fromUtf8(rf.readAll()) : QString();
        // An abnormal exit or a missing report counts as a crash, blamed on the last logged
        // action.
        if (child.exitStatus() != QProcess::NormalExit || !reported) {
            r.crashed = true;
            r.kind = QStringLiteral("crash");
            r.index = int(r.executed.size()) - 1;
            r.message = QStringLiteral("the child ended without a report (%1, exit code %2)")
                            .arg(child.exitStatus() == QProcess::CrashExit ? "crashed" : "exited")
                            .arg(child.exitCode());
            return r;
        }
        const QStringList lines = report.split(QLatin1Char('\n'));
        const QStringList head = lines.value(0).split(QLatin1Char(' '));
        if (head.value(0) == QLatin1String("SKIP")) {
            r.passed = true;
            r.skipped = true;
            // mid(5) drops "SKIP " and keeps the reason.
            r.message = lines.value(0).mid(5);
            return r;
        }
        if (head.value(0) == QLatin1String("PASS")) {
            // A PASS report with a non-zero exit code becomes a failure of kind "exit".
            r.passed = child.exitCode() == 0;
            r.message = lines.value(0);
            if (!r.passed) {
                r.kind = QStringLiteral("exit");
                r.index = int(r.executed.size()) - 1;
                r.message = QStringLiteral("all checks held, but the child exited with %1").arg(child.exitCode());
            }
            return r;
        }
        // The report's first line reads "FAIL <index> <kind>", and the lines after it are the
        // message.
        r.index = head.value(1).toInt();
        r.kind = head.value(2);
        r.message = lines.mid(1).join(QLatin1Char('\n'));
        return r;
    }

    bool sameFailure(const ChildResult &r, const QString &kind) const
    {
        // Only the kind is compared; the index and the message may differ between replays.
        return !r.passed && r.kind == kind;
    }

    // Deletes actions while the shortened list still fails the same way.
    QList<Action> shrink(QList<Action> actions, const QString &kind, ChildResult *last)
    {
        // The chunk starts at half the list. At each position a chunk is removed and the rest
        // replayed; a removal that keeps the same failure stays, otherwise the position moves on.
        // With 5000 actions, the chunks start at 0 and 2500. A pass that removes nothing halves
        // the chunk, and the search ends when a pass with chunk 1 removes nothing or after 300
        // child runs (PRAVENTO_RANDOM_SHRINK_RUNS).
        const QString file = tmp.filePath(QStringLiteral("candidate.actions"));
        int budget = envInt("PRAVENTO_RANDOM_SHRINK_RUNS", 300);
        auto fails = [&](const QList<Action> &candidate) {
            writeActions(file, candidate);
            ChildResult r = runChild(QStringLiteral("replay"), 0, 0, file);
            --budget;
            if (!sameFailure(r, kind))
                return false;
            *last = r;
            return true;
        };
        int chunk = std::max<int>(1, int(actions.size()) / 2);
        while (budget > 0) {
            bool removed = false;
            // After a removal, i stays where it is, so the next chunk is tried at the same
            // position in the shorter list.
            for (int i = 0; i < actions.size() && budget > 0;) {
                QList<Action> candidate = actions;
                candidate.remove(i, std::min<int>(chunk, int(candidate.size()) - i));
                if (fails(candidate)) {
                    // The replay stops at the first failure: what follows it goes too.
                    actions = last->executed.isEmpty() ? candidate : last->executed;
                    removed = true;
                } else {
                    i += chunk;
                }
            }
            if (chunk == 1 && !removed)
                break;
            if (!removed)
                chunk = std::max(1, chunk / 2);
        }
        return actions;
    }

    void runSeed(quint64 seed, int count, const QString &replayFile)
    {
        ChildResult r = replayFile.isEmpty() ? runChild(QStringLiteral("generate"), seed, count, QString())
                                             : runChild(QStringLiteral("replay"), 0, 0, replayFile);
        if (r.skipped)
            QSKIP(qPrintable(r.message));
        if (r.passed) {
            qInfo("seed %llu: %s", static_cast<unsigned long long>(seed), qPrintable(r.message));
            return;
        }
        const QString firstMessage = r.message;
        const int firstIndex = r.index;
        const QString firstOutput = r.output;
        ChildResult last = r;
        // The search keeps the kind of the first failure, and last ends up holding the result of
        // the last replay that still failed.
        QList<Action> shortest = shrink(r.executed, r.kind, &last);
        const QString kept = tmp.filePath(QStringLiteral("shortest-seed%1.actions").arg(seed));
        writeActions(kept, shortest);
        // Keep the list where a developer finds it after the run.
        const QString outDir = qEnvironmentVariable("PRAVENTO_TEST_TMP", QDir::tempPath());
        const QString saved = QDir(outDir).filePath(QStringLiteral("random-seed%1.actions").arg(seed));
        QFile::remove(saved);
        QFile::copy(kept, saved);

        QString text;
        QTextStream s(&text);
        s << "\nseed " << seed << ": action " << firstIndex << " of the run fails: [" << r.kind << "] "
          << firstMessage << "\n";
        // Only crashes and exit failures print the child's output, cut to its last 6000
        // characters.
        if (r.crashed || r.kind == QLatin1String("exit"))
            s << "child output (end):\n" << firstOutput.right(6000) << "\n";
        s << "shortest action list that fails the same way (" << shortest.size() << " actions):\n";
        for (int i = 0; i < shortest.size(); ++i)
            s << "  " << (i + 1) << ". " << describe(shortest.at(i)) << "\n";
        s << "  -> " << last.message << "\n";
        // The printed command line replays the saved list through randomUse.
        s << "replay: PRAVENTO_RANDOM_REPLAY=" << saved << " " << QCoreApplication::applicationFilePath()
          << " randomUse\n";
        QFAIL(qPrintable(text));
    }

private Q_SLOTS:
    void randomUse_data()
    {
        QTest::addColumn<quint64>("seed");
        // A replay file takes precedence over a single seed, and a single seed over the four
        // built-in ones.
        if (qEnvironmentVariableIsSet("PRAVENTO_RANDOM_REPLAY")) {
            QTest::newRow("replay") << quint64(0);
            return;
        }
        if (qEnvironmentVariableIsSet("PRAVENTO_RANDOM_SEED")) {
            const quint64 seed = qEnvironmentVariable("PRAVENTO_RANDOM_SEED").toULongLong();
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
            return;
        }
        for (quint64 seed : {20250101ull, 7ull, 424242ull, 99ull})
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
    }

    // 4 seeds x 5000 actions on the real window, each from a fresh start.
    void randomUse()
    {
        QFETCH(quint64, seed);
        QVERIFY(tmp.isValid());
        runSeed(seed, envInt("PRAVENTO_RANDOM_ACTIONS", 5000), qEnvironmentVariable("PRAVENTO_RANDOM_REPLAY"));
    }

    // The session itself, run by randomUse in a child process.
    void childSession()
    {
        const QString mode = qEnvironmentVariable("PRAVENTO_RANDOM_MODE");
        // Run directly, without the parent's environment, the function skips.
        if (mode.isEmpty())
            QSKIP("runs only as the child process of randomUse");
        QFile log(qEnvironmentVariable("PRAVENTO_RANDOM_LOG"));
        // Unbuffered writes put each action in the file before it is applied, so the log survives
        // a crash.
        QVERIFY(log.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered));
        QList<Action> script;
        if (mode == QLatin1String("replay"))
            script = readActions(qEnvironmentVariable("PRAVENTO_RANDOM_FILE"));
        // In replay mode the seed is 0 and next is never called, so the generator is not used.
        std::mt19937_64 rng(qEnvironmentVariable("PRAVENTO_RANDOM_SEED").toULongLong());
        const int count = mode == QLatin1String("replay") ? int(script.size())
                                                          : qEnvironmentVariableIntValue("PRAVENTO_RANDOM_COUNT");
        QFile result(qEnvironmentVariable("PRAVENTO_RANDOM_RESULT"));

        if (const QString missing = missingControls(); !missing.isEmpty()) {
            QVERIFY(result.open(QIODevice::WriteOnly));
            result.write(QStringLiteral("SKIP the window lacks %1").arg(missing).toUtf8());
            return;
        }
        Session session;
        for (int i = 0; i < count; ++i) {
            // The action is logged before it is applied, so a failing or crashing action is always
            // the last entry.
            const Action x = mode == QLatin1String("replay") ? script.at(i) : session.next(rng);
            log.write(encode(x) + '\n');
            session.apply(x);
            QString kind;
            const QString error = session.check(&kind);
            if (!error.isEmpty()) {
                QVERIFY(result.open(QIODevice::WriteOnly));
                // The FAIL line matches what runChild parses: the index and the kind, then the
                // message.
                result.write(QStringLiteral("FAIL %1 %2\n%3").arg(i).arg(kind, error).toUtf8());
                return;
            }
        }
        QVERIFY(result.open(QIODevice::WriteOnly));
        result.write(QStringLiteral("PASS %1 actions, %2 presses that calculated, %3 refused, %4 re-calculations compared")
                         .arg(count).arg(session.presses).arg(session.refused).arg(session.probes).toUtf8());
    }
};

PRAVENTO_TEST_MAIN(TestRobustRandom)
#include "tst_robust_random.moc"
