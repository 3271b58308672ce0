// What the program's main() does up to the end of the application's open
// event: the application object with its menu bar, the splash window, the
// main window created hidden and restored from the settings file. Then it
// waits until the splash window is on the screen and exits, without the
// event loop's two seconds. With "--show-main" it also shows the main window
// and waits until that is on the screen.
#include "app/App.h"
#include "app/WinStart.h"
#include "mainwindow/layout/WinApp.h"

#include <QElapsedTimer>
#include <QWindow>
#include <cstring>

static bool waitExposed(QWidget *w)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (w->windowHandle() && w->windowHandle()->isExposed())
            return true;
    }
    return false;
}

int main(int argc, char **argv)
{
    const bool showMain = argc > 1 && std::strcmp(argv[1], "--show-main") == 0;
    App app(argc, argv);
    WinStart *splash = WinStart::instance();
    app.Event_Open();
    if (!waitExposed(splash))
        return 2;
    if (showMain) {
        WinApp::instance()->show();
        if (!waitExposed(WinApp::instance()))
            return 3;
    }
    return 0;
}
