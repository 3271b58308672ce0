#include "app/App.h"
#include "app/MenuBar1.h"
#include "app/WinAbout.h"
#include "mainwindow/layout/WinApp.h"

#include <QCoreApplication>

bool App::_CloseItem_Action()
{
    // The about item's automatic enabling is off exactly while the about
    // window is open: then "Bezárás" closes that window, else it quits.
    if (!MenuBar1::instance()->autoEnable(QStringLiteral("AboutItem")))
        WinAbout::instance()->close();
    else
        QCoreApplication::quit();
    return true;
}

bool App::_MinimizeItem_Action()
{
    // Minimised, not shown: a main window still hidden behind the splash
    // window appears minimised when the splash timer shows it.
    WinApp *w = WinApp::instance();
    w->setWindowState((w->windowState() & ~Qt::WindowActive) | Qt::WindowMinimized);
    return true;
}

bool App::_AboutItem_Action()
{
    WinAbout *about = WinAbout::instance();
    about->show();
    about->raise();
    about->activateWindow();
    return true;
}
