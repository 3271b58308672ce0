// A library preloaded into a Qt Widgets program (LD_PRELOAD) to measure its
// start-up: it ends the process with _exit at the first paint of a named
// window, so that neither the event loop's idle time nor the tear-down is
// timed, and reports the peak resident memory just before.
//
// Environment:
//   STARTUP_END_WINDOW  objectName of the top-level window whose first paint
//                       ends the process (required; without it the library
//                       does nothing).
//   STARTUP_END_FIRE    "<window>/<timer>": once that window has painted, its
//                       single-shot child timer of that name fires at once
//                       instead of waiting out its interval (the splash
//                       window's wait). The timer's own action still runs.
//                       Until that paint the timer is held: it is stopped
//                       when the window is shown, so that a start slowed
//                       down (under valgrind, say) cannot run out the
//                       interval before the window has painted, and act
//                       without the window's paint.
//   STARTUP_END_REPORT  file to write one line to before exiting:
//                       "<window> maxrss_kib=<peak RSS in KiB>".
// For looking closer (none of them is used by the timed runs):
//   STARTUP_END_TRACE   file to write the milestones to, in milliseconds since
//                       the library was loaded (the dynamic loading of the
//                       program's libraries lies before that).
//   STARTUP_END_SMAPS   file to copy /proc/self/smaps to before exiting: where
//                       the resident memory lies.
//   STARTUP_END_SHOT    PNG file to save the whole screen to before exiting:
//                       what two builds put on the screen, to compare.
//
// It hooks in through Qt's hook table for tools (the one debuggers and
// inspectors use): the start-up hook runs inside the QCoreApplication
// constructor and installs an event filter on the application object, which
// sees every event of every object before it is delivered.
#include "QtStartupHook.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QMetaObject>
#include <QPixmap>
#include <QScreen>
#include <QSet>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <unistd.h>

namespace {

QElapsedTimer g_sinceLoad;
FILE *g_trace = nullptr;

QByteArray env(const char *name)
{
    return qgetenv(name);
}

void trace(const char *what, const QByteArray &name = QByteArray())
{
    if (g_trace)
        std::fprintf(g_trace, "%8.2f %s %s\n", g_sinceLoad.nsecsElapsed() / 1e6, what,
                     name.constData());
}

void copyFile(const char *from, const QByteArray &to)
{
    FILE *in = std::fopen(from, "r");
    FILE *out = std::fopen(to.constData(), "w");
    char buf[4096];
    size_t n;
    while (in && out && (n = std::fread(buf, 1, sizeof buf, in)) > 0)
        std::fwrite(buf, 1, n, out);
    if (in)
        std::fclose(in);
    if (out)
        std::fclose(out);
}

[[noreturn]] void endNow(const QByteArray &window)
{
    struct rusage ru {};
    getrusage(RUSAGE_SELF, &ru);
    trace("end after the paint of", window);
    const QByteArray report = env("STARTUP_END_REPORT");
    if (!report.isEmpty()) {
        if (FILE *f = std::fopen(report.constData(), "w")) {
            std::fprintf(f, "%s maxrss_kib=%ld\n", window.constData(), ru.ru_maxrss);
            std::fclose(f);
        }
    }
    const QByteArray smaps = env("STARTUP_END_SMAPS");
    if (!smaps.isEmpty())
        copyFile("/proc/self/smaps", smaps);
    const QByteArray shot = env("STARTUP_END_SHOT");
    if (!shot.isEmpty()) {
        if (QScreen *screen = QGuiApplication::primaryScreen())
            screen->grabWindow(0).save(QString::fromLocal8Bit(shot), "PNG");
    }
    if (g_trace)
        std::fclose(g_trace);
    _exit(0);
}

class EndAtFirstPaint : public QObject
{
public:
    EndAtFirstPaint()
        : m_window(env("STARTUP_END_WINDOW"))
    {
        const QByteArray fire = env("STARTUP_END_FIRE");
        const int slash = fire.indexOf('/');
        if (slash > 0) {
            m_fireWindow = fire.left(slash);
            m_fireTimer = fire.mid(slash + 1);
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (g_trace && (event->type() == QEvent::Show || event->type() == QEvent::Expose))
            traceFirst(watched, event->type() == QEvent::Show ? "shown" : "exposed");
        if (event->type() == QEvent::Show && !m_held && !m_fireWindow.isEmpty() && watched->isWidgetType()
            && watched->objectName().toUtf8() == m_fireWindow) {
            if (auto *t = watched->findChild<QTimer *>(QString::fromUtf8(m_fireTimer)); t && t->isActive()) {
                m_held = true;
                trace("timer held", m_fireTimer);
                t->stop();
            }
        }
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        QWidget *top = static_cast<QWidget *>(watched)->window();
        const QByteArray name = top->objectName().toUtf8();
        if (g_trace && !m_painted.contains(name)) {
            m_painted.insert(name);
            trace("first paint of", name);
        }
        if (!m_ending && name == m_window) {
            // The first widget of the window is being painted; the rest of
            // the window is painted and flushed to the screen in the same
            // pass, before any posted event runs. End after that pass.
            m_ending = true;
            const QByteArray window = m_window;
            QMetaObject::invokeMethod(
                qApp, [window] { endNow(window); }, Qt::QueuedConnection);
        } else if (!m_fired && !m_fireWindow.isEmpty() && name == m_fireWindow) {
            m_fired = true;
            if (auto *t = top->findChild<QTimer *>(QString::fromUtf8(m_fireTimer)); t && (m_held || t->isActive())) {
                trace("timer fired", m_fireTimer);
                t->start(0);
            }
        }
        return false;
    }

private:
    void traceFirst(QObject *watched, const char *what)
    {
        if (watched->isWidgetType() && !static_cast<QWidget *>(watched)->isWindow())
            return;
        const QByteArray key = what + watched->objectName().toUtf8();
        if (!m_traced.contains(key)) {
            m_traced.insert(key);
            trace(what, watched->objectName().toUtf8());
        }
    }

    QSet<QByteArray> m_traced;
    QByteArray m_window;
    QByteArray m_fireWindow;
    QByteArray m_fireTimer;
    QSet<QByteArray> m_painted;
    bool m_ending = false;
    bool m_held = false;
    bool m_fired = false;
};

void onStartup()
{
    trace("application object");
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(new EndAtFirstPaint);
}

__attribute__((constructor)) void install()
{
    const char *window = std::getenv("STARTUP_END_WINDOW");
    if (!window || !*window)
        return;
    g_sinceLoad.start();
    if (const char *file = std::getenv("STARTUP_END_TRACE"); file && *file)
        g_trace = std::fopen(file, "w");
    qtstartuphook::hookStartup(&onStartup);
}

} // namespace
