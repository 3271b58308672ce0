// A library preloaded into the real program (LD_PRELOAD) by the Xvfb scripts
// that act while its splash window shows, or that look at how the main
// window comes after it. It holds back one of the two things that end the
// splash window's time, or brings the timer forward, so that what a script
// does lands where it means it to:
//   - "paint": the splash window's paint is held, as a slow display would:
//     the program's open event, which waits for that paint, is still to come
//     when a quit arrives (early_quit_xvfb.sh), and the splash timer's action
//     runs it itself (first_show_xvfb.sh);
//   - "timer": the splash window's timer, which shows the main window, is
//     held: the commands a script chooses all run while the main window is
//     still hidden, and the timer acts once the script says so
//     (minimise_xvfb.sh);
//   - "timer at paint": the timer acts as soon as the splash window has
//     painted, as where the display takes the whole two seconds to show the
//     splash: the open event runs right before the timer's action
//     (first_show_xvfb.sh);
//   - "nothing": the start runs as it does (first_show_xvfb.sh).
// It reports what happened, so that a script knows where it stands, and how
// the main window came onto the screen: each of its paint passes.
//
// Environment:
//   HOLD_SPLASH_REPORT  file to which it writes, one line each, as they
//                       happen: "hooked" when it is in place; "held" at the
//                       first paint of the splash window that it kept back,
//                       or "timer held" when it stopped the timer;
//                       "shortcut <item>" for each menu item whose shortcut
//                       is pressed; "timer released" when it let the timer
//                       act; "main window built" at the first event of the
//                       main window; "main window painted whole" or "main
//                       window painted in part" at the end of each paint
//                       pass of the main window on the screen. Without it
//                       the library does nothing.
//   HOLD_SPLASH         what it does, as above; "paint" where unset.
//   HOLD_SPLASH_RELEASE for "timer": the file whose appearance lets the
//                       timer act, at once.
//
// It hooks in through Qt's hook table for tools, as bench/startup_end.cpp
// does: the start-up hook runs inside the QCoreApplication constructor and
// puts an event filter on the application object, which sees every event of
// every object before it is delivered.
#include "PaintPasses.h"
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

enum class Hold { Paint, Timer, TimerAtPaint, Nothing };

class HoldSplash : public QObject
{
public:
    HoldSplash(QObject *parent, Hold hold, const QString &releaseFile)
        : QObject(parent), m_hold(hold), m_releaseFile(releaseFile)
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
        QWidget *window = widget->window();
        if (!m_mainWindowSeen && widget->objectName() == QLatin1String("WinApp")) {
            m_mainWindowSeen = true;
            report("main window built");
        }
        if (event->type() == QEvent::Paint && window->objectName() == QLatin1String("WinApp") && window->isVisible())
            m_mainWindowPasses->paintOf(window, watched, static_cast<QPaintEvent *>(event));
        if (window->objectName() != QLatin1String("WinStart"))
            return false;
        switch (m_hold) {
        case Hold::Nothing:
            return false;
        case Hold::Timer:
            if (event->type() == QEvent::Show && widget == window && !m_timer)
                holdTimer(window);
            return false;
        case Hold::TimerAtPaint:
            if (event->type() == QEvent::Paint && !m_timer) {
                m_timer = window->findChild<QTimer *>(QStringLiteral("Timer1"));
                if (m_timer) {
                    m_timer->start(0);
                    report("timer released");
                }
            }
            return false;
        case Hold::Paint:
            if (event->type() != QEvent::Paint)
                return false;
            if (!m_held) {
                m_held = true;
                report("held");
            }
            return true;
        }
        return false;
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

    Hold m_hold;
    QString m_releaseFile;
    QPointer<QTimer> m_timer;
    bool m_held = false;
    bool m_mainWindowSeen = false;
    paintpasses::PaintPasses *m_mainWindowPasses = new paintpasses::PaintPasses(
        [](bool whole) { report(whole ? "main window painted whole" : "main window painted in part"); }, this);
};

void onStartup()
{
    const QByteArray how = qgetenv("HOLD_SPLASH");
    const Hold hold = how == "timer"            ? Hold::Timer
                      : how == "timer at paint" ? Hold::TimerAtPaint
                      : how == "nothing"        ? Hold::Nothing
                                                : Hold::Paint;
    if (QCoreApplication *app = QCoreApplication::instance()) {
        app->installEventFilter(new HoldSplash(app, hold, QString::fromLocal8Bit(qgetenv("HOLD_SPLASH_RELEASE"))));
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
