// The save for an end by exit(): when the display connection is lost, Qt
// ends the program with exit(1) from within the event loop, and the settings
// are saved on the way out (the real program under a dying X server is
// tests/app/display_lost.sh). Here, in child processes of this test that start
// up as the program does (App::run), the two rules around that save:
//   - an exit during the start-up restore writes nothing: the user's file
//     stays as it was, not replaced by a half-restored state;
//   - the quit's own save is the run's only one: an exit after it does not
//     save again.
#include "testmain.h"

#include "SettingsFiles.h"

#include "ChildRun.h"

#include "widgets/MenuBar1.h"
#include "mainwindow/layout/WinApp.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>

using namespace settingsfiles;

namespace {
// A settings file of a last run: the design state, a text in the first two
// fields, the third page.
QByteArray lastRun()
{
    return fileOf(100, 150, 2, kDesignRows, {"from the last run", "second field"}, true);
}
}

class TestSaveAtExit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void exitDuringTheRestoreWritesNothing()
    {
        if (childrun::inChild("exitDuringTheRestoreWritesNothing")) {
            // The restore sets the first field from line 23; the end comes
            // right then, with the lines after it not yet restored.
            WinApp *w = WinApp::instance();
            connect(w->field(QStringLiteral("TextField1")), &QLineEdit::textChanged, [](const QString &text) {
                if (text == QLatin1String("from the last run"))
                    std::exit(1);
            });
            App::instance()->run();
            std::fputs("the restore did not reach the first field\n", stderr);
            std::_Exit(3);
        }
        QTemporaryDir config;
        const QString path = QDir(config.path()).filePath(QStringLiteral("Pravento prefs"));
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(lastRun());
        }
        const ino_t inode = inodeOf(path);
        QCOMPARE(childrun::run(QStringLiteral("exitDuringTheRestoreWritesNothing"), config.path()), 1);
        QCOMPARE(readFile(path), lastRun());
        QCOMPARE(inodeOf(path), inode);
    }

    void theQuitSavesOnce()
    {
        if (childrun::inChild("theQuitSavesOnce")) {
            App *app = App::instance();
            // Connected after App's own: runs once the quit has saved.
            connect(app, &QCoreApplication::aboutToQuit, [] {
                std::printf("saved as inode %llu\n", static_cast<unsigned long long>(inodeOf(App::settingsPath())));
                std::fflush(stdout);
            });
            // Typed, and quit, once the main window shows, as a user does.
            auto *poll = new QTimer(app);
            connect(poll, &QTimer::timeout, [poll] {
                if (!WinApp::exists() || !WinApp::instance()->isVisible())
                    return;
                poll->stop();
                WinApp::instance()->field(QStringLiteral("TextField1"))->setText(QStringLiteral("typed"));
                MenuBar1::instance()->item(QStringLiteral("QuitItem"))->trigger();
            });
            poll->start(10);
            const int status = app->run();
            // An end by exit() after the quit, while App still lives.
            std::exit(status == 0 ? 0 : 3);
        }
        QTemporaryDir config;
        const QString path = QDir(config.path()).filePath(QStringLiteral("Pravento prefs"));
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(lastRun());
        }
        QByteArray said;
        QCOMPARE(childrun::run(QStringLiteral("theQuitSavesOnce"), config.path(), &said), 0);
        // The file the quit wrote is the one that stays.
        QByteArray saved;
        for (const QByteArray &line : said.split('\n'))
            if (line.startsWith("saved as inode "))
                saved = line;
        QCOMPARE(saved, QByteArray("saved as inode ") + QByteArray::number(qulonglong(inodeOf(path))));
        const QList<QByteArray> lines = readFile(path).split('\n');
        QCOMPARE(lines.value(22), QByteArray("typed"));
        QCOMPARE(lines.value(23), QByteArray("second field"));
    }
};

PRAVENTO_TEST_MAIN(TestSaveAtExit)
#include "tst_save_at_exit.moc"
