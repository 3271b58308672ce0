#include "mainwindow/layout/WinApp.h"

// First version: the calculations arrive page by page.
void WinApp::CalcStarter() {}
