#include "app/App.h"

#include "widgets/DesignedLook.h"
#include "widgets/MenuBar1.h"
#include "app/ProgramIcon.h"
#include "app/QuitSignals.h"
#include "app/WinStart.h"
#include "mainwindow/layout/WinApp.h"

#include <QLibraryInfo>
#include <QTranslator>
#include <cstdlib>
#include <dlfcn.h>

namespace {
// Every text of the program is Hungarian, so the texts of Qt's own widgets
// (a field's context menu) are too, whatever language the system runs in:
// Qt's Hungarian translation, from where Qt keeps its translations (Debian's
// qt6-translations-l10n). Without that file they stay in Qt's English.
void installQtTranslation(QCoreApplication *app)
{
    auto *translator = new QTranslator(app);
    if (translator->load(QStringLiteral("qtbase_hu"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

// When the display connection is lost (the X server ends under the
// program), Qt calls exit(1) from within the event loop: the quit and its
// save never come. exit() runs this, while App still lives on main()'s
// stack. It saves through the close event, which saves only once the
// restore has finished (an end during or before it must not write over the
// user's file) and not again after the quit's own save (one save a run). It
// touches App's fields and the file only, no window.
void saveAtExit()
{
    if (App *app = App::instance())
        app->Event_Close();
}

// Xlib keeps one handler for a lost display per process, and the last to set
// it wins. GNOME's platform theme opens GTK's own connection to the display,
// and GTK's handler ends the process with _exit(), which skips saveAtExit: the
// edit typed before the X server went away would be lost. Xlib's own handler
// ends with exit(), as Qt's does. The theme keeps everything else it gives
// (the cursor's blink, the double-click interval). Looked up at run time: the
// program itself speaks to the display only through Qt, and Xlib is there
// only where the X11 platform or GTK has loaded it.
void endByExitWhenDisplayLost()
{
    void *xlib = ::dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!xlib)
        return;
    using Handler = int (*)(void *);
    using SetHandler = Handler (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(::dlsym(xlib, "XSetIOErrorHandler")))
        set(nullptr);
    ::dlclose(xlib);
}
}

App::App(int &argc, char **argv) : QApplication(argc, argv)
{
    endByExitWhenDisplayLost();
    setApplicationName(QStringLiteral("Pravento"));
    setApplicationVersion(QStringLiteral(PRAVENTO_VERSION));
    installQtTranslation(this);
    setWindowIcon(programIcon());
    // The main window's close event quits explicitly; the splash window
    // closing before the main window is shown must not.
    setQuitOnLastWindowClosed(false);
    keepDesignedLook();
    MenuBar1::instance();
    addMenuHandlers();
    connect(this, &QCoreApplication::aboutToQuit, this, [this] { Event_Close(); });
}

App::~App()
{
    WinApp::destroyInstance();
}

App *App::instance()
{
    return static_cast<App *>(QCoreApplication::instance());
}

int App::run()
{
    installQuitSignals(this);
    // Once a process, however often a test starts up.
    static const bool registered [[maybe_unused]] = std::atexit(saveAtExit) == 0;
    // The splash window is there to cover the start, so it paints first:
    // the open event, which builds the main window and restores the
    // settings into it, waits for the splash's first paint and runs from
    // the event loop right after it, once the splash's picture has gone to
    // the display. The splash timer's action needs the restored state and
    // runs it first if the paint has not come by then (a slow display).
    m_openPending = true;
    connect(WinStart::instance(), &WinStart::painted, this, &App::splashPainted, Qt::QueuedConnection);
    return exec();
}

void App::splashPainted()
{
    openIfPending();
    // The rest of the splash window's time is the user's wait for the main
    // window anyway: its first show is made ready in it, so that the
    // timer's action has little more to do than put it on the screen. A
    // round of events of its own, so that what came meanwhile (a key on the
    // splash window, a quit) goes first.
    m_preparePending = true;
    QMetaObject::invokeMethod(this, &App::prepareIfPending, Qt::QueuedConnection);
}

void App::prepareIfPending()
{
    if (!m_preparePending)
        return;
    m_preparePending = false;
    WinApp::instance()->prepareFirstShow();
}

bool App::event(QEvent *e)
{
    const bool handled = QApplication::event(e);
    // A quit that goes ahead ends the event loop only once the loop's
    // current round of events is done: an open event posted in that round
    // (the splash window painting as the quit comes) would still build the
    // main window and restore the settings, and the quit would then save
    // them. After a quit there is no open event, and nothing is made ready
    // for a show that will not come.
    if (e->type() == QEvent::Quit && e->isAccepted()) {
        m_openPending = false;
        m_preparePending = false;
    }
    return handled;
}

void App::openIfPending()
{
    if (!m_openPending)
        return;
    m_openPending = false;
    Event_Open();
}

void App::Event_Open()
{
    AppOpen();
}

void App::Event_Close()
{
    // A quit before the restore (while the splash window is still up)
    // leaves the settings file as it was, or leaves it missing.
    if (!m_saveDue)
        return;
    m_saveDue = false;
    AppClose();
}
