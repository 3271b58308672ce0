// First version: every change stores its value; the emptying of results,
// the hover help and the pages that rearrange themselves come with their tables.
#include "app/App.h"
#include "mainwindow/layout/WinApp.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

void WinApp::TextFieldN_TextChange(int n)
{
    App::instance()->tf[n - 1] = field(QStringLiteral("TextField%1").arg(n))->text();
}

void WinApp::TextFieldN_MouseEnter(int) {}
void WinApp::TextFieldN_MouseExit(int) {}
void WinApp::PopupMenuN_MouseEnter(int) {}
void WinApp::PopupMenuN_MouseExit(int) {}

void WinApp::PopupMenuN_Change(int n)
{
    if (n == 17) {
        PopupMenu17_Change();
        return;
    }
    App::instance()->pp[n - 1] = uint8_t(list(QStringLiteral("PopupMenu%1").arg(n))->currentIndex());
}

bool WinApp::PopupMenuN_MouseWheel(int n, int, int, int, int deltaY)
{
    QComboBox *c = list(QStringLiteral("PopupMenu%1").arg(n));
    if (deltaY > 0 && c->currentIndex() < c->count() - 1)
        c->setCurrentIndex(c->currentIndex() + 1);
    else if (deltaY < 0 && c->currentIndex() > 0)
        c->setCurrentIndex(c->currentIndex() - 1);
    return false;
}

void WinApp::PopupMenu3_Change() {}
void WinApp::PopupMenu14_Change() {}
