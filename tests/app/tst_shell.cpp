// The application shell and the main window's frame: App's state, the menu
// bar, window creation, page switching, pictures.
#include "testmain.h"

#include "PipeWatchdog.h"
#include "StopsNamingIt.h"
#include "widgets/MenuBar1.h"
#include "widgets/PictureArea.h"
#include "widgets/Pictures.h"
#include "widgets/WindowFrame.h"
#include "app/WinAbout.h"
#include "app/WinStart.h"
#include "mainwindow/layout/WinApp.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

class TestShell : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs after every test function, so each test that asks WinApp::instance() gets a freshly
    // built main window; App's fields are not reset and carry over from test to test.
    void cleanup()
    {
        WinApp::destroyInstance();
    }

    // QtTest runs the slots in the order they are declared, so this must stay first: it checks
    // App's fields while nothing in the process has opened the application yet.
    void appStateBeforeAndAfterOpen()
    {
        App *app = App::instance();
        // Nothing has run AppOpen yet in this process.
        QCOMPARE(app->phlp, false);
        QCOMPARE(app->pwt, 0);
        QCOMPARE(app->pwl, 0);
        QCOMPARE(app->ppage, 0);
        for (uint8_t v : app->pp)
            QCOMPARE(v, uint8_t(0));
        for (const QString &t : app->tf)
            QVERIFY(t.isEmpty());
        QVERIFY(!WinApp::exists());

        // Removing the settings file makes AppOpen start from its defaults instead of values saved
        // by an earlier run.
        QFile::remove(App::settingsPath());
        app->AppOpen();
        QVERIFY(WinApp::exists());
        // pp has 17 entries; the last one, pp[16], is the index of the precision list, and 2
        // selects "x.00" (see frameControls and precisionListSetsFormat).
        const std::array<uint8_t, 17> expected{0, 0, 0, 5, 5, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2};
        QCOMPARE(app->pp, expected);
        QCOMPARE(app->phlp, true);
        QCOMPARE(app->ppage, 0);
        // The position is where the window was placed when it was created.
        QCOMPARE(app->pwt, WinApp::instance()->Top());
        QCOMPARE(app->pwl, WinApp::instance()->Left());
        QVERIFY(!WinApp::instance()->isVisible());
    }

    void menuBarTable_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shortcut");
        // Each row gives the action's object name, the object name of the menu that owns it, its
        // text and its shortcut as QKeySequence::toString writes it. An empty shortcut means none
        // is set.
        const char *rows[][4] = {
            {"CloseItem", "FileMenu", "Bezárás", "Ctrl+W"},
            {"AboutItem", "FileMenu", "Pravento névjegy", ""},
            {"QuitItem", "FileMenu", "Kilépés", "Ctrl+Q"},
            {"EditCut", "EditMenu", "Kivágás", "Ctrl+X"},
            {"EditCopy", "EditMenu", "Másolás", "Ctrl+C"},
            {"EditPaste", "EditMenu", "Beillesztés", "Ctrl+V"},
            {"EditClear", "EditMenu", "Törlés", ""},
            {"UntitledMenu0", "EditMenu", "-", ""},
            {"EditSelectAll", "EditMenu", "Az összes kijelölése", "Ctrl+A"},
            {"ShowHideHelpItem", "ViewMenu", "Súgó elrejtése", "Ctrl+Y"},
            {"EgyItem", "CalculatorMenu", "Fólia menyiség átváltás", "Ctrl+1"},
            {"KettoItem", "CalculatorMenu", "Strechfólia alapadat ellenőrzés", "Ctrl+2"},
            {"HaromItem", "CalculatorMenu", "Strechfólia nyúlás kalkulátor", "Ctrl+3"},
            {"NegyItem", "CalculatorMenu", "Strechfólia felhasznált mennyiség kalkulátor", "Ctrl+4"},
            {"OtItem", "CalculatorMenu", "Féltömlő és sikfólia ellenőrzés", "Ctrl+5"},
            {"HatItem", "CalculatorMenu", "Zsugorsapka ellenőrzés", "Ctrl+6"},
            {"HetItem", "CalculatorMenu", "Zsugorfólia és tasak mennyiség kalkulátor", "Ctrl+7"},
            {"MinimizeItem", "WindowMenu", "Kis méret", "Ctrl+M"},
        };
        // The first column also serves as the row's tag, so a failure names the action.
        for (auto &r : rows)
            QTest::newRow(r[0]) << QString::fromUtf8(r[0]) << QString::fromUtf8(r[1])
                                << QString::fromUtf8(r[2]) << QString::fromUtf8(r[3]);
    }

    void menuBarTable()
    {
        QFETCH(QString, name);
        QFETCH(QString, menu);
        QFETCH(QString, text);
        QFETCH(QString, shortcut);
        // item() finds an action by object name. QVERIFY(a) turns a missing name into a failure
        // instead of a null dereference below.
        QAction *a = MenuBar1::instance()->item(name);
        QVERIFY(a);
        // "-" is the separator line, drawn with no text of its own.
        QCOMPARE(a->isSeparator(), text == QLatin1String("-"));
        QCOMPARE(a->text(), a->isSeparator() ? QString() : text);
        QCOMPARE(a->shortcut().toString(), shortcut);
        QVERIFY(a->isEnabled());
        // The owner is found by searching every menu's actions, so the test catches an action that
        // was put in the wrong menu, not only a wrong text.
        QMenu *owner = nullptr;
        for (QMenu *m : MenuBar1::instance()->menus())
            if (m->actions().contains(a))
                owner = m;
        QVERIFY(owner);
        QCOMPARE(owner->objectName(), menu);
    }

    void menuBarShape()
    {
        QStringList menus, texts;
        int items = 0;
        for (QMenu *m : MenuBar1::instance()->menus()) {
            menus << m->objectName();
            texts << m->title();
            items += m->actions().size();
        }
        QCOMPARE(menus, QStringList({"FileMenu", "EditMenu", "ViewMenu", "CalculatorMenu", "WindowMenu"}));
        QCOMPARE(texts, QStringList({"Fájl", "Szerkesztés", "Nézet", "Számoló", "Ablak"}));
        // 18 is the number of rows in menuBarTable_data, so any action the table does not cover
        // makes this count fail.
        QCOMPARE(items, 18);
        // One bar, whichever window asks: the main window's lookup is the bar's item.
        WinApp *w = WinApp::instance();
        QCOMPARE(w->ShowHideHelpItem(), MenuBar1::instance()->item("ShowHideHelpItem"));
        // Built once: every window asks for the one bar, and the application
        // holds a single menu of each name.
        QCOMPARE(MenuBar1::instance(), MenuBar1::instance());
        // Counts every QMenu in the application by name. A second MenuBar1 built by another window
        // would make a count of 2.
        for (const QString &name : menus) {
            int count = 0;
            for (QWidget *widget : QApplication::allWidgets())
                count += qobject_cast<QMenu *>(widget) && widget->objectName() == name;
            QCOMPARE(count, 1);
        }
        // The about and quit roles let a platform move these actions into its own application
        // menu.
        QCOMPARE(MenuBar1::instance()->item("AboutItem")->menuRole(), QAction::AboutRole);
        QCOMPARE(MenuBar1::instance()->item("QuitItem")->menuRole(), QAction::QuitRole);
        QVERIFY(MenuBar1::instance()->item("UntitledMenu0")->isSeparator());
    }

    // The about window's labels are looked up by name like the main
    // window's controls: a name it does not have stops the program, naming it.
    void missingAboutLabelStopsWithItsName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("no such label in the about window") << QStringLiteral("StaticText5");
        QTest::newRow("the about window's button asked for as a label") << QStringLiteral("PushButton1");
    }

    void missingAboutLabelStopsWithItsName()
    {
        QFETCH(QString, name);
        // stopsNamingIt runs the call and returns an empty string when the program stopped naming
        // the label. Any other result describes what went wrong and becomes the failure message.
        const QString wrong = stopsNamingIt(name, [&] { WinAbout::instance()->label(name); });
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    // Fills App's fields with values that no default uses, so any write that happens while the
    // window is built would show up here.
    void creationTouchesNoState()
    {
        App *app = App::instance();
        app->pwt = 11;
        app->pwl = 22;
        app->ppage = 3;
        app->pp.fill(9);
        for (QString &t : app->tf)
            t = QStringLiteral("x");
        WinApp *w = WinApp::instance();
        QCOMPARE(app->pwt, 11);
        QCOMPARE(app->pwl, 22);
        QCOMPARE(app->ppage, 3);
        for (uint8_t v : app->pp)
            QCOMPARE(v, uint8_t(9));
        for (const QString &t : app->tf)
            QCOMPARE(t, QStringLiteral("x"));
        QVERIFY(!w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Pravento"));
        QCOMPARE(w->contentArea()->size(), QSize(980, 780));
        // kerekito still has two decimals although pp[16] was set to 9, so building the window
        // does not read the precision from pp.
        QCOMPARE(w->kerekito, QStringLiteral("-###,###,###,###.00"));
    }

    void frameControls()
    {
        WinApp *w = WinApp::instance();
        QStackedWidget *panel = w->pagePanel();
        QCOMPARE(panel->count(), 7);
        QCOMPARE(panel->currentIndex(), 0);
        // The page panel starts at x 317 and is 663 wide, so its right edge (317 + 663 = 980)
        // meets the content area's width.
        QCOMPARE(panel->geometry(), QRect(317, 0, 663, 655));
        QComboBox *prec = w->list("PopupMenu17");
        QCOMPARE(prec->count(), 7);
        QCOMPARE(prec->currentText(), QStringLiteral("x.00"));
        QCOMPARE(prec->itemText(6), QStringLiteral("x.000000"));
        // PushButton1 is the default button, which is why returnPressesTheCalculateButton expects
        // Return to click it.
        QPushButton *calc = w->button("PushButton1");
        QCOMPARE(calc->text(), QStringLiteral("Számolás"));
        QVERIFY(calc->isDefault());
        QCOMPARE(calc->geometry(), QRect(780, 740, 180, 20));
        auto *help = qobject_cast<QGroupBox *>(w->control("GroupBox1"));
        QCOMPARE(help->title(), QStringLiteral("Súgó"));
        QVERIFY(help->font().bold());
        // The help label stands in content coordinates 29, 685 inside its box.
        QLabel *helpLabel = w->label("StaticText34");
        QCOMPARE(helpLabel->mapTo(w->contentArea(), QPoint(0, 0)), QPoint(29, 685));
        QVERIFY(helpLabel->text().isEmpty());
        QCOMPARE(w->label("StaticText214")->text(), QStringLiteral("Kijelzési pontosság:"));
        QVERIFY(w->label("StaticText214")->alignment() & Qt::AlignRight);
        // The page buttons are stacked 38 pixels apart starting at y 14, so BevelButton4 lies at
        // 14 + 38 * 3 = 128.
        for (int k = 1; k <= 7; ++k) {
            QPushButton *b = w->button(QStringLiteral("BevelButton%1").arg(k));
            QCOMPARE(b->geometry(), QRect(17, 14 + 38 * (k - 1), 285, 26));
            QCOMPARE(b->focusPolicy(), Qt::NoFocus);
        }
        QCOMPARE(w->button("BevelButton4")->text(),
                 QStringLiteral("Stretchfólia felh. mennyiség kalkulátor"));
    }

    // Both loops run from the last page down to the first. The panel starts on page 0, so every
    // click moves to a different page, and the final step from page 1 back to 0 still shows a
    // change.
    void pageButtonsAndMenuSwitchPages()
    {
        App *app = App::instance();
        WinApp *w = WinApp::instance();
        for (int k = 7; k >= 1; --k) {
            w->button(QStringLiteral("BevelButton%1").arg(k))->click();
            QCOMPARE(w->pagePanel()->currentIndex(), k - 1);
            QCOMPARE(int(app->ppage), k - 1);
        }
        // The menu's page commands: OtItem is the fifth page, HatItem the sixth.
        const char *items[] = {"EgyItem", "KettoItem", "HaromItem", "NegyItem", "OtItem", "HatItem", "HetItem"};
        // items[page] maps menu commands to pages in order, so the item at index 4, OtItem,
        // selects page 4.
        for (int page = 6; page >= 0; --page) {
            MenuBar1::instance()->item(items[page])->trigger();
            QCOMPARE(w->pagePanel()->currentIndex(), page);
            QCOMPARE(int(app->ppage), page);
        }
        // Calling the action slot directly, without the menu, has to update ppage just as
        // trigger() does.
        app->_OtItem_Action();
        QCOMPARE(int(app->ppage), 4);
    }

    void returnPressesTheCalculateButton()
    {
        WinApp *w = WinApp::instance();
        // The spy counts clicks on the calculate button itself. A key that only changed the list
        // would leave the count at zero.
        QSignalSpy pressed(w->button("PushButton1"), &QPushButton::clicked);
        // A list does not use Return itself, so the key reaches the window.
        QTest::keyClick(w->list("PopupMenu17"), Qt::Key_Return);
        QCOMPARE(pressed.count(), 1);
        QTest::keyClick(w->list("PopupMenu17"), Qt::Key_Enter);
        QCOMPARE(pressed.count(), 2);
        // Neither key changes the list's selection, which stays at index 2, the "x.00" entry it
        // was built with.
        QCOMPARE(w->list("PopupMenu17")->currentIndex(), 2);
    }

    // The window is never shown here. The test checks that setTop and setLeft write pwt and pwl at
    // once, without waiting for a move event from a window manager.
    void positionFollowsMovesEvenWhileHidden()
    {
        App *app = App::instance();
        WinApp *w = WinApp::instance();
        QVERIFY(!w->isVisible());
        w->setTop(123);
        QCOMPARE(app->pwt, 123);
        w->setLeft(45);
        QCOMPARE(app->pwl, 45);
        QCOMPARE(app->pwt, 123);
        // pos() is (left, top), so setLeft(45) and setTop(123) give (45, 123).
        QCOMPARE(w->pos(), QPoint(45, 123));
    }

    // The list's index sets both the number of decimals in kerekito and pp[16]. Index 0 gives no
    // fraction at all and index 6 gives six decimals.
    void precisionListSetsFormat()
    {
        WinApp *w = WinApp::instance();
        w->list("PopupMenu17")->setCurrentIndex(0);
        QCOMPARE(w->kerekito, QStringLiteral("-###,###,###,###"));
        QCOMPARE(int(App::instance()->pp[16]), 0);
        w->list("PopupMenu17")->setCurrentIndex(6);
        QCOMPARE(w->kerekito, QStringLiteral("-###,###,###,###.000000"));
        QCOMPARE(int(App::instance()->pp[16]), 6);
    }

    void picturesLoadAndMissingOnesRetry()
    {
        const QString folder = resourcesFolder();
        QVERIFY(!folder.isEmpty());
        // These pictures come from the installed resources folder and are checked only by their
        // pixel size.
        QCOMPARE(picture(Picture::roll).size(), QSize(200, 200));
        QCOMPARE(picture(Picture::logo).size(), QSize(330, 230));
        QCOMPARE(picture(Picture::raklap).size(), QSize(170, 340));
        // A loaded picture is kept: the same pixmap every call.
        QCOMPARE(picture(Picture::roll).cacheKey(), picture(Picture::roll).cacheKey());
        auto *canvas = static_cast<PictureArea *>(WinApp::instance()->control("Canvas2"));
        QVERIFY(!canvas->backdrop().isNull());

        // nevjegy, in a folder of the test's own: missing, then no file
        // but something else at its path, then damaged, then put in place.
        QTemporaryDir tmp;
        // The test points the picture loader at an empty folder of its own, so it can control what
        // lies at the nevjegy.jpg path.
        setResourcesFolder(tmp.path());
        const QString path = QDir(tmp.path()).filePath("nevjegy.jpg");
        const QByteArray at = QFile::encodeName(path);
        const QByteArray pipe = QFile::encodeName(QDir(tmp.path()).filePath("pipe"));
        // Nothing is at the path yet. Because the result is null and a later call finds the file,
        // a missing picture is not kept as null.
        QVERIFY(picture(Picture::nevjegy).isNull());
        // This pipe is only the target of the "link to a pipe" case, which links by the relative
        // name "pipe".
        QCOMPARE(mkfifo(pipe.constData(), 0600), 0);
        for (const char *kind : {"pipe", "link to a pipe", "folder", "device"}) {
            const QByteArray k(kind);
            if (k == "pipe")
                QCOMPARE(mkfifo(at.constData(), 0600), 0);
            else if (k == "link to a pipe")
                QCOMPARE(symlink("pipe", at.constData()), 0);
            else if (k == "folder")
                QCOMPARE(mkdir(at.constData(), 0700), 0);
            else if (mknod(at.constData(), S_IFCHR | 0600, makedev(1, 5)) != 0)   // a zero device of our own
                continue;   // no device node can be made here
            {
                // A reader of a pipe would wait for a writer: the watchdog
                // ends such a wait after 20 s, so it fails rather than hangs.
                PipeWatchdog watchdog(path);
                QVERIFY2(picture(Picture::nevjegy).isNull(), kind);
                // stop() returns true when the watchdog had to end a blocked open, which means the
                // loader opened a path that is not a regular file.
                QVERIFY2(!watchdog.stop(), qPrintable(k + ": the picture's load waited for a writer"));
            }
            // A folder cannot be removed by remove(), so rmdir() is tried as well. For the
            // symlink, remove() deletes the link and not the pipe it points to.
            QVERIFY(QDir().remove(path) || QDir().rmdir(path));
        }
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("not a picture at all");
        }
        // A regular file that does not decode as an image also gives a null picture and must not
        // be kept either.
        QVERIFY(picture(Picture::nevjegy).isNull());
        QFile::remove(path);
        QVERIFY(QFile::copy(QDir(folder).filePath("nevjegy.jpg"), path));
        QCOMPARE(picture(Picture::nevjegy).size(), QSize(650, 375));
        // Once loaded it is kept, even when the file goes away.
        QFile::remove(path);
        QCOMPARE(picture(Picture::nevjegy).size(), QSize(650, 375));
        // Clears the folder set above so later pictures are looked up in the default place again.
        setResourcesFolder(QString());
    }

    // A picture area decodes its picture when it is first painted, not when it
    // is created, and keeps what it got then for the rest of its life, as if
    // it had been asked at creation: a picture that was missing then is asked
    // for again only by the next area.
    void pictureAreaAsksForItsPictureAtFirstPaint()
    {
        // These are static so that the capture-less lambda below can read and count them.
        static int asked;
        static bool available;
        asked = 0;
        available = false;
        // The lambda returns an 8 x 8 red pixmap only while available is true, and it counts each
        // time it is called.
        const PictureArea::Picture picture = [] {
            ++asked;
            QPixmap p;
            if (available) {
                p = QPixmap(8, 8);
                p.fill(Qt::red);
            }
            return p;
        };
        const QPoint middle(4, 4);
        {
            PictureArea missing;
            missing.resize(8, 8);
            missing.setBackdrop(picture);
            QCOMPARE(asked, 0);
            // The first grab paints the area, and that paint is what calls the picture function,
            // moving asked from 0 to 1.
            QVERIFY(missing.grab().toImage().pixelColor(middle) != QColor(Qt::red));
            QCOMPARE(asked, 1);
            available = true;
            // The picture is available now, but the area keeps the null it got at its first paint
            // and does not call the function again.
            QVERIFY(missing.grab().toImage().pixelColor(middle) != QColor(Qt::red));
            QVERIFY(missing.backdrop().isNull());
            QCOMPARE(asked, 1);
        }
        PictureArea area;
        area.resize(8, 8);
        area.setBackdrop(picture);
        QCOMPARE(asked, 1);
        // A new area calls the function at its own first paint and gets the red pixmap. The second
        // grab reuses it, so asked stays at 2.
        QCOMPARE(area.grab().toImage().pixelColor(middle), QColor(Qt::red));
        QCOMPARE(asked, 2);
        QCOMPARE(area.grab().toImage().pixelColor(middle), QColor(Qt::red));
        QCOMPARE(area.backdrop().size(), QSize(8, 8));
        QCOMPARE(asked, 2);
    }

    // A window is centred on the main screen's available area; on an axis
    // where it does not fit, its frame's top or left edge lies at the area's.
    // The X server the scripts start has no panels and one screen at 0,0:
    // areas elsewhere are met here.
    void centredKeepsTheFrameOnTheArea_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QPoint>("topLeft");
        // The main window's frame size. For the "fits" row, x = (1280 - 980) / 2 = 150 and y =
        // (1024 - 799) / 2 = 112.5, rounded down to 112.
        const QSize main(980, 799);
        QTest::newRow("fits") << QRect(0, 0, 1280, 1024) << main << QPoint(150, 112);
        // Odd remainders round down: (1281 - 980) / 2 = 150.5 gives 150, and (1025 - 799) / 2 =
        // 113.
        QTest::newRow("fits, an odd pixel over on each axis")
            << QRect(0, 0, 1281, 1025) << main << QPoint(150, 113);
        QTest::newRow("fits exactly") << QRect(0, 0, 980, 799) << main << QPoint(0, 0);
        // Height 797 is less than 799, so y falls back to the area's top, 0, while x is still
        // centred at 150.
        QTest::newRow("two pixels too low") << QRect(0, 0, 1280, 797) << main << QPoint(150, 0);
        QTest::newRow("too low, below a top panel")
            << QRect(0, 27, 1366, 741) << main << QPoint(193, 27);
        // The area's own left edge is added: 48 + (1318 - 980) / 2 = 217.
        QTest::newRow("too low, beside a left panel")
            << QRect(48, 0, 1318, 768) << main << QPoint(217, 0);
        QTest::newRow("too wide and too low, right of another screen")
            << QRect(1920, 0, 800, 600) << main << QPoint(1920, 0);
        QTest::newRow("too wide and too low, above and left of the origin")
            << QRect(-800, -600, 800, 600) << main << QPoint(-800, -600);
        QTest::newRow("too low at a scale of 1.5 (1920 x 1080)")
            << QRect(0, 0, 1280, 720) << main << QPoint(150, 0);
        // The splash fits on both axes: x = (800 - 330) / 2 = 235, and y = 24 + (576 - 249) / 2 =
        // 187.5, rounded down to 187.
        QTest::newRow("splash on a small screen below a top panel")
            << QRect(0, 24, 800, 576) << QSize(330, 249) << QPoint(235, 187);
    }

    void centredKeepsTheFrameOnTheArea()
    {
        QFETCH(QRect, area);
        QFETCH(QSize, window);
        QFETCH(QPoint, topLeft);
        QCOMPARE(centredIn(area, window), topLeft);
    }

    void splashShowsVersionThenMainWindow()
    {
        App *app = App::instance();
        // Unlike the first test, this call finds WinApp already destroyed by cleanup and App's
        // fields already set.
        app->AppOpen();
        WinStart *s = WinStart::instance();
        QCOMPARE(s->windowTitle(), QStringLiteral("Ver.: 1.0.0"));
        QVERIFY(s->isVisible());
        // The splash's timer fires once after 2000 ms. The 5000 ms wait below leaves room for that
        // before the splash is gone and the main window is shown.
        QCOMPARE(s->Timer1()->interval(), 2000);
        QVERIFY(s->Timer1()->isSingleShot());
        QVERIFY(!WinApp::instance()->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!WinStart::exists(), 5000);
        QVERIFY(WinApp::instance()->isVisible());
        QCOMPARE(app->phlp, true);
    }

    // Each window carries the program's icon, the picture of the installed
    // icon file, at the sizes a window manager shows.
    void windowsCarryTheProgramIcon_data()
    {
        QTest::addColumn<QString>("window");
        for (const char *name : {"WinApp", "WinStart", "WinAbout"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void windowsCarryTheProgramIcon()
    {
        QFETCH(QString, window);
        // Picks the window named by the data row. Only WinApp is destroyed by cleanup, so the
        // other two windows are closed once their icon has been read.
        QWidget *w = window == QLatin1String("WinApp")     ? static_cast<QWidget *>(WinApp::instance())
                     : window == QLatin1String("WinStart") ? static_cast<QWidget *>(WinStart::instance())
                                                           : static_cast<QWidget *>(WinAbout::instance());
        const QIcon icon = w->windowIcon();
        if (window != QLatin1String("WinApp"))
            w->close();
        QVERIFY(!icon.isNull());
        // The expected picture is the SVG rendered at each size. The icon must match it pixel for
        // pixel after both are converted to the same premultiplied format.
        QSvgRenderer installed(QFINDTESTDATA("../../resources/pravento.svg"));
        QVERIFY(installed.isValid());
        for (int size : {16, 32, 48, 64, 128}) {
            QImage expected(size, size, QImage::Format_ARGB32_Premultiplied);
            expected.fill(Qt::transparent);
            QPainter painter(&expected);
            installed.render(&painter);
            painter.end();
            const QImage shown = icon.pixmap(QSize(size, size)).toImage().convertToFormat(expected.format());
            QVERIFY2(shown == expected, qPrintable(QStringLiteral("%1 x %1").arg(size)));
        }
    }
};

PRAVENTO_TEST_MAIN(TestShell)
#include "tst_shell.moc"
