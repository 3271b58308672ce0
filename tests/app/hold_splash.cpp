// A library preloaded into the real program (LD_PRELOAD) by the Xvfb scripts
// that act while its splash window shows. It holds back one of the two
// things that end that time, so that what a script does lands before it:
//   - the splash window's paint, as a slow display would: the program's
//     open event, which waits for that paint, is still to come when a quit
//     arrives (early_quit_xvfb.sh);
//   - the splash window's timer, which shows the main window: the commands
//     a script chooses all run while the main window is still hidden, and
//     the timer acts once the script says so (minimise_xvfb.sh).
// It reports what happened, so that a script knows where it stands.
//
// Environment:
//   HOLD_SPLASH_REPORT  file to which it writes, one line each, as they
//                       happen: "hooked" when it is in place; "held" at the
//                       first paint of the splash window that it kept back,
//                       or "timer held" when it stopped the timer;
//                       "shortcut <item>" for each menu item whose shortcut
//                       is pressed; "timer released"; "main window built" at
//                       the first event of the main window. Without it the
//                       library does nothing.
//   HOLD_SPLASH_TIMER   a file name: the timer is held, not the paint, until
//                       that file exists; then it acts at once.
//
// It hooks in through Qt's hook table for tools, as bench/startup_end.cpp
// does: the start-up hook runs inside the QCoreApplication constructor and
// puts an event filter on the application object, which sees every event of
// every object before it is delivered.
#include "QtStartupHook.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace {

FILE *g_report = nullptr;

void report(const QByteArray &line)
{
    std::fprintf(g_report, "%s\n", line.constData());
    std::fflush(g_report);
}

class HoldSplash : public QObject
{
public:
    HoldSplash(QObject *parent, const QString &releaseFile)
        : QObject(parent), m_releaseFile(releaseFile)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Shortcut && qobject_cast<QAction *>(watched))
            report("shortcut " + watched->objectName().toUtf8());
        if (!watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        if (!m_mainWindowSeen && widget->objectName() == QLatin1String("WinApp")) {
            m_mainWindowSeen = true;
            report("main window built");
        }
        if (widget->window()->objectName() != QLatin1String("WinStart"))
            return false;
        if (!m_releaseFile.isEmpty()) {
            if (event->type() == QEvent::Show && widget->isWindow() && !m_timer)
                holdTimer(widget);
            return false;
        }
        if (event->type() != QEvent::Paint)
            return false;
        if (!m_held) {
            m_held = true;
            report("held");
        }
        return true;
    }

private:
    // Stops the splash window's timer, started as the window was made, and
    // starts it again, to act at once, when the release file is there.
    void holdTimer(QWidget *splash)
    {
        m_timer = splash->findChild<QTimer *>(QStringLiteral("Timer1"));
        if (!m_timer)
            return;
        m_timer->stop();
        report("timer held");
        auto *poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, [this, poll] {
            if (!QFileInfo::exists(m_releaseFile))
                return;
            poll->stop();
            report("timer released");
            if (m_timer)
                m_timer->start(0);
        });
        poll->start(50);
    }

    QString m_releaseFile;
    QPointer<QTimer> m_timer;
    bool m_held = false;
    bool m_mainWindowSeen = false;
};

void onStartup()
{
    if (QCoreApplication *app = QCoreApplication::instance()) {
        app->installEventFilter(new HoldSplash(app, QString::fromLocal8Bit(qgetenv("HOLD_SPLASH_TIMER"))));
        report("hooked");
    }
}

__attribute__((constructor)) void install()
{
    const char *file = std::getenv("HOLD_SPLASH_REPORT");
    if (!file || !*file)
        return;
    g_report = std::fopen(file, "w");
    if (g_report)
        qtstartuphook::hookStartup(&onStartup);
}

} // namespace
