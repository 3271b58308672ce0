#pragma once

#include <QString>
#include <array>
#include <cstdint>

// The remembered state: what the settings file keeps between runs, written
// by the main window's handlers as the user changes things and read and
// written in full by the application object at start and quit. It is part
// of the application object (App derives from it), and this is how the
// layers below the application reach it without knowing the application.
class AppState
{
public:
    // The application's state; null while there is no application object.
    static AppState *instance();

    // Until the start-up restore has run these hold zeros, empty texts and a
    // false help flag; the restore sets the defaults, then the controls'
    // own change handlers store every restored value back here.
    static constexpr int kLists = 17;    // PopupMenu1..PopupMenu17
    static constexpr int kFields = 50;   // TextField1..TextField50
    int32_t pwt = 0;                     // main window top
    int32_t pwl = 0;                     // main window left
    std::array<uint8_t, kLists> pp{};    // chosen row of each list (low eight bits)
    std::array<QString, kFields> tf;     // text of each field
    uint8_t ppage = 0;                   // page shown, 0..6
    bool phlp = false;                   // help box shown

    AppState();
    ~AppState();
    AppState(const AppState &) = delete;
    AppState &operator=(const AppState &) = delete;
};
