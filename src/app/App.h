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

    // Menu commands; each returns true (handled).
    bool _CloseItem_Action();
    bool _MinimizeItem_Action();
    bool _AboutItem_Action();
    bool _EgyItem_Action();
    bool _KettoItem_Action();
    bool _HaromItem_Action();
    bool _NegyItem_Action();
    bool _HatItem_Action();
    bool _OtItem_Action();
    bool _HetItem_Action();
    bool _ShowHideHelpItem_Action();

    // Remembered state to and from the settings file.
    void AppOpen();
    void AppClose();

    // The settings file's full path ("Pravento prefs" in the preferences folder).
    static QString settingsPath();

private:
    void addMenuHandlers();
    bool showPage(int page);

    // The settings file that was there at the start of the run but could
    // not be read (no permission, a read error), and why: the quit leaves
    // it as it is. Empty when it was read or was missing.
    struct UnreadFile {
        QString path;
        QString reason;
    };
    UnreadFile m_unreadSettings;
};
