// A library preloaded into the real program (LD_PRELOAD) by early_quit_xvfb.sh:
// it keeps the splash window from painting, as a slow display would, so
// that the program's open event, which waits for the splash's first paint,
// is still to come when a quit arrives; and it tells whether the main
// window, which the open event builds first, was ever built.
//
// Environment:
//   HOLD_SPLASH_REPORT  file to which it writes, one line each, as they
//                       happen: "hooked" when it is in place, "held" at the
//                       first paint of the splash window that it kept back,
//                       "main window built" at the first event of the main
//                       window. Without it the library does nothing.
//
// It hooks in through Qt's hook table for tools, as bench/startup_end.cpp
// does: the start-up hook runs inside the QCoreApplication constructor and
// puts an event filter on the application object, which sees every event of
// every object before it is delivered.
#include "QtStartupHook.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace {

FILE *g_report = nullptr;

void report(const char *line)
{
    std::fprintf(g_report, "%s\n", line);
    std::fflush(g_report);
}

class HoldSplashPaint : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        if (!m_mainWindowSeen && widget->objectName() == QLatin1String("WinApp")) {
            m_mainWindowSeen = true;
            report("main window built");
        }
        if (event->type() != QEvent::Paint || widget->window()->objectName() != QLatin1String("WinStart"))
            return false;
        if (!m_held) {
            m_held = true;
            report("held");
        }
        return true;
    }

private:
    bool m_held = false;
    bool m_mainWindowSeen = false;
};

void onStartup()
{
    if (QCoreApplication *app = QCoreApplication::instance()) {
        app->installEventFilter(new HoldSplashPaint(app));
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
