#pragma once

#include "state/AppState.h"

#include <QApplication>
#include <QString>

class WinApp;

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

    // Start-up after the constructor: the splash window, then the event
    // loop, in which the open event runs once the splash window has painted.
    // Returns the loop's exit status.
    int run();

    // Application events.
    void Event_Open();   // calls AppOpen
    void Event_Close();  // calls AppClose, once the open event has restored

    // The open event, if run() has yet to run it: for what needs the
    // restored state before the splash window has painted (the splash
    // timer's action, the commands that reach the main window).
    void openIfPending();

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

protected:
    bool event(QEvent *e) override;

private:
    // After the splash window's first paint: the open event, if nothing has
    // run it yet, then the main window's first show made ready.
    void splashPainted();
    void prepareIfPending();
    void addMenuHandlers();
    void restoreSettingsFile(WinApp *w);
    void showPage(int page);

    // The settings file that was there at the start of the run but could
    // not be read (no permission, a read error), and why: the quit leaves
    // it as it is. Empty when it was read or was missing.
    struct UnreadFile {
        QString path;
        QString reason;
    };
    UnreadFile m_unreadSettings;

    // run() has started and its open event has not run yet.
    bool m_openPending = false;
    // The main window's first show is to be made ready in the next round of
    // events; a quit before it cancels it.
    bool m_preparePending = false;
    // App holds a restored state that the quit has yet to save: set when
    // AppOpen has finished, cleared by the save. Before the restore App's
    // fields hold nothing of the user's, and saving them would put zeros
    // over the user's file.
    bool m_saveDue = false;
};
