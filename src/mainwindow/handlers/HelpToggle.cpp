#include "app/App.h"
#include "mainwindow/layout/WinApp.h"

#include <QAction>

namespace {
void setLeftEdge(QWidget *w, int left)
{
    w->move(left, w->y());
}

void setTopEdge(QWidget *w, int top)
{
    w->move(w->x(), top);
}
}

// Two fixed layouts of the bottom strip, chosen by the remembered flag alone:
// with the help box, and without it in a window 73 pixels shorter where the
// precision caption, its list and the calculate button stand in one row. The
// three moved controls are children of the content area, so their positions
// are content coordinates.
void WinApp::ShowHideHelp()
{
    App *app = App::instance();
    if (app->phlp) {
        app->phlp = false;
        control(QStringLiteral("StaticText34"))->setVisible(false);
        control(QStringLiteral("GroupBox1"))->setVisible(false);
        setLeftEdge(control(QStringLiteral("StaticText214")), 472);
        setLeftEdge(control(QStringLiteral("PopupMenu17")), 642);
        setTopEdge(control(QStringLiteral("PushButton1")), 667);
        setContentHeight(707);
        ShowHideHelpItem()->setText(QStringLiteral("Súgó megjelenítése"));
    } else {
        app->phlp = true;
        setTopEdge(control(QStringLiteral("PushButton1")), 740);
        setLeftEdge(control(QStringLiteral("PopupMenu17")), 842);
        setLeftEdge(control(QStringLiteral("StaticText214")), 672);
        control(QStringLiteral("GroupBox1"))->setVisible(true);
        control(QStringLiteral("StaticText34"))->setVisible(true);
        setContentHeight(780);
        ShowHideHelpItem()->setText(QStringLiteral("Súgó elrejtése"));
    }
}
