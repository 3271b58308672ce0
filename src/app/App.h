#pragma once

#include "state/AppState.h"

#include <QApplication>
#include <QString>

// The application object: the one instance lives for the whole run and holds
// the remembered state that the settings file keeps between runs (pwt, pwl,
// ppage, pp, tf, phlp, from AppState). The shell reaches it through
// App::instance(), the layers below through AppState::instance().
class App : public QApplication, public AppState
{
    Q_OBJECT
public:
    App(int &argc, char **argv);
    ~App() override;

    static App *instance();

    // Start-up after the constructor: the splash window, the open event,
    // then the event loop. Returns the loop's exit status.
    int run();

    // Application events.
    void Event_Open();   // calls AppOpen
    void Event_Close();  // calls AppClose

    // Menu commands, bound to their items by name.
    void _CloseItem_Action();
    void _MinimizeItem_Action();
    void _AboutItem_Action();
    void _EgyItem_Action();
    void _KettoItem_Action();
    void _HaromItem_Action();
    void _NegyItem_Action();
    void _HatItem_Action();
    void _OtItem_Action();
    void _HetItem_Action();
    void _ShowHideHelpItem_Action();

    // Remembered state to and from the settings file.
    void AppOpen();
    void AppClose();

    // The settings file's full path ("Pravento prefs" in the preferences folder).
    static QString settingsPath();

private:
    void addMenuHandlers();
    void showPage(int page);

    // The settings file that was there at the start of the run but could
    // not be read (no permission, a read error), and why: the quit leaves
    // it as it is. Empty when it was read or was missing.
    struct UnreadFile {
        QString path;
        QString reason;
    };
    UnreadFile m_unreadSettings;
};
