// The help box toggle: the two layouts of the bottom strip, the order of its
// writes, the menu item's text, and a remembered hidden help box brought back
// by the splash window's timer.
#include "testmain.h"

#include "widgets/MenuBar1.h"
#include "app/WinStart.h"
#include "mainwindow/layout/WinApp.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {
// The item reads kHide while the help box is shown and kShow while it is hidden; cleanup puts
// kHide back.
const QString kHide = QStringLiteral("Súgó elrejtése");
const QString kShow = QStringLiteral("Súgó megjelenítése");

QAction *helpItem()
{
    return MenuBar1::instance()->item(QStringLiteral("ShowHideHelpItem"));
}

// Expected state of the bottom strip: between the two layouts caption and list move left by 200
// (672 to 472, 842 to 642), and the button top and content height both drop by 73 (740 to 667, 780
// to 707).
struct Layout {
    bool boxShown;
    int captionLeft, listLeft, buttonTop, height;
    QString itemText;
};

const Layout kShown{true, 672, 842, 740, 780, kHide};
const Layout kHidden{false, 472, 642, 667, 707, kShow};

// Checks isHidden rather than isVisible, so the comparison holds even while the window itself is
// not shown, as in the splash test before its timer acts; the fixed rows 667 and 668 and width 980
// must not change in either layout.
void verifyLayout(const Layout &l)
{
    WinApp *w = WinApp::instance();
    QCOMPARE(!w->control("GroupBox1")->isHidden(), l.boxShown);
    QCOMPARE(!w->control("StaticText34")->isHidden(), l.boxShown);
    QCOMPARE(w->control("StaticText214")->geometry(), QRect(l.captionLeft, 668, 158, 20));
    QCOMPARE(w->control("PopupMenu17")->geometry(), QRect(l.listLeft, 667, 118, 20));
    QCOMPARE(w->control("PushButton1")->geometry(), QRect(780, l.buttonTop, 180, 20));
    QCOMPARE(w->contentHeight(), l.height);
    QCOMPARE(w->contentArea()->width(), 980);
    QCOMPARE(helpItem()->text(), l.itemText);
}

// Records, in order, each write of the toggle that Qt makes observable, with
// the help flag as it stood at that moment.
class WriteRecorder : public QObject
{
public:
    // Each entry ends in "(shown)" or "(hidden)" after the help flag as it stood at that write.
    QStringList writes;

    // Built after the window is shown in writesInOrder, so the first show's events are not
    // recorded and only the toggle's writes appear.
    explicit WriteRecorder(WinApp *w)
    {
        for (const char *name : {"StaticText34", "GroupBox1", "StaticText214", "PopupMenu17", "PushButton1"})
            w->control(name)->installEventFilter(this);
        w->contentArea()->installEventFilter(this);
        connect(helpItem(), &QAction::changed, this,
                [this] { note(QStringLiteral("item ") + helpItem()->text()); });
    }

protected:
    // Returns false so every event still reaches its widget; moves of PushButton1 note its top,
    // other moves note the left edge, and resizes are noted only for the object named
    // WinAppContent.
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // Every filtered object is a widget, since the filter is installed only on controls and
        // the content area.
        auto *w = static_cast<QWidget *>(o);
        const QString name = o->objectName();
        switch (e->type()) {
        case QEvent::Hide: note(name + " hidden"); break;
        case QEvent::Show: note(name + " shown"); break;
        case QEvent::Move:
            note(name + (name == "PushButton1" ? " top " + QString::number(w->y())
                                               : " left " + QString::number(w->x())));
            break;
        case QEvent::Resize:
            if (name == "WinAppContent")
                note("height " + QString::number(w->height()));
            break;
        default: break;
        }
        return false;
    }

private:
    void note(const QString &what)
    {
        // Reads the flag at the moment of each write, which shows whether the flag flips before or
        // after the layout changes.
        writes << what + (App::instance()->phlp ? " (shown)" : " (hidden)");
    }
};
}

class TestHelpToggle : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        // Each test starts without a settings file left by an earlier one.
        QFile::remove(App::settingsPath());
        App::instance()->AppOpen();
    }

    void cleanup()
    {
        if (WinStart::exists()) {
            // The timer is stopped before the splash closes so it cannot fire into the next test.
            WinStart::instance()->Timer1()->stop();
            WinStart::instance()->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        WinApp::destroyInstance();
        // The item belongs to the shared bar, which outlives the window.
        helpItem()->setText(kHide);
        QFile::remove(App::settingsPath());
    }

    void writesInOrder()
    {
        WinApp *w = WinApp::instance();
        w->show();
        // The recorder is a local, so its filters and connection end with this test.
        WriteRecorder rec(w);
        w->ShowHideHelp();
        // Hiding writes the five controls from help box to button; showing writes them in the
        // reverse order, and in both the height and then the item text come last.
        QCOMPARE(rec.writes, QStringList({
                                 "StaticText34 hidden (hidden)",
                                 "GroupBox1 hidden (hidden)",
                                 "StaticText214 left 472 (hidden)",
                                 "PopupMenu17 left 642 (hidden)",
                                 "PushButton1 top 667 (hidden)",
                                 "height 707 (hidden)",
                                 "item Súgó megjelenítése (hidden)",
                             }));
        rec.writes.clear();
        w->ShowHideHelp();
        QCOMPARE(rec.writes, QStringList({
                                 "PushButton1 top 740 (shown)",
                                 "PopupMenu17 left 842 (shown)",
                                 "StaticText214 left 672 (shown)",
                                 "GroupBox1 shown (shown)",
                                 "StaticText34 shown (shown)",
                                 "height 780 (shown)",
                                 "item Súgó elrejtése (shown)",
                             }));
    }

    void twoTogglesBringTheLayoutBack()
    {
        App *app = App::instance();
        WinApp *w = WinApp::instance();
        w->show();
        const int fullHeight = w->height();
        verifyLayout(kShown);
        QCOMPARE(app->phlp, true);

        // The first toggle goes through the app's slot and the second through the menu item, so
        // both entry points are covered.
        app->_ShowHideHelpItem_Action();
        verifyLayout(kHidden);
        QCOMPARE(app->phlp, false);
        QVERIFY(!w->label("StaticText34")->isVisible());
        // The window itself is 73 pixels shorter.
        QCOMPARE(w->height(), fullHeight - 73);

        helpItem()->trigger();
        verifyLayout(kShown);
        QCOMPARE(app->phlp, true);
        QVERIFY(w->label("StaticText34")->isVisible());
        QCOMPARE(w->height(), fullHeight);
    }

    void helpTextSurvivesTheToggle()
    {
        WinApp *w = WinApp::instance();
        w->label("StaticText34")->setText(QStringLiteral("Hibás adat"));
        // Text set on the help label while it is hidden must still be there once it is shown
        // again.
        w->ShowHideHelp();
        w->label("StaticText34")->setText(QStringLiteral("Kötelező mező"));
        w->ShowHideHelp();
        QCOMPARE(w->label("StaticText34")->text(), QStringLiteral("Kötelező mező"));
    }

    // The flag decides, not the layout: a remembered hidden help box whose
    // layout the splash timer has not applied yet is shown by the command.
    void toggleFollowsTheFlagAlone()
    {
        App *app = App::instance();
        WinApp *w = WinApp::instance();
        // The flag is cleared without applying the hidden layout, so only the flag can make the
        // command show the box.
        app->phlp = false;
        w->ShowHideHelp();
        verifyLayout(kShown);
        QCOMPARE(app->phlp, true);
    }

    void splashTimerAppliesTheRememberedHelpBox_data()
    {
        QTest::addColumn<QByteArray>("helpLine");
        QTest::addColumn<bool>("shown");
        QTest::newRow("0") << QByteArray("0") << false;
        QTest::newRow("1") << QByteArray("1") << true;
        // Only a line of exactly "0" hides the box; a trailing blank leaves it shown.
        QTest::newRow("0 with a blank") << QByteArray("0 ") << true;
    }

    void splashTimerAppliesTheRememberedHelpBox()
    {
        QFETCH(QByteArray, helpLine);
        QFETCH(bool, shown);
        App *app = App::instance();
        // Closing writes the settings file; split must give 74 pieces, piece 72 is replaced, and
        // the others are joined back unchanged.
        app->AppClose();
        QFile f(App::settingsPath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QList<QByteArray> lines = f.readAll().split('\n');
        f.close();
        QCOMPARE(lines.size(), 74);
        lines[72] = helpLine;
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(lines.join('\n'));
        f.close();

        // The window is rebuilt with the splash already present, so it opens hidden and waits for
        // the splash timer.
        WinApp::destroyInstance();
        WinStart::instance();
        app->AppOpen();
        QCOMPARE(app->phlp, shown);
        // Until the timer acts the window is hidden and keeps its design layout.
        QVERIFY(!WinApp::instance()->isVisible());
        verifyLayout(kShown);

        // Polls up to 5000 ms for the splash timer to close the splash.
        QTRY_VERIFY_WITH_TIMEOUT(!WinStart::exists(), 5000);
        QVERIFY(WinApp::instance()->isVisible());
        verifyLayout(shown ? kShown : kHidden);
        QCOMPARE(app->phlp, shown);
    }

    // The command used before the timer acts: the flag turns true, nothing
    // visible changes, and the timer then leaves the box shown.
    void commandBeforeTheSplashTimer()
    {
        App *app = App::instance();
        WinStart *splash = WinStart::instance();
        app->phlp = false;   // as restored from a file whose last line is "0"
        helpItem()->trigger();
        QCOMPARE(app->phlp, true);
        verifyLayout(kShown);
        // The timer's slot is called directly rather than waited for, so the command is sure to
        // come first.
        splash->Timer1_Action();
        verifyLayout(kShown);
        QCOMPARE(app->phlp, true);
    }
};

PRAVENTO_TEST_MAIN(TestHelpToggle)
#include "tst_helptoggle.moc"
