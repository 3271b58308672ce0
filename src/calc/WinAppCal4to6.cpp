#include "mainwindow/layout/WinApp.h"

void WinApp::Cal4() {}
void WinApp::Cal5() {}
void WinApp::Cal6a() {}
void WinApp::Cal6b() {}
