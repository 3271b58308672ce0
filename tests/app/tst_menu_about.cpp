// The menu commands the program carries out and the about window.
#include "testmain.h"

#include "widgets/MenuBar1.h"
#include "widgets/PictureArea.h"
#include "widgets/Pictures.h"
#include "app/WinAbout.h"
#include "app/WinStart.h"
#include "mainwindow/layout/WinApp.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <algorithm>

namespace {
// Looks up a menu action by object name through the menu bar singleton; the name goes through
// Latin-1, so it must be plain ASCII such as "AboutItem".
QAction *item(const char *name)
{
    return MenuBar1::instance()->item(QString::fromLatin1(name));
}

void closeAbout()
{
    // Closing is skipped when no about window exists. The deferred-deletion flush after it
    // destroys anything the close queued for deletion now rather than at some later loop turn, so
    // the next test starts without a leftover window.
    if (WinAbout::exists())
        WinAbout::instance()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void closeSplash()
{
    if (WinStart::exists()) {
        // The splash timer is stopped before the close so its timeout cannot fire later and run
        // Timer1_Action, which shows the main window.
        WinStart::instance()->Timer1()->stop();
        WinStart::instance()->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void press(QWidget *w, QEvent::Type type)
{
    // The event goes straight to the widget at local point (3, 3), with no hit testing by the
    // window system. A press reports the left button as held and a release reports no button held.
    const QPointF at(3, 3);
    QMouseEvent e(type, at, w->mapToGlobal(at), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

void hover(QWidget *w, bool enter)
{
    // An enter at (2, 2) or a bare Leave event is enough to make a widget change its cursor, so no
    // real pointer is needed.
    if (enter) {
        QEnterEvent e(QPointF(2, 2), QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)));
        QCoreApplication::sendEvent(w, &e);
    } else {
        QEvent e(QEvent::Leave);
        QCoreApplication::sendEvent(w, &e);
    }
}

// Runs the event loop with `steps` queued in it; returns whether the program
// quit by itself (rather than by the watchdog).
bool runUntilQuit(const std::function<void()> &steps)
{
    bool watchdog = false;
    // A zero-delay single shot fires only once exec() below is running, so the steps always run
    // inside the event loop.
    QTimer::singleShot(0, App::instance(), steps);
    QTimer guard;
    guard.setSingleShot(true);
    // If the program has not quit within 10 s, the guard ends the loop with code 7 and flags it,
    // and the function then returns false. Because the guard is a local, it is stopped when the
    // function returns.
    QObject::connect(&guard, &QTimer::timeout, App::instance(), [&] {
        watchdog = true;
        App::exit(7);
    });
    guard.start(10000);
    App::instance()->exec();
    return !watchdog;
}
}

// The about window's URL opener is redirected into m_opened, so link presses are recorded instead
// of opening anything.
class TestMenuAbout : public QObject
{
    Q_OBJECT
    QList<QUrl> m_opened;

private Q_SLOTS:
    void init()
    {
        m_opened.clear();
        // Each link press appends its URL here. The tests then compare the whole list, which shows
        // how many times a press opened the link.
        WinAbout::setUrlOpener([this](const QUrl &url) { m_opened.append(url); });
        // With the settings file removed, AppOpen starts from its defaults in every test.
        QFile::remove(App::settingsPath());
        App::instance()->AppOpen();
    }

    void cleanup()
    {
        // The about and splash windows are closed before the main window is destroyed. The opener
        // is then reset to an empty function and the resources folder to the default.
        closeAbout();
        closeSplash();
        WinApp::destroyInstance();
        WinAbout::setUrlOpener({});
        setResourcesFolder(QString());
        QFile::remove(App::settingsPath());
    }

    // First, before anything has loaded the about picture in this process.
    void aboutWindowWithoutItsPicture()
    {
        QTemporaryDir empty;
        // An empty temporary folder as the resources folder leaves the about picture unfindable.
        setResourcesFolder(empty.path());
        item("AboutItem")->trigger();
        WinAbout *about = WinAbout::instance();
        auto *content = static_cast<PictureArea *>(about->contentArea());
        // The window still opens, only without a backdrop.
        QVERIFY(content->backdrop().isNull());
        // The link hotspot works without the picture.
        press(about->label("StaticText3"), QEvent::MouseButtonPress);
        QCOMPARE(m_opened, QList<QUrl>{QUrl("https://maker.example/")});
        closeAbout();

        // The picture is asked for again by the next about window.
        setResourcesFolder(QString());
        item("AboutItem")->trigger();
        content = static_cast<PictureArea *>(WinAbout::instance()->contentArea());
        // The second window gets the full 650×375 picture, so a failed load is not remembered.
        QCOMPARE(content->backdrop().size(), QSize(650, 375));
    }

    void aboutWindowDesign()
    {
        QVERIFY(!WinAbout::exists());
        // The handler is called directly rather than through the menu action; it must create and
        // show the window all the same.
        App::instance()->_AboutItem_Action();
        QVERIFY(WinAbout::exists());
        WinAbout *about = WinAbout::instance();
        QVERIFY(about->isVisible());
        QVERIFY(!about->isModal());
        QCOMPARE(about->windowTitle(), QStringLiteral("Pravento: Névjegy"));
        QCOMPARE(about->contentArea()->size(), QSize(650, 375));
        // Equal cache keys show the backdrop shares the pixmap that picture() returns rather than
        // holding one loaded apart.
        QCOMPARE(static_cast<PictureArea *>(about->contentArea())->backdrop().cacheKey(),
                 picture(Picture::nevjegy).cacheKey());
        const Qt::WindowFlags flags = about->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        // The minimum size equals the maximum, so the window cannot be resized.
        QCOMPARE(about->minimumSize(), about->maximumSize());   // not resizable

        QCOMPARE(about->label("StaticText4")->text(), QStringLiteral("Ver.: 1.0.0"));
        QCOMPARE(about->label("StaticText4")->geometry(), QRect(368, 345, 130, 20));
        QPushButton *ok = about->okButton();
        QCOMPARE(ok->objectName(), QStringLiteral("PushButton1"));
        QCOMPARE(ok->text(), QStringLiteral("Ok"));
        QVERIFY(ok->isDefault());
        QCOMPARE(ok->geometry(), QRect(510, 340, 120, 20));
        QCOMPARE(about->label("StaticText1")->geometry(), QRect(17, 300, 150, 14));
        QCOMPARE(about->label("StaticText2")->geometry(), QRect(17, 317, 148, 14));
        QCOMPARE(about->label("StaticText3")->geometry(), QRect(219, 349, 50, 13));
        // The link labels carry no text of their own. What the user sees there is drawn by the
        // backdrop, which linkTextsAreWhereTheLinksAre checks on a rendered window.
        for (const char *name : {"StaticText1", "StaticText2", "StaticText3"})
            QVERIFY(about->label(name)->text().isEmpty());
    }

    void links_data()
    {
        // Each row gives the link label's object name, its tooltip and the URL a press must open.
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QUrl>("url");
        QTest::newRow("product") << "StaticText1" << "Go to: https://pravento.example/"
                                 << QUrl("https://pravento.example/");
        QTest::newRow("mail") << "StaticText2" << "Send mail to info@pravento.example"
                              << QUrl("mailto:info@pravento.example");
        QTest::newRow("maker") << "StaticText3" << "Go to: https://maker.example/"
                               << QUrl("https://maker.example/");
    }

    void links()
    {
        QFETCH(QString, area);
        QFETCH(QString, tip);
        QFETCH(QUrl, url);
        item("AboutItem")->trigger();
        QLabel *link = WinAbout::instance()->label(area);
        QCOMPARE(link->toolTip(), tip);

        hover(link, true);
        // Entering the label turns the cursor into a pointing hand, and leaving it restores the
        // arrow.
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        hover(link, false);
        QCOMPARE(link->cursor().shape(), Qt::ArrowCursor);

        // Opened on the press itself, again at every press; the release
        // opens nothing.
        press(link, QEvent::MouseButtonPress);
        QCOMPARE(m_opened, QList<QUrl>{url});
        press(link, QEvent::MouseButtonRelease);
        QCOMPARE(m_opened.size(), 1);
        press(link, QEvent::MouseButtonPress);
        QCOMPARE(m_opened, (QList<QUrl>{url, url}));
    }

    // What the user sees is what reacts: each link's text is drawn inside
    // its link area, and pointing at the text and clicking it reaches that
    // area. The window is rendered for real, picture and all.
    void linkTextsAreWhereTheLinksAre_data() { links_data(); }

    void linkTextsAreWhereTheLinksAre()
    {
        QFETCH(QString, area);
        QFETCH(QString, tip);
        QFETCH(QUrl, url);
        item("AboutItem")->trigger();
        WinAbout *about = WinAbout::instance();
        // The window must be exposed before grab(), so that the picture is actually rendered.
        QVERIFY(QTest::qWaitForWindowExposed(about));
        QWidget *content = about->contentArea();
        // The label's geometry is in the content area's coordinates, the same ones the grabbed
        // image uses.
        const QRect rect = about->label(area)->geometry();
        QList<QRect> areas;
        for (const char *name : {"StaticText1", "StaticText2", "StaticText3"})
            areas << about->label(name)->geometry();

        // Around the area, clear of the other areas, lies the plain background
        // (its median colour); JPEG noise may stray from it a little, text not.
        const QImage shot = content->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shot.size(), QSize(650, 375));
        // The band is a ring 4 px wide around the link's rectangle.
        constexpr int kBand = 4;
        QList<QPoint> band;
        // Ring pixels that fall inside any link area are left out, so text belonging to a
        // neighbouring link is not counted as stray ink.
        const QRect around = rect.adjusted(-kBand, -kBand, kBand, kBand);
        for (int y = around.top(); y <= around.bottom(); ++y)
            for (int x = around.left(); x <= around.right(); ++x)
                if (std::none_of(areas.cbegin(), areas.cend(),
                                 [&](const QRect &r) { return r.contains(x, y); }))
                    band << QPoint(x, y);
        QList<int> channel[3];
        for (const QPoint &at : band) {
            const QRgb c = shot.pixel(at);
            channel[0] << qRed(c);
            channel[1] << qGreen(c);
            channel[2] << qBlue(c);
        }
        // For each channel, the median of the ring pixels is taken as the background. After
        // sorting, element size/2 is used; with 9 values that is the fifth.
        int bg[3];
        for (int i = 0; i < 3; ++i) {
            std::sort(channel[i].begin(), channel[i].end());
            bg[i] = channel[i].at(channel[i].size() / 2);
        }
        // The distance is the largest of the three per-channel differences from the background, so
        // a strong change in one channel alone counts.
        const auto distance = [&](const QPoint &at) {
            const QRgb c = shot.pixel(at);
            return std::max({std::abs(qRed(c) - bg[0]), std::abs(qGreen(c) - bg[1]),
                             std::abs(qBlue(c) - bg[2])});
        };
        // Any ring pixel more than 40 away from the background would be text spilling out of its
        // link area.
        for (const QPoint &at : band)
            QVERIFY2(distance(at) <= 40, qPrintable(QStringLiteral("ink at %1,%2 outside %3")
                                                        .arg(at.x()).arg(at.y()).arg(area)));
        // Inside the area, at least 30 pixels must be more than 100 away from the background,
        // which proves text is actually drawn there.
        int ink = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                ink += distance(QPoint(x, y)) > 100;
        QVERIFY2(ink >= 30, qPrintable(QStringLiteral("%1 ink pixels in %2").arg(ink).arg(area)));

        // The user points at the middle of the text and clicks it.
        QWindow *window = about->windowHandle();
        // The label centre is mapped from content coordinates to window coordinates, because
        // childAt and the QTest window functions work in the about window's coordinates.
        const QPoint at = content->mapTo(about, rect.center());
        // The hit test must find the label itself, so no other widget covers the text.
        QWidget *under = about->childAt(at);
        QCOMPARE(under, about->label(area));
        // The pointer comes onto the window away from the links, as the
        // window system reports it, then moves onto the text.
        const QPointF outside = content->mapTo(about, QPoint(5, 200));
        QEnterEvent enter(outside, outside, about->mapToGlobal(outside));
        // The enter goes to the QWindow at a point clear of the links. The following mouseMove
        // then lets Qt's own dispatch deliver enter and move events to the label.
        QCoreApplication::sendEvent(window, &enter);
        QTest::mouseMove(window, at);
        QCOMPARE(under->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(under->toolTip(), tip);
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at);
        QCOMPARE(m_opened, QList<QUrl>{url});
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at);
        QCOMPARE(m_opened, QList<QUrl>{url});
    }

    void aboutItemIsOffWhileTheWindowIsOpen_data()
    {
        // Four ways to close the window: the Ok button, the Return key on the window, a plain
        // close, and the close menu item.
        QTest::addColumn<QString>("how");
        QTest::newRow("Ok") << "ok";
        QTest::newRow("Return key") << "return";
        QTest::newRow("close box") << "closebox";
        QTest::newRow("Bezárás") << "closeitem";
    }

    void aboutItemIsOffWhileTheWindowIsOpen()
    {
        QFETCH(QString, how);
        QAction *aboutItem = item("AboutItem");
        QVERIFY(aboutItem->isEnabled());
        aboutItem->trigger();
        // QPointer turns null when the window object is deleted, which shows the deletion further
        // down.
        QPointer<WinAbout> first = WinAbout::instance();
        QVERIFY(!aboutItem->isEnabled());
        // MenuBar1's autoEnable answer for the item is false too, not only the action's own state.
        QVERIFY(!MenuBar1::instance()->autoEnable("AboutItem"));

        if (how == "ok")
            first->okButton()->click();
        else if (how == "return")
            QTest::keyClick(first.data(), Qt::Key_Return);
        else if (how == "closebox")
            first->close();
        else
            item("CloseItem")->trigger();
        // Right after closing, the instance is gone and the item is enabled again. The object
        // itself is destroyed only when deferred deletions are flushed.
        QVERIFY(!WinAbout::exists());
        QVERIFY(aboutItem->isEnabled());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());

        // A fresh window, its tips and version set again.
        aboutItem->trigger();
        WinAbout *second = WinAbout::instance();
        QCOMPARE(second->label("StaticText2")->toolTip(), QStringLiteral("Send mail to info@pravento.example"));
        QCOMPARE(second->label("StaticText4")->text(), QStringLiteral("Ver.: 1.0.0"));
        QVERIFY(!aboutItem->isEnabled());
    }

    void closeItemClosesTheAboutWindowThenQuits()
    {
        App *app = App::instance();
        WinApp::instance()->show();
        bool aboutClosedFirst = false;
        bool stillRunning = false;
        const bool quit = runUntilQuit([&] {
            item("AboutItem")->trigger();
            // The main window in front of the about window.
            WinApp::instance()->raise();
            WinApp::instance()->activateWindow();
            item("CloseItem")->trigger();
            // This is read right after the first close command: the about window is gone and the
            // item enabled. The 50 ms timer firing then shows the loop kept running.
            aboutClosedFirst = !WinAbout::exists() && item("AboutItem")->isEnabled();
            QTimer::singleShot(50, App::instance(), [&] {
                stillRunning = true;
                // The page goes to index 0 and then to index 1 before the second close command,
                // which quits.
                App::instance()->_EgyItem_Action();
                item("KettoItem")->trigger();
                item("CloseItem")->trigger();
            });
        });
        QVERIFY(quit);
        QVERIFY(aboutClosedFirst);
        QVERIFY(stillRunning);
        // Quitting wrote the settings file.
        QFile f(App::settingsPath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The settings file's fifth line (index 4) holds the page. Here it is "1", from KettoItem.
        QCOMPARE(f.readAll().split('\n').at(4), QByteArray("1"));
        QCOMPARE(int(app->ppage), 1);
    }

    void closeItemQuitsWhileTheSplashIsUp()
    {
        // Only the splash exists and the main window is never shown; the close command must still
        // end the loop before the watchdog does.
        WinStart::instance();
        QVERIFY(runUntilQuit([] { item("CloseItem")->trigger(); }));
    }

    void closingTheMainWindowQuitsAndWrites()
    {
        WinApp::instance()->show();
        QVERIFY(runUntilQuit([] {
            // The page is set directly so that closing the main window must write it; the check
            // below expects "3" on the settings file's fifth line.
            App::instance()->ppage = 3;
            WinApp::instance()->close();
        }));
        QFile f(App::settingsPath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll().split('\n').at(4), QByteArray("3"));
    }

    void minimiseMinimisesTheMainWindowOnly()
    {
        WinApp *w = WinApp::instance();
        w->show();
        item("AboutItem")->trigger();
        WinAbout *about = WinAbout::instance();
        about->raise();
        // Only the main window is minimised; the about window stays visible and unminimised.
        App::instance()->_MinimizeItem_Action();
        QVERIFY(w->isMinimized());
        QVERIFY(!about->isMinimized());
        QVERIFY(about->isVisible());

        // A page command leaves it minimised.
        item("HetItem")->trigger();
        // Index 6 is HetItem's page; switching pages leaves the window minimised.
        QCOMPARE(w->pagePanel()->currentIndex(), 6);
        QVERIFY(w->isMinimized());
    }

    void minimiseBeforeTheMainWindowIsShown()
    {
        WinStart::instance();
        WinApp *w = WinApp::instance();
        // The splash is up and the main window not shown yet; the command only takes note, and
        // Timer1_Action later shows the window minimised.
        item("MinimizeItem")->trigger();
        // Not shown by the command; the splash timer shows it minimised.
        QVERIFY(!w->isVisible());
        WinStart::instance()->Timer1_Action();
        QVERIFY(w->isVisible());
        QVERIFY(w->isMinimized());
    }

    void pageCommands_data()
    {
        // Each row gives a page command's object name and the page panel index it selects, from 0
        // through 6.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("page");
        QTest::newRow("EgyItem") << "EgyItem" << 0;
        QTest::newRow("KettoItem") << "KettoItem" << 1;
        QTest::newRow("HaromItem") << "HaromItem" << 2;
        QTest::newRow("NegyItem") << "NegyItem" << 3;
        QTest::newRow("OtItem") << "OtItem" << 4;
        QTest::newRow("HatItem") << "HatItem" << 5;
        QTest::newRow("HetItem") << "HetItem" << 6;
    }

    // While the splash window is up the main window is hidden: the command
    // sets its page, and the window is then shown on that page.
    void pageCommands()
    {
        QFETCH(QString, name);
        QFETCH(int, page);
        WinStart *splash = WinStart::instance();
        WinApp *w = WinApp::instance();
        // For the first page the panel is first moved to index 3, so the check sees a real change
        // and not the index left from the start.
        if (page == 0)
            w->pagePanel()->setCurrentIndex(3);
        item(qPrintable(name))->trigger();
        QVERIFY(!w->isVisible());
        QCOMPARE(w->pagePanel()->currentIndex(), page);
        QCOMPARE(int(App::instance()->ppage), page);
        // Runs the splash timer's action at once instead of waiting for it.
        splash->Timer1_Action();
        QVERIFY(w->isVisible());
        QCOMPARE(w->pagePanel()->currentIndex(), page);
    }

    void pageShortcutWhileTheSplashIsActive()
    {
        WinStart *splash = WinStart::instance();
        splash->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(splash));
        // Ctrl+6 sent to the active splash reaches the page command, which sets index 5 both on
        // the panel and in App::ppage.
        QTest::keyClick(splash, Qt::Key_6, Qt::ControlModifier);
        QCOMPARE(WinApp::instance()->pagePanel()->currentIndex(), 5);
        QCOMPARE(int(App::instance()->ppage), 5);
    }

    void helpCommandWhileTheAboutWindowIsInFront()
    {
        WinApp *w = WinApp::instance();
        w->show();
        item("AboutItem")->trigger();
        // The handler called directly must toggle the help while the about window is in front;
        // phlp goes false and the item's text changes with it.
        App::instance()->_ShowHideHelpItem_Action();
        QCOMPARE(App::instance()->phlp, false);
        QCOMPARE(item("ShowHideHelpItem")->text(), QStringLiteral("Súgó megjelenítése"));
        // Triggering the item toggles phlp back and swaps the text back, and the about window
        // stays open.
        item("ShowHideHelpItem")->trigger();
        QCOMPARE(App::instance()->phlp, true);
        QCOMPARE(item("ShowHideHelpItem")->text(), QStringLiteral("Súgó elrejtése"));
        QVERIFY(WinAbout::exists());
    }
};

PRAVENTO_TEST_MAIN(TestMenuAbout)
#include "tst_menu_about.moc"
