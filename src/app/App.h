#pragma once

#include <QApplication>
#include <QString>
#include <array>
#include <cstdint>

// The application object: the one instance lives for the whole run and holds
// the remembered state that the settings file keeps between runs. Everything
// else reaches it through App::instance().
class App : public QApplication
{
    Q_OBJECT
public:
    App(int &argc, char **argv);
    ~App() override;

    static App *instance();

    // Remembered state. Until AppOpen has run these hold zeros, empty texts
    // and a false help flag; AppOpen sets the defaults, then the controls'
    // own change handlers store every restored value back here.
    static constexpr int kLists = 17;    // PopupMenu1..PopupMenu17
    static constexpr int kFields = 50;   // TextField1..TextField50
    int32_t pwt = 0;                     // main window top
    int32_t pwl = 0;                     // main window left
    std::array<uint8_t, kLists> pp{};    // chosen row of each list (low eight bits)
    std::array<QString, kFields> tf;     // text of each field
    uint8_t ppage = 0;               // page shown, 0..6
    bool phlp = false;               // help box shown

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
