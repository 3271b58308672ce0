#include "state/AppState.h"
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

// Two fixed arrangements of the bottom strip, chosen by the remembered flag
// alone: with the help box, as the window is created, and without it. The
// three moved controls are children of the content area, so their positions
// are content coordinates.
void WinApp::ShowHideHelp()
{
    AppState *app = AppState::instance();
    if (app->phlp) {
        app->phlp = false;
        control(QLatin1String(kHelpLabel))->setVisible(false);
        control(QStringLiteral("GroupBox1"))->setVisible(false);
        setLeftEdge(control(QStringLiteral("StaticText214")), kWithoutHelpBox.precisionCaptionLeft);
        setLeftEdge(control(QStringLiteral("PopupMenu17")), kWithoutHelpBox.precisionListLeft);
        setTopEdge(control(QStringLiteral("PushButton1")), kWithoutHelpBox.calculateTop);
        setContentHeight(kWithoutHelpBox.contentHeight);
        ShowHideHelpItem()->setText(QStringLiteral("Súgó megjelenítése"));
    } else {
        app->phlp = true;
        setTopEdge(control(QStringLiteral("PushButton1")), kWithHelpBox.calculateTop);
        setLeftEdge(control(QStringLiteral("PopupMenu17")), kWithHelpBox.precisionListLeft);
        setLeftEdge(control(QStringLiteral("StaticText214")), kWithHelpBox.precisionCaptionLeft);
        control(QStringLiteral("GroupBox1"))->setVisible(true);
        control(QLatin1String(kHelpLabel))->setVisible(true);
        setContentHeight(kWithHelpBox.contentHeight);
        ShowHideHelpItem()->setText(QStringLiteral("Súgó elrejtése"));
    }
}
