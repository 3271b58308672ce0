// The "Szerkesztés" menu: its five items act on the text field that has the
// keyboard focus, chosen from the menu with the mouse or the keyboard as well
// as through their actions; a field's own keys act once; with no text field
// focused nothing happens; the separator is drawn as a line.
#include "testmain.h"

#include "widgets/MenuBar1.h"
#include "app/WinAbout.h"
#include "app/WinStart.h"
#include "mainwindow/layout/WinApp.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTimer>

namespace {

// The field the tests type into, on the stretch film data check page, and
// the results that a change of it empties.
const char *const kField = "TextField5";
const int kFieldIndex = 4;   // App::tf
const int kFirstResult = 162;
const int kLastResult = 170;
const QString kStale = QStringLiteral("stale");
const QString kClipboard = QStringLiteral("vágólap");

QAction *item(const QString &name)
{
    return MenuBar1::instance()->item(name);
}

QClipboard *clipboard()
{
    return QGuiApplication::clipboard();
}

// How an item is chosen: its action triggered (what the menu and the
// shortcut do in the end), or "Szerkesztés" opened on the window's own bar
// and the item chosen there with the mouse, or with the keyboard alone (Alt
// opens the bar, the arrows walk to the item, Return chooses it).
enum class Path { Action, Mouse, Keyboard };

QMenu *openEditMenu(QWidget *window, Path path)
{
    auto *bar = window->findChild<QMenuBar *>();
    if (!bar)
        return nullptr;
    QAction *editMenu = item(QStringLiteral("EditMenu"));
    if (path == Path::Mouse) {
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(editMenu).center());
    } else {
        QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : window;
        QTest::keyPress(focus, Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(focus, Qt::Key_Alt, Qt::NoModifier);
        if (bar->activeAction() != item(QStringLiteral("FileMenu")))
            return nullptr;
        QTest::keyClick(bar, Qt::Key_Right);
        if (bar->activeAction() != editMenu)
            return nullptr;
        QTest::keyClick(bar, Qt::Key_Down);
    }
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    return menu && menu->menuAction() == editMenu ? menu : nullptr;
}

// Chooses the item the way `path` says; fails the test where the menu does
// not open or close as a user would see it.
void choose(QWidget *window, const QString &name, Path path)
{
    QAction *target = item(name);
    QVERIFY(target);
    if (path == Path::Action) {
        target->trigger();
        return;
    }
    QMenu *menu = openEditMenu(window, path);
    QVERIFY2(menu, "the Szerkesztés menu did not open");
    if (path == Path::Mouse) {
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(target).center());
    } else {
        for (int i = 0; i < menu->actions().size() && menu->activeAction() != target; ++i)
            QTest::keyClick(menu, Qt::Key_Down);
        QCOMPARE(menu->activeAction(), target);
        QTest::keyClick(menu, Qt::Key_Return);
    }
    QVERIFY(!QApplication::activePopupWidget());
}

} // namespace

class TestEditMenu : public QObject
{
    Q_OBJECT
    WinApp *w = nullptr;
    QLineEdit *field = nullptr;

    void fillResults()
    {
        for (int k = kFirstResult; k <= kLastResult; ++k)
            w->label(QStringLiteral("StaticText%1").arg(k))->setText(kStale);
    }

    // "emptied", "kept", or the labels' texts where they are mixed.
    QString results() const
    {
        QStringList texts;
        for (int k = kFirstResult; k <= kLastResult; ++k)
            texts << w->label(QStringLiteral("StaticText%1").arg(k))->text();
        if (texts.count(QString()) == texts.size())
            return QStringLiteral("emptied");
        if (texts.count(kStale) == texts.size())
            return QStringLiteral("kept");
        return texts.join(QLatin1Char('|'));
    }

    static void activate(QWidget *window)
    {
        window->show();
        window->raise();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }

private Q_SLOTS:
    void init()
    {
        QFile::remove(App::settingsPath());
        App::instance()->AppOpen();
        w = WinApp::instance();
        activate(w);
        w->pagePanel()->setCurrentIndex(1);
        field = w->field(QString::fromLatin1(kField));
        field->setFocus();
        QCOMPARE(QApplication::focusWidget(), field);
    }

    void cleanup()
    {
        while (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        if (WinAbout::exists())
            WinAbout::instance()->close();
        if (WinStart::exists()) {
            WinStart::instance()->Timer1()->stop();
            WinStart::instance()->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        WinApp::destroyInstance();
        clipboard()->clear();
        QFile::remove(App::settingsPath());
    }

    void itemsActOnTheFocusedField_data()
    {
        QTest::addColumn<int>("path");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("selStart");   // the cursor alone where selLen is 0
        QTest::addColumn<int>("selLen");
        QTest::addColumn<QString>("clip");
        QTest::addColumn<QString>("expText");
        QTest::addColumn<QString>("expSelected");
        QTest::addColumn<QString>("expClip");
        QTest::addColumn<QString>("expResults");

        struct Case {
            const char *name;
            QStringList items;
            const char *text;
            int selStart, selLen;
            const char *clip, *expText, *expSelected, *expClip, *expResults;
        };
        const Case cases[] = {
            {"select all, cut", {"EditSelectAll", "EditCut"}, "12,5", 4, 0, "vágólap", "", "", "12,5", "emptied"},
            {"select all, copy", {"EditSelectAll", "EditCopy"}, "12,5", 4, 0, "vágólap", "12,5", "12,5", "12,5", "kept"},
            {"select all", {"EditSelectAll"}, "12,5", 1, 0, "vágólap", "12,5", "12,5", "vágólap", "kept"},
            {"cut a part", {"EditCut"}, "1250", 2, 2, "vágólap", "12", "", "50", "emptied"},
            {"cut with nothing selected", {"EditCut"}, "12,5", 2, 0, "vágólap", "12,5", "", "vágólap", "kept"},
            {"paste at the cursor", {"EditPaste"}, "12", 2, 0, ",5", "12,5", "", ",5", "emptied"},
            {"paste over the selection", {"EditPaste"}, "12,5", 0, 2, "30", "30,5", "", "30", "emptied"},
            {"paste into an empty field", {"EditPaste"}, "", 0, 0, "23,5 µm", "23,5 µm", "", "23,5 µm", "emptied"},
            {"clear the selection", {"EditClear"}, "12,5", 2, 2, "vágólap", "12", "", "vágólap", "emptied"},
            {"clear with nothing selected", {"EditClear"}, "12,5", 0, 0, "vágólap", "12,5", "", "vágólap", "kept"},
            {"select all, clear", {"EditSelectAll", "EditClear"}, "12,5", 0, 0, "vágólap", "", "", "vágólap", "emptied"},
        };
        const QPair<Path, const char *> paths[] = {
            {Path::Action, "action"}, {Path::Mouse, "mouse"}, {Path::Keyboard, "keyboard"}};
        for (const auto &p : paths)
            for (const Case &k : cases)
                QTest::addRow("%s: %s", p.second, k.name)
                    << int(p.first) << k.items << QString::fromUtf8(k.text) << k.selStart << k.selLen
                    << QString::fromUtf8(k.clip) << QString::fromUtf8(k.expText)
                    << QString::fromUtf8(k.expSelected) << QString::fromUtf8(k.expClip)
                    << QString::fromUtf8(k.expResults);
    }

    void itemsActOnTheFocusedField()
    {
        QFETCH(int, path);
        QFETCH(QStringList, items);
        QFETCH(QString, text);
        QFETCH(int, selStart);
        QFETCH(int, selLen);
        QFETCH(QString, clip);
        QFETCH(QString, expText);
        QFETCH(QString, expSelected);
        QFETCH(QString, expClip);
        QFETCH(QString, expResults);

        field->setText(text);
        if (selLen > 0)
            field->setSelection(selStart, selLen);
        else
            field->setCursorPosition(selStart);
        clipboard()->setText(clip);
        fillResults();

        for (const QString &name : items) {
            choose(w, name, Path(path));
            if (QTest::currentTestFailed())
                return;
            // The field has the focus again once the menu has closed, its
            // selection kept for the next item.
            QCOMPARE(QApplication::focusWidget(), field);
        }
        QCOMPARE(field->text(), expText);
        QCOMPARE(field->selectedText(), expSelected);
        QCOMPARE(clipboard()->text(), expClip);
        QCOMPARE(results(), expResults);
        QCOMPARE(App::instance()->tf[kFieldIndex], expText);
    }

    // The field takes Ctrl+X, C, V and A itself: each press acts once, and
    // the menu item with the same shortcut does not act a second time.
    void fieldKeysActOnce_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("clip");
        QTest::addColumn<QString>("keys");   // letters pressed with Ctrl, in order
        QTest::addColumn<QString>("expText");
        QTest::addColumn<QString>("expClip");
        QTest::addColumn<int>("changes");
        QTest::newRow("paste") << "12" << ",5" << "V" << "12,5" << ",5" << 1;
        QTest::newRow("paste twice") << "1" << "2" << "VV" << "122" << "2" << 2;
        QTest::newRow("select all, cut") << "12,5" << kClipboard << "AX" << "" << "12,5" << 1;
        QTest::newRow("select all, copy") << "12,5" << kClipboard << "AC" << "12,5" << "12,5" << 0;
    }

    void fieldKeysActOnce()
    {
        QFETCH(QString, text);
        QFETCH(QString, clip);
        QFETCH(QString, keys);
        QFETCH(QString, expText);
        QFETCH(QString, expClip);
        QFETCH(int, changes);
        field->setText(text);
        clipboard()->setText(clip);
        fillResults();
        QSignalSpy changed(field, &QLineEdit::textChanged);
        for (QChar key : keys)
            QTest::keyClick(field, Qt::Key(key.unicode()), Qt::ControlModifier);
        QCOMPARE(field->text(), expText);
        QCOMPARE(clipboard()->text(), expClip);
        QCOMPARE(changed.count(), changes);
        QCOMPARE(results(), changes ? QStringLiteral("emptied") : QStringLiteral("kept"));
        QCOMPARE(App::instance()->tf[kFieldIndex], expText);
    }

    // A list has the focus: the shortcuts reach the items, which find no
    // text field and leave everything as it was.
    void shortcutsWithAListFocused()
    {
        field->setText(QStringLiteral("12,5"));
        field->selectAll();
        QComboBox *list = w->list(QStringLiteral("PopupMenu4"));
        QVERIFY(list);
        list->setFocus();
        QCOMPARE(QApplication::focusWidget(), list);
        const int row = list->currentIndex();
        clipboard()->setText(kClipboard);
        fillResults();
        QSignalSpy pasted(item(QStringLiteral("EditPaste")), &QAction::triggered);
        for (Qt::Key key : {Qt::Key_A, Qt::Key_X, Qt::Key_V, Qt::Key_C})
            QTest::keyClick(list, key, Qt::ControlModifier);
        QCOMPARE(pasted.count(), 1);
        QCOMPARE(field->text(), QStringLiteral("12,5"));
        QCOMPARE(list->currentIndex(), row);
        QCOMPARE(clipboard()->text(), kClipboard);
        QCOMPARE(results(), QStringLiteral("kept"));
    }

    // The about and splash windows have no text field: chosen there, the
    // items leave the main window's field, its selection and the clipboard
    // alone, although that field still holds the main window's focus.
    void itemsInAWindowWithoutTextFields_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("path");
        for (const char *window : {"about", "splash"}) {
            QTest::addRow("%s, action", window) << window << int(Path::Action);
            QTest::addRow("%s, mouse", window) << window << int(Path::Mouse);
            QTest::addRow("%s, keyboard", window) << window << int(Path::Keyboard);
        }
    }

    void itemsInAWindowWithoutTextFields()
    {
        QFETCH(QString, window);
        QFETCH(int, path);
        field->setText(QStringLiteral("12,5"));
        field->setSelection(0, 2);
        clipboard()->setText(kClipboard);
        fillResults();

        QWidget *front = nullptr;
        if (window == QLatin1String("about")) {
            item(QStringLiteral("AboutItem"))->trigger();
            front = WinAbout::instance();
        } else {
            front = WinStart::instance();
            WinStart::instance()->Timer1()->stop();
        }
        activate(front);
        QVERIFY(!qobject_cast<QLineEdit *>(QApplication::focusWidget()));
        QCOMPARE(w->focusWidget(), field);

        for (const char *name : {"EditCut", "EditSelectAll", "EditClear", "EditPaste", "EditCopy"}) {
            choose(front, QString::fromLatin1(name), Path(path));
            if (QTest::currentTestFailed())
                return;
        }
        QCOMPARE(field->text(), QStringLiteral("12,5"));
        QCOMPARE(field->selectedText(), QStringLiteral("12"));
        QCOMPARE(clipboard()->text(), kClipboard);
        QCOMPARE(results(), QStringLiteral("kept"));
        QCOMPARE(App::instance()->tf[kFieldIndex], QStringLiteral("12,5"));
    }

    // What the open menu shows between "Törlés" and "Az összes kijelölése":
    // one unbroken line of one colour, and nothing else in its row.
    void separatorIsALine()
    {
        QAction *separator = item(QStringLiteral("UntitledMenu0"));
        QVERIFY(separator->isSeparator());
        QMenu *menu = openEditMenu(w, Path::Mouse);
        QVERIFY(menu);
        const QImage shot = menu->grab().toImage();
        const QRect r = menu->actionGeometry(separator);
        QCOMPARE(menu->actionAt(r.center()), separator);

        // What the separator's row draws over the menu's plain look, which
        // the blank row above it (the bottom of "Törlés") shows: the frame
        // and background are the same there.
        QList<QPoint> drawn;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (shot.pixel(x, y) != shot.pixel(x, r.top() - 1))
                    drawn.append(QPoint(x, y));
        QVERIFY2(!drawn.isEmpty(), "no line drawn");
        const int row = drawn.first().y();
        const QRgb ink = shot.pixel(drawn.first());
        for (const QPoint &p : drawn) {
            QCOMPARE(p.y(), row);
            QCOMPARE(shot.pixel(p), ink);
        }
        // Unbroken, and across most of the menu's width.
        QCOMPARE(drawn.last().x() - drawn.first().x() + 1, drawn.size());
        QVERIFY2(drawn.size() * 10 >= r.width() * 9,
                 qPrintable(QStringLiteral("line of %1 of %2 pixels").arg(drawn.size()).arg(r.width())));
        menu->close();
    }
};

PRAVENTO_TEST_MAIN(TestEditMenu)
#include "tst_edit_menu.moc"
