// A library preloaded into a Qt Widgets program (LD_PRELOAD) to measure its
// start-up: it ends the process with _exit at the first paint of a named
// window, so that neither the event loop's idle time nor the tear-down is
// timed, and reports the peak resident memory just before.
//
// Environment:
//   STARTUP_END_WINDOW  objectName of the top-level window whose first paint
//                       ends the process (required; without it the library
//                       does nothing).
//   STARTUP_END_REPORT  file to write one line to before exiting:
//                       "<window> maxrss_kib=<peak RSS in KiB>".
//   STARTUP_END_SMAPS   file to copy /proc/self/smaps to before exiting, to see
//                       where the resident memory lies.
//   STARTUP_END_FIRE    "<window>/<timer>": once that window has painted, its
//                       single-shot child timer of that name fires at once
//                       instead of waiting out its interval (the splash
//                       window's wait). The timer's own action still runs.
//
// It hooks in through Qt's hook table for tools (the same one debuggers and
// inspectors use): the start-up hook runs inside the QCoreApplication
// constructor and installs an event filter on the application object, which
// sees every event of every object before it is delivered.
#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <unistd.h>

QT_BEGIN_NAMESPACE
extern Q_CORE_EXPORT quintptr qtHookData[];
QT_END_NAMESPACE

namespace {

// Indices of Qt's hook table (qhooks_p.h, stable since Qt 5.4).
constexpr int kHookDataSize = 1;
constexpr int kHookStartup = 5;
using StartupCallback = void (*)();
StartupCallback g_previousStartup = nullptr;

QByteArray env(const char *name)
{
    return qgetenv(name);
}

[[noreturn]] void endNow(const QByteArray &window)
{
    struct rusage ru {};
    getrusage(RUSAGE_SELF, &ru);
    const QByteArray report = env("STARTUP_END_REPORT");
    if (!report.isEmpty()) {
        if (FILE *f = std::fopen(report.constData(), "w")) {
            std::fprintf(f, "%s maxrss_kib=%ld\n", window.constData(), ru.ru_maxrss);
            std::fclose(f);
        }
    }
    const QByteArray smaps = env("STARTUP_END_SMAPS");
    if (!smaps.isEmpty()) {
        FILE *in = std::fopen("/proc/self/smaps", "r");
        FILE *out = std::fopen(smaps.constData(), "w");
        char buf[4096];
        size_t n;
        while (in && out && (n = std::fread(buf, 1, sizeof buf, in)) > 0)
            std::fwrite(buf, 1, n, out);
        if (in)
            std::fclose(in);
        if (out)
            std::fclose(out);
    }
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
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        QWidget *top = static_cast<QWidget *>(watched)->window();
        const QByteArray name = top->objectName().toUtf8();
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
            if (auto *t = top->findChild<QTimer *>(QString::fromUtf8(m_fireTimer)); t && t->isActive())
                t->start(0);
        }
        return false;
    }

private:
    QByteArray m_window;
    QByteArray m_fireWindow;
    QByteArray m_fireTimer;
    bool m_ending = false;
    bool m_fired = false;
};

void onStartup()
{
    if (g_previousStartup)
        g_previousStartup();
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(new EndAtFirstPaint);
}

__attribute__((constructor)) void install()
{
    const char *window = std::getenv("STARTUP_END_WINDOW");
    if (!window || !*window || qtHookData[kHookDataSize] <= quintptr(kHookStartup))
        return;
    g_previousStartup = reinterpret_cast<StartupCallback>(qtHookData[kHookStartup]);
    qtHookData[kHookStartup] = reinterpret_cast<quintptr>(&onStartup);
}

} // namespace
