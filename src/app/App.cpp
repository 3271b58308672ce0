#include "app/App.h"

#include "app/DesignedLook.h"
#include "app/MenuBar1.h"
#include "app/QuitSignals.h"
#include "app/WinStart.h"
#include "mainwindow/layout/WinApp.h"

namespace {
App *g_app = nullptr;
}

App::App(int &argc, char **argv) : QApplication(argc, argv)
{
    g_app = this;
    setApplicationName(QStringLiteral("Pravento"));
    setApplicationVersion(QStringLiteral(PRAVENTO_VERSION));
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
    g_app = nullptr;
}

App *App::instance()
{
    return g_app;
}

int App::run()
{
    installQuitSignals(this);
    WinStart::instance();
    Event_Open();
    return exec();
}

void App::Event_Open()
{
    AppOpen();
}

void App::Event_Close()
{
    AppClose();
}
