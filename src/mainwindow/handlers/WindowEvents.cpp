#include "state/AppState.h"
#include "mainwindow/handlers/HandlerTables.h"
#include "mainwindow/layout/WinApp.h"

#include <QCoreApplication>
#include <QStackedWidget>

void WinApp::Event_Open()
{
    // The number format of the precision list's design row.
    kerekito = handlers::precisionPattern(kPrecisionChoice);
}

void WinApp::Event_Moved()
{
    AppState::instance()->pwt = Top();
    AppState::instance()->pwl = Left();
}

void WinApp::Event_Close()
{
    // Quitting raises the application's close event, which saves the settings.
    QCoreApplication::quit();
}

void WinApp::PagePanel2_Change()
{
    AppState::instance()->ppage = uint8_t(pagePanel()->currentIndex());
}

void WinApp::PushButton1_Action()
{
    CalcStarter();
}

void WinApp::BevelButtonN_Action(int k)
{
    pagePanel()->setCurrentIndex(k - 1);
}
