#include "app/App.h"
#include "mainwindow/layout/WinApp.h"

#include <QCoreApplication>

// First version: closing quits, minimising minimises; the about window comes later.
bool App::_CloseItem_Action()
{
    QCoreApplication::quit();
    return true;
}

bool App::_MinimizeItem_Action()
{
    WinApp::instance()->showMinimized();
    return true;
}

bool App::_AboutItem_Action()
{
    return true;
}
