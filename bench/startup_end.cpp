// A library preloaded into a Qt Widgets program (LD_PRELOAD) to measure its
// start-up: it ends the process with _exit at the first paint of a named
// window, so that neither the event loop's idle time nor the tear-down is
// timed, and reports the peak resident memory just before.
//
// Environment:
//   STARTUP_END_WINDOW  objectName of the top-level window whose first paint
//                       ends the process (required; without it the library
//                       does nothing).
//   STARTUP_END_FIRE    "<window>/<timer>": once that window has painted and
//                       the program has nothing more to do (its event loop
//                       has run nothing else for a few milliseconds), its single-shot child timer of
//                       that name fires at once instead of waiting out its
//                       interval (the splash window's wait): what the
//                       program does in that wait is done, as on a machine
//                       where the wait is long enough for it. The timer's
//                       own action still runs. Until then the timer is
//                       held: it is stopped when the window is shown, so
//                       that a start slowed down (under valgrind, say)
//                       cannot run out the interval first.
//   STARTUP_END_SETTLE  milliseconds: the process does not end at the first
//                       paint of STARTUP_END_WINDOW but once that window has
//                       settled, when it has painted nothing more for this
//                       long. The report then also tells, from the fired
//                       timer's action to the end of the window's last
//                       paint pass, the wall time ("after_timer_us"), the
//                       paint passes of the window ("passes") and how many
//                       of them painted the whole window ("full"). Under
//                       callgrind the profile is dumped at the timer's
//                       action and at the end of each paint pass, so the
//                       instructions between the two are the dumps in
//                       between (tools/profile_startup.sh adds them up).
//   STARTUP_END_REPORT  file to write one line to before exiting:
//                       "<window> maxrss_kib=<peak RSS in KiB>"; with
//                       STARTUP_END_FIRE also " idle_us=<n>", the time the
//                       library waited with the timer for the program to be
//                       idle, which the wall time is to leave out; with
//                       STARTUP_END_SETTLE also " after_timer_us=<n>
//                       passes=<n> full=<n>".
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
#include "PaintPasses.h"
#include "QtStartupHook.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QMetaObject>
#include <QPaintEvent>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QSet>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <unistd.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_DUMP_STATS_AT(what) do {} while (0)
#endif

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

[[noreturn]] void endNow(const QByteArray &window, const QByteArray &more = QByteArray())
{
    struct rusage ru {};
    getrusage(RUSAGE_SELF, &ru);
    trace("end after the paint of", window);
    const QByteArray report = env("STARTUP_END_REPORT");
    if (!report.isEmpty()) {
        if (FILE *f = std::fopen(report.constData(), "w")) {
            std::fprintf(f, "%s maxrss_kib=%ld%s\n", window.constData(), ru.ru_maxrss, more.constData());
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
        bool ok = false;
        m_settleMs = env("STARTUP_END_SETTLE").toInt(&ok);
        if (!ok || m_settleMs <= 0)
            m_settleMs = 0;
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
        if (watched != m_idleTick)
            m_idleTicks = 0;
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
        if (event->type() == QEvent::Timer && m_fired && watched == m_firedTimer && !m_afterTimer.isValid()) {
            // The timer's action runs as this event is delivered.
            m_afterTimer.start();
            trace("timer's action");
            if (m_settleMs > 0)
                CALLGRIND_DUMP_STATS_AT("until the splash timer's action");
        }
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        QWidget *top = static_cast<QWidget *>(watched)->window();
        // A hidden window painted into an image is not on the screen.
        if (!top->isVisible())
            return false;
        const QByteArray name = top->objectName().toUtf8();
        if (g_trace && !m_painted.contains(name)) {
            m_painted.insert(name);
            trace("first paint of", name);
        }
        if (m_settleMs > 0 && name == m_window) {
            if (m_afterTimer.isValid())
                m_passes->paintOf(top, watched, static_cast<QPaintEvent *>(event));
        } else if (!m_ending && name == m_window) {
            // The first widget of the window is being painted; the rest of
            // the window is painted and flushed to the screen in the same
            // pass, before any posted event runs. End after that pass.
            m_ending = true;
            const QByteArray window = m_window;
            QMetaObject::invokeMethod(
                qApp, [this, window] { endNow(window, idleReport()); }, Qt::QueuedConnection);
        } else if (!m_fired && !m_fireWindow.isEmpty() && name == m_fireWindow) {
            m_fired = true;
            if (auto *t = top->findChild<QTimer *>(QString::fromUtf8(m_fireTimer)); t && (m_held || t->isActive())) {
                m_firedTimer = t;
                fireWhenIdle();
            }
        }
        return false;
    }

private:
    // The program is idle when the loop has run nothing but the ticks of
    // this timer for a few ticks in a row: everything it had queued (posted
    // events, timers, X events) would have come in between. A long piece of
    // work keeps the ticks back, and what it queued still comes before the
    // next one. The wait from the first of those ticks to the fire is
    // reported ("idle_us"), for the wall time to leave out.
    static constexpr int kTickMs = 5;
    static constexpr int kIdleTicks = 4;

    void fireWhenIdle()
    {
        m_idleTick = new QTimer(this);
        connect(m_idleTick, &QTimer::timeout, this, [this] {
            if (++m_idleTicks == 1)
                m_idleSince.start();
            if (m_idleTicks < kIdleTicks)
                return;
            m_idleTick->stop();
            m_idleUs = m_idleSince.nsecsElapsed() / 1000;
            if (!m_firedTimer)
                return;
            trace("timer fired", m_fireTimer);
            m_firedTimer->start(0);
        });
        m_idleTick->start(kTickMs);
    }

    QByteArray idleReport() const
    {
        return m_idleTick ? " idle_us=" + QByteArray::number(m_idleUs) : QByteArray();
    }

    // Once the timer has acted, each paint pass of the window is timed
    // and dumped; the process ends once the window has settled.
    void passEnded()
    {
        m_lastPassEnd = m_afterTimer.nsecsElapsed();
        trace(m_passes->passes() == 1 ? "first paint pass ended" : "another paint pass ended");
        CALLGRIND_DUMP_STATS_AT("a paint pass of the window");
        if (!m_settle) {
            m_settle = new QTimer(this);
            m_settle->setSingleShot(true);
            connect(m_settle, &QTimer::timeout, this, [this] {
                endNow(m_window, idleReport() + " after_timer_us=" + QByteArray::number(m_lastPassEnd / 1000)
                                     + " passes=" + QByteArray::number(m_passes->passes())
                                     + " full=" + QByteArray::number(m_passes->wholePasses()));
            });
        }
        m_settle->start(m_settleMs);
    }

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
    QPointer<QTimer> m_firedTimer;
    QTimer *m_idleTick = nullptr;
    int m_idleTicks = 0;
    QElapsedTimer m_idleSince;
    qint64 m_idleUs = 0;
    int m_settleMs = 0;
    QElapsedTimer m_afterTimer;
    QTimer *m_settle = nullptr;
    paintpasses::PaintPasses *m_passes = new paintpasses::PaintPasses([this](bool) { passEnded(); }, this);
    qint64 m_lastPassEnd = 0;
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
