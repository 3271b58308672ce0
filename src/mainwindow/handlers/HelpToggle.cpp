#include "mainwindow/layout/WinApp.h"

// First version: the toggle arrives with the remembered help state.
void WinApp::ShowHideHelp() {}
