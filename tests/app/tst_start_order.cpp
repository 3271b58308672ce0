// The order of the start-up, in child processes of this test that start up
// as the program does (App::run): the splash window paints before the open
// event builds the main window and restores the settings into it; the
// restore runs once, before the splash timer shows the main window; a
// command or an end that comes before the restore finds the settings as the
// restore would leave them, or leaves the file alone; after the restore the
// main window is painted once while hidden, so that its show draws from
// Qt's caches, unless a quit comes first. (The real program quit while its
// splash window shows: early_quit_xvfb.sh.)
#include "testmain.h"

#include "SettingsFiles.h"

#include "ChildRun.h"

#include "widgets/MenuBar1.h"
#include "app/WinStart.h"
#include "mainwindow/layout/WinApp.h"

#include <QAction>
#include <QLabel>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sys/stat.h>

using namespace settingsfiles;

namespace {

// A settings file of a last run: the third page, a text in the first field,
// and text in the reserved lines 3 and 4, which a save writes empty: any
// save changes the file.
QByteArray lastRun()
{
    return edited(fileOf(100, 150, 2, kDesignRows, {"from the last run"}, true), {{3, "reserved"}, {4, "reserved"}});
}

QString writeLastRun(const QTemporaryDir &config)
{
    const QString path = QDir(config.path()).filePath(QStringLiteral("Pravento prefs"));
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(lastRun());
    return path;
}

// What the child says, on standard output among the test library's lines.
void say(const QByteArray &line)
{
    std::printf("child: %s\n", line.constData());
    std::fflush(stdout);
}

QByteArray childSaid(const QByteArray &out)
{
    QByteArray said;
    for (const QByteArray &line : out.split('\n'))
        if (line.startsWith("child: "))
            said += line.mid(7) + '\n';
    return said;
}

// In the child: runs `step` from the event loop as soon as it runs, which
// is before the splash window's first paint; says whether the restore had
// run by then (the restore builds the main window first).
void atOnce(const std::function<void()> &step)
{
    QTimer::singleShot(0, App::instance(), [step] {
        say(WinApp::exists() ? "restored before" : "not restored before");
        step();
    });
}

// In the child: runs `step` once the splash timer has shown the main window.
void onceShown(const std::function<void()> &step)
{
    auto *poll = new QTimer(App::instance());
    QObject::connect(poll, &QTimer::timeout, [poll, step] {
        if (!WinApp::exists() || !WinApp::instance()->isVisible())
            return;
        poll->stop();
        step();
    });
    poll->start(5);
}

void quit()
{
    MenuBar1::instance()->item(QStringLiteral("QuitItem"))->trigger();
}

// In the child: starts up; once the main window shows, says which page it
// shows and quits.
[[noreturn]] void startAndSayThePageShown()
{
    onceShown([] {
        say("shown on page " + QByteArray::number(WinApp::instance()->pagePanel()->currentIndex()));
        quit();
    });
    std::exit(App::instance()->run());
}

// Sees the splash window's first paint before the window does.
class SplashPaint : public QObject
{
public:
    explicit SplashPaint(std::function<void()> atPaint) : m_atPaint(std::move(atPaint)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (m_atPaint && event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->window()->objectName() == QLatin1String("WinStart")) {
            m_atPaint();
            m_atPaint = nullptr;
        }
        return false;
    }

private:
    std::function<void()> m_atPaint;
};

// Sees the main window painted while hidden: its first show made ready.
class HiddenPaint : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_seen && event->type() == QEvent::Paint && watched->isWidgetType()) {
            QWidget *top = static_cast<QWidget *>(watched)->window();
            if (top->objectName() == QLatin1String("WinApp") && !top->isVisible()) {
                m_seen = true;
                say(WinStart::exists() ? "main window painted hidden while the splash shows"
                                       : "main window painted hidden late");
            }
        }
        return false;
    }

private:
    bool m_seen = false;
};

// Runs `atAction` as the splash timer's action is about to run.
class AtTimer : public QObject
{
public:
    explicit AtTimer(std::function<void()> atAction) : m_atAction(std::move(atAction)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (m_atAction && event->type() == QEvent::Timer && watched->objectName() == QLatin1String("Timer1")) {
            m_atAction();
            m_atAction = nullptr;
        }
        return false;
    }

private:
    std::function<void()> m_atAction;
};

} // namespace

class TestStartOrder : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The splash window paints while the main window does not exist yet;
    // the restore follows before the timer's action, and the timer's action
    // does not run it again: a command between the two stands.
    void theSplashPaintsBeforeTheRestoreWhichRunsOnce()
    {
        if (childrun::inChild("theSplashPaintsBeforeTheRestoreWhichRunsOnce")) {
            App::instance()->installEventFilter(new SplashPaint([] {
                say(WinApp::exists() ? "main window at the splash's paint" : "no main window at the splash's paint");
            }));
            // Once restored, and while the splash window still shows, the
            // sixth page is chosen from the menu.
            auto *poll = new QTimer(App::instance());
            connect(poll, &QTimer::timeout, [poll] {
                if (!WinApp::exists())
                    return;
                poll->stop();
                say(WinStart::exists() ? "restored while the splash shows" : "restored late");
                MenuBar1::instance()->item(QStringLiteral("HatItem"))->trigger();
            });
            poll->start(5);
            startAndSayThePageShown();
        }
        QTemporaryDir config;
        const QString path = writeLastRun(config);
        QByteArray said;
        QCOMPARE(childrun::run(QStringLiteral("theSplashPaintsBeforeTheRestoreWhichRunsOnce"), config.path(), &said), 0);
        QCOMPARE(childSaid(said), QByteArray("no main window at the splash's paint\n"
                                  "restored while the splash shows\n"
                                  "shown on page 5\n"));
        const QList<QByteArray> lines = readFile(path).split('\n');
        QCOMPARE(lines.value(4), QByteArray("5"));
        QCOMPARE(lines.value(22), QByteArray("from the last run"));
    }

    // After the restore, while the splash window still shows, the main
    // window is painted once into an image: the timer's action finds it as
    // the restore left it, hidden, where the file put it, on its page, with
    // its texts, no field focused and no help shown, and the quit saves
    // exactly that.
    void theMainWindowIsMadeReadyWhileTheSplashShows()
    {
        if (childrun::inChild("theMainWindowIsMadeReadyWhileTheSplashShows")) {
            App::instance()->installEventFilter(new HiddenPaint);
            // As the splash timer acts, before the show.
            App::instance()->installEventFilter(new AtTimer([] {
                WinApp *w = WinApp::instance();
                say("at the timer: " + QByteArray(w->isVisible() ? "shown" : "hidden") + " at "
                    + QByteArray::number(w->Top()) + "," + QByteArray::number(w->Left()) + " on page "
                    + QByteArray::number(w->pagePanel()->currentIndex()) + ", first field \""
                    + w->field(QStringLiteral("TextField1"))->text().toUtf8() + "\", help \""
                    + w->label(QStringLiteral("StaticText34"))->text().toUtf8() + "\", focus "
                    + (w->focusWidget() ? w->focusWidget()->objectName().toUtf8() : "none"));
            }));
            onceShown(quit);
            std::exit(App::instance()->run());
        }
        QTemporaryDir config;
        const QString path = writeLastRun(config);
        QByteArray said;
        QCOMPARE(childrun::run(QStringLiteral("theMainWindowIsMadeReadyWhileTheSplashShows"), config.path(), &said), 0);
        QCOMPARE(childSaid(said), QByteArray("main window painted hidden while the splash shows\n"
                                             "at the timer: hidden at 100,150 on page 2, "
                                             "first field \"from the last run\", help \"\", focus none\n"));
        // Saved as restored; only the reserved lines are written empty.
        QCOMPARE(readFile(path), edited(lastRun(), {{3, ""}, {4, ""}}));
    }

    // A quit that comes right after the restore, before the main window is
    // made ready, ends the run: nothing is painted for a show that will not
    // come, and the quit saves as it does after any restore.
    void aQuitAfterTheRestoreCancelsTheReadying()
    {
        if (childrun::inChild("aQuitAfterTheRestoreCancelsTheReadying")) {
            App::instance()->installEventFilter(new HiddenPaint);
            // Queued at the splash's paint after the open event, so it runs
            // right after it, before the readying that the open event queues.
            atOnce([] {
                connect(WinStart::instance(), &WinStart::painted, App::instance(), [] {
                    say(WinApp::exists() ? "quit after the restore" : "quit before the restore");
                    quit();
                }, Qt::QueuedConnection);
            });
            std::exit(App::instance()->run());
        }
        QTemporaryDir config;
        const QString path = writeLastRun(config);
        QByteArray said;
        QCOMPARE(childrun::run(QStringLiteral("aQuitAfterTheRestoreCancelsTheReadying"), config.path(), &said), 0);
        QCOMPARE(childSaid(said), QByteArray("not restored before\nquit after the restore\n"));
        QCOMPARE(readFile(path), edited(lastRun(), {{3, ""}, {4, ""}}));
    }

    // A page command from the menu before the restore (the splash window
    // has yet to paint) acts on the restored window: the restore does not
    // undo it, and the remembered page is the one shown.
    void aCommandBeforeTheRestoreActsAfterIt()
    {
        if (childrun::inChild("aCommandBeforeTheRestoreActsAfterIt")) {
            atOnce([] { MenuBar1::instance()->item(QStringLiteral("HatItem"))->trigger(); });
            startAndSayThePageShown();
        }
        QTemporaryDir config;
        const QString path = writeLastRun(config);
        QByteArray said;
        QCOMPARE(childrun::run(QStringLiteral("aCommandBeforeTheRestoreActsAfterIt"), config.path(), &said), 0);
        QCOMPARE(childSaid(said), QByteArray("not restored before\nshown on page 5\n"));
        const QList<QByteArray> lines = readFile(path).split('\n');
        QCOMPARE(lines.value(4), QByteArray("5"));
        QCOMPARE(lines.value(22), QByteArray("from the last run"));
    }

    // A quit, or an end by exit() (the display lost), before the restore:
    // App holds nothing of the user's yet, so nothing is written: a file
    // stays as it was, the same file, and where there was none, none is made.
    void anEndBeforeTheRestoreWritesNothing_data()
    {
        QTest::addColumn<bool>("byExit");
        QTest::addColumn<bool>("withFile");
        QTest::newRow("quit, a file") << false << true;
        QTest::newRow("quit, no file") << false << false;
        QTest::newRow("exit, a file") << true << true;
        QTest::newRow("exit, no file") << true << false;
    }

    void anEndBeforeTheRestoreWritesNothing()
    {
        if (childrun::inChild("anEndBeforeTheRestoreWritesNothing")) {
            const bool byExit = qEnvironmentVariableIsSet("END_BY_EXIT");
            atOnce([byExit] {
                if (byExit)
                    std::exit(1);
                quit();
            });
            std::exit(App::instance()->run());
        }
        QFETCH(bool, byExit);
        QFETCH(bool, withFile);
        QTemporaryDir config;
        const QString path = withFile ? writeLastRun(config) : QDir(config.path()).filePath("Pravento prefs");
        const ino_t inode = inodeOf(path);
        if (byExit)
            qputenv("END_BY_EXIT", "1");
        QByteArray said;
        const int status = childrun::run(QStringLiteral("anEndBeforeTheRestoreWritesNothing"), config.path(), &said);
        qunsetenv("END_BY_EXIT");
        QCOMPARE(status, byExit ? 1 : 0);
        QCOMPARE(childSaid(said), QByteArray("not restored before\n"));
        if (withFile) {
            QCOMPARE(readFile(path), lastRun());
            QCOMPARE(inodeOf(path), inode);
        }
        QCOMPARE(QDir(config.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                 withFile ? QStringList{"Pravento prefs"} : QStringList{});
    }
};

PRAVENTO_TEST_MAIN(TestStartOrder)
#include "tst_start_order.moc"
