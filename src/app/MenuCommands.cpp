#include "app/App.h"
#include "app/EditItems.h"
#include "widgets/MenuBar1.h"
#include "app/WinAbout.h"
#include "mainwindow/layout/WinApp.h"

#include <QAction>
#include <QCoreApplication>
#include <QStackedWidget>

namespace {
// The menu commands that the program carries out, bound by item name. The
// edit items act on the focused text field and the quit item is Qt's quit
// (both bound in addMenuHandlers).
struct MenuHandler {
    const char *item;
    void (App::*handler)();
};

const MenuHandler kMenuHandlers[] = {
    {"CloseItem", &App::_CloseItem_Action},
    {"MinimizeItem", &App::_MinimizeItem_Action},
    {"AboutItem", &App::_AboutItem_Action},
    {"EgyItem", &App::_EgyItem_Action},
    {"KettoItem", &App::_KettoItem_Action},
    {"HaromItem", &App::_HaromItem_Action},
    {"NegyItem", &App::_NegyItem_Action},
    {"HatItem", &App::_HatItem_Action},
    {"OtItem", &App::_OtItem_Action},
    {"HetItem", &App::_HetItem_Action},
    {"ShowHideHelpItem", &App::_ShowHideHelpItem_Action},
};
}

void App::addMenuHandlers()
{
    MenuBar1 *bar = MenuBar1::instance();
    for (const MenuHandler &h : kMenuHandlers) {
        QAction *a = bar->item(QString::fromLatin1(h.item));
        auto fn = h.handler;
        connect(a, &QAction::triggered, this, [this, fn] { (this->*fn)(); });
    }
    // A field that has the focus takes Ctrl+X, C, V and A itself (it accepts
    // the shortcut override), so a key press acts once, through the field;
    // the edit items run when chosen in the menu or when no field has it.
    bindEditItems();
    // "Kilépés" is Qt's quit, from the next round of events; what was to
    // be made ready for the main window's show is off at once.
    QAction *quit = bar->item(QStringLiteral("QuitItem"));
    connect(quit, &QAction::triggered, this, [this] { m_preparePending = false; });
    connect(quit, &QAction::triggered, this, &QCoreApplication::quit, Qt::QueuedConnection);
}

// The commands that reach the main window act on the restored state: one
// that comes before the splash window has painted runs the open event first,
// so that the restore does not undo it.
void App::showPage(int page)
{
    openIfPending();
    WinApp::instance()->pagePanel()->setCurrentIndex(page);
}

void App::_EgyItem_Action() { showPage(0); }
void App::_KettoItem_Action() { showPage(1); }
void App::_HaromItem_Action() { showPage(2); }
void App::_NegyItem_Action() { showPage(3); }
void App::_OtItem_Action() { showPage(4); }
void App::_HatItem_Action() { showPage(5); }
void App::_HetItem_Action() { showPage(6); }

void App::_ShowHideHelpItem_Action()
{
    openIfPending();
    WinApp::instance()->ShowHideHelp();
}

void App::_CloseItem_Action()
{
    // The about item's automatic enabling is off exactly while the about
    // window is open: then "Bezárás" closes that window, else it quits.
    if (!MenuBar1::instance()->autoEnable(QStringLiteral("AboutItem")))
        WinAbout::instance()->close();
    else
        QCoreApplication::quit();
}

void App::_MinimizeItem_Action()
{
    // Minimised, not shown: a main window still hidden behind the splash
    // window appears minimised when the splash timer shows it.
    openIfPending();
    WinApp::instance()->minimise();
}

void App::_AboutItem_Action()
{
    WinAbout *about = WinAbout::instance();
    about->show();
    about->raise();
    about->activateWindow();
}
