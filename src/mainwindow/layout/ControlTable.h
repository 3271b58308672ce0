#pragma once

#include <vector>

// One row per control of the main window. Every control is made from its row
// by the one creation procedure (WinApp::createControl): the table holds the
// design state, the procedure holds how Qt is told about it.
enum class Kind {
    StaticText,   // QLabel
    TextField,    // QLineEdit
    PopupMenu,    // QComboBox
    Separator,    // QFrame line: width 1 is vertical, otherwise horizontal
    GroupBox,     // QGroupBox
    BevelButton,  // page button
    Canvas,       // picture area
    PagePanel,    // QStackedWidget of seven pages
    PushButton,   // the calculate button
};

// Row flags.
enum : unsigned {
    Bold = 1u << 0,
    Multiline = 1u << 1,
    AlignCenter = 1u << 2,
    AlignRight = 1u << 3,
    Disabled = 1u << 4,
};

struct ControlRow {
    const char *name;    // objectName, the design name
    Kind kind;
    // "" for the window itself; "Page1".."Page7" for the k-th page of
    // PagePanel2; otherwise the name of a group box created earlier.
    const char *parent;
    // Window content coordinates, whatever the parent: the procedure turns
    // them into the parent's own.
    int left, top, width, height;
    int tabIndex;         // focus order among the controls of the same parent
    // Label, field, group box and button text. For a list: its rows, one per
    // line ('\n' between rows).
    const char *text = "";
    int textSize = 0;     // design text size (pixels); 0 keeps the system font's size
    unsigned flags = 0;
    int choice = 0;       // a list's design choice (ListIndex)
};

using ControlTable = std::vector<ControlRow>;

// The standard row sets that several pages' lists share.
inline constexpr const char *kFilmTypeRows =
    "PE fólia (LD, LLD, MD, HD) [0.92 g/cm³]\n"
    "BOPP fólia [0.911 g/cm³]\n"
    "PO (normál PO fóliák, Opti, Clarus, stb.) [0.915 g/cm³]\n"
    "Cryovac Impact PO fólia (extra keverék) [0.923 g/cm³]\n"
    "PVC fólia [1.3 g/cm³]\n"
    "PA fólia [1.15 g/cm³]\n"
    "PET fólia [1.4 g/cm³]";
inline constexpr int kFilmTypeChoice = 0;
inline constexpr const char *kDensityRows =
    "0.915\n0.916\n0.917\n0.918\n0.919\n0.920\n0.921\n0.922\n0.923\n0.924";
inline constexpr int kDensityChoice = 5;
inline constexpr const char *kFilmFormRows = "Síkfólia\nFéltömlő/tömlő";
inline constexpr int kFilmFormChoice = 0;
inline constexpr const char *kUnitRows = "kg (nettó)\nm²\nm";
inline constexpr int kUnitChoice = 0;

// The display precision list: row k shows k decimals; two by design.
inline constexpr const char *kPrecisionRows = "x\nx.0\nx.00\nx.000\nx.0000\nx.00000\nx.000000";
inline constexpr int kPrecisionChoice = 2;

// The help box's label: the hover help and the calculations' error text.
inline constexpr const char *kHelpLabel = "StaticText34";

// The bottom strip's two arrangements: with the help box, as the window is
// created, and without it, in a window 73 pixels shorter where the
// precision caption, its list and the calculate button stand in one row.
// Content coordinates.
struct BottomStrip {
    int precisionCaptionLeft;   // StaticText214
    int precisionListLeft;      // PopupMenu17
    int calculateTop;           // PushButton1
    int contentHeight;
};
inline constexpr BottomStrip kWithHelpBox = {672, 842, 740, 780};
inline constexpr BottomStrip kWithoutHelpBox = {472, 642, 667, 707};

// The controls outside the pages (left column, page panel, bottom strip),
// split in two: what stands before the pages and what follows them.
const ControlTable &frameTopControls();
const ControlTable &frameBottomControls();
// The controls of the k-th page, k = 1..7 (page number k-1).
const ControlTable &page1Controls();
const ControlTable &page2Controls();
const ControlTable &page3Controls();
const ControlTable &page4Controls();
const ControlTable &page5Controls();
const ControlTable &page6Controls();
const ControlTable &page7Controls();

// The design row of the control of that name, whichever table holds it:
// what the remembered state falls back to. A name no table holds stops the
// program, naming it.
const ControlRow &designRow(const char *name);
