#include "mainwindow/layout/WinApp.h"

void WinApp::Cal0() {}
void WinApp::Cal1() {}
void WinApp::Cal2() {}
void WinApp::Cal3() {}
