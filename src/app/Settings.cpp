#include "app/App.h"
#include "mainwindow/layout/WinApp.h"

#include <QDir>
#include <QStandardPaths>

QString App::settingsPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("Pravento prefs"));
}

void App::AppOpen()
{
    // Reading the position creates the main window, hidden, before anything
    // is restored into it.
    WinApp *w = WinApp::instance();
    pwt = w->Top();
    pwl = w->Left();
    pp.fill(0);
    pp[3] = pp[4] = pp[5] = 5;
    pp[16] = 2;
    for (QString &t : tf)
        t.clear();
    ppage = 0;
    phlp = true;
    // The settings file is read here (first version: defaults only).
}

void App::AppClose()
{
    // First version: nothing is written yet.
}
