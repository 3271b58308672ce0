// Saving the settings file is safe against a crash: a child process writes
// the settings file over and over, alternating two states, and is killed
// (SIGKILL) at random moments, many times over. After every kill the file is
// whole: the one that was there before the child started, or one of the two
// that the child writes, byte for byte, never a mix or a short file.
//
// Environment: PRAVENTO_SAVEKILL_RUNS=<n> (default 100), PRAVENTO_SAVEKILL_SEED=<n>.
#include "testmain.h"

#include "mainwindow/layout/WinApp.h"

#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <random>

#ifdef __linux__
#include <csignal>
#include <sys/prctl.h>
#endif

namespace {

// One of the two states the child writes; 50 long texts make each save take
// a while, so that kills land inside it.
void setState(App *app, char which)
{
    const bool a = which == 'A';
    app->pwt = a ? 111 : -222;
    app->pwl = a ? 333 : 444;
    app->ppage = a ? 3 : 6;
    for (size_t i = 0; i < app->pp.size(); ++i)
        app->pp[i] = uint8_t(a ? i % 2 : (i + 1) % 3);
    for (size_t i = 0; i < app->tf.size(); ++i)
        app->tf[i] = QString(20000, QLatin1Char(a ? 'a' : 'b')) + QString::number(i) + QStringLiteral("ő");
    app->phlp = a;
}

QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no file>");
}

} // namespace

class TestRobustSaveKill : public QObject
{
    Q_OBJECT

    QProcess *startChild(const QString &dir, const QString &mode)
    {
        auto *child = new QProcess(this);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir);
        env.insert(QStringLiteral("PRAVENTO_SAVEKILL_CHILD"), mode);
        child->setProcessEnvironment(env);
        child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child->start(QCoreApplication::applicationFilePath(), {QStringLiteral("writerChild")});
        return child;
    }

private Q_SLOTS:
    void killDuringSave()
    {
        const int runs = qEnvironmentVariableIsSet("PRAVENTO_SAVEKILL_RUNS")
                           ? qEnvironmentVariableIntValue("PRAVENTO_SAVEKILL_RUNS") : 100;
        const quint64 seed = qEnvironmentVariableIsSet("PRAVENTO_SAVEKILL_SEED")
                               ? qEnvironmentVariable("PRAVENTO_SAVEKILL_SEED").toULongLong() : 4321;
        std::mt19937_64 rng(seed);
        // On the disk, not in memory: the rename over the old file is what is tested.
        QTemporaryDir tmp(QDir(qEnvironmentVariable("PRAVENTO_TEST_TMP", QDir::tempPath())).filePath(QStringLiteral("savekill-XXXXXX")));
        QVERIFY(tmp.isValid());
        const QString dir = tmp.path();
        const QString path = QDir(dir).filePath(QStringLiteral("Pravento prefs"));

        // The three whole files: the old one, and the two the child writes.
        QProcess *prep = startChild(dir, QStringLiteral("refs"));
        QVERIFY(prep->waitForFinished(60000));
        QCOMPARE(prep->exitCode(), 0);
        const QByteArray old = contents(QDir(dir).filePath(QStringLiteral("O.ref")));
        const QByteArray a = contents(QDir(dir).filePath(QStringLiteral("A.ref")));
        const QByteArray b = contents(QDir(dir).filePath(QStringLiteral("B.ref")));
        QVERIFY(old.count('\n') == 73 && a.count('\n') == 73 && b.count('\n') == 73);
        QVERIFY(old != a && a != b && old != b);

        int sawOld = 0, sawA = 0, sawB = 0, leftovers = 0;
        for (int run = 0; run < runs; ++run) {
            for (const QString &f : QDir(dir).entryList(QDir::Files))
                if (f.startsWith(QLatin1String("Pravento prefs")))
                    QFile::remove(QDir(dir).filePath(f));
            QVERIFY(QFile::copy(QDir(dir).filePath(QStringLiteral("O.ref")), path));

            QProcess *child = startChild(dir, QStringLiteral("loop"));
            // Mostly while it saves; now and then anywhere from its start on.
            const bool early = rng() % 5 == 0;
            if (!early)
                QVERIFY2(child->waitForReadyRead(60000), "the writer did not start");
            QTest::qSleep(int(rng() % (early ? 250 : 150)));
            child->kill();
            QVERIFY(child->waitForFinished(60000));
            delete child;

            const QByteArray now = contents(path);
            const QString what = now == old ? QStringLiteral("old") : now == a ? QStringLiteral("A")
                               : now == b ? QStringLiteral("B") : QString();
            QVERIFY2(!what.isEmpty(),
                     qPrintable(QStringLiteral("run %1 of seed %2: after the kill the settings file is none of "
                                               "the whole ones (%3 bytes, %4 line breaks)")
                                    .arg(run).arg(seed).arg(now.size()).arg(now.count('\n'))));
            sawOld += what == QLatin1String("old");
            sawA += what == QLatin1String("A");
            sawB += what == QLatin1String("B");
            // A half-written new file left beside the whole one would pile up run after run.
            for (const QString &f : QDir(dir).entryList(QDir::Files | QDir::Hidden))
                leftovers += f != QLatin1String("Pravento prefs") && !f.endsWith(QLatin1String(".ref"));
        }
        qInfo("%d kills: then the old file %d times, A %d times, B %d times; %d stray files left beside it",
              runs, sawOld, sawA, sawB, leftovers);
    }

    // The writer, run by killDuringSave in a child process.
    void writerChild()
    {
        const QString mode = qEnvironmentVariable("PRAVENTO_SAVEKILL_CHILD");
        if (mode.isEmpty())
            QSKIP("runs only as the child process of killDuringSave");
        App *app = App::instance();
        app->AppOpen();
        if (mode == QLatin1String("refs")) {
            const QString dir = QFileInfo(App::settingsPath()).absolutePath();
            app->AppClose();
            QFile::remove(QDir(dir).filePath(QStringLiteral("O.ref")));
            QVERIFY(QFile::copy(App::settingsPath(), QDir(dir).filePath(QStringLiteral("O.ref"))));
            for (char which : {'A', 'B'}) {
                setState(app, which);
                app->AppClose();
                const QString ref = QDir(dir).filePath(QStringLiteral("%1.ref").arg(QLatin1Char(which)));
                QFile::remove(ref);
                QVERIFY(QFile::copy(App::settingsPath(), ref));
            }
            return;
        }
        QFile out;
        QVERIFY(out.open(stdout, QIODevice::WriteOnly | QIODevice::Unbuffered));
        out.write("ready\n");
#ifdef __linux__
        // A parent that dies (a test timeout) must not leave this loop behind.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
#endif
        QElapsedTimer alive;
        alive.start();
        while (alive.elapsed() < 300000) {
            setState(app, 'A');
            app->AppClose();
            setState(app, 'B');
            app->AppClose();
        }
    }
};

PRAVENTO_TEST_MAIN(TestRobustSaveKill)
#include "tst_robust_savekill.moc"
