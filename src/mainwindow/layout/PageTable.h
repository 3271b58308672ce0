#pragma once

#include "mainwindow/layout/ControlTable.h"

#include <cstddef>
#include <vector>

// What each page's table holds besides its controls: its inputs (the help
// sentence, what a change empties) and its results (the labels, the text
// each shows and the caption beside it, in each arrangement of the page).
// The calculations write by these rows, the input handlers empty by them,
// and the two lists that rearrange their page rewrite it by them.

// ---- inputs -------------------------------------------------------------------

// Which result labels of its page a change of an input empties.
enum class Empties {
    Page,                // every result of the page
    PageUnlessArea,      // every result, but none while the first page's unit is m²:
                         // then neither the width nor the film form enters a result
    Prices,              // the results the arrangement marks as prices
    SecondStage,         // the seventh page's second-stage results
    PageAndSecondStage,  // every result, then the seventh page's second-stage reset
                         // (its second-stage inputs emptied and disabled)
    Nothing,             // the display precision: results keep their text
};

struct InputRow {
    const char *name;   // TextFieldN or PopupMenuN
    Empties empties;
    const char *help;   // UTF-8; shown in the help label while the mouse is over the input
};

using InputTable = std::vector<InputRow>;

// Help sentences that inputs of several pages share.
inline constexpr const char *kFilmTypeHelp =
    "Ne változtassa meg a javasolt átlag értéket, hacsak nem igazoltan eltérő a fólia sűrűsége "
    "(adatlap ide vonatkozó része)!";
inline constexpr const char *kDensityHelp =
    "Ne változtassa meg ezt az értéket, hacsak nem igazoltan eltérő a fólia sűrűsége "
    "(adatlap ide vonatkozó része)!";
inline constexpr const char *kFilmFormHelp =
    "Használni kívánt fólia, lehetséges síkfólia övező fóliázással, síkfólia féltömlő-áthajtóval, "
    "és féltömlő fólia.";
inline constexpr const char *kUnitHelp = "Az ismert adat mértékegysége.";
inline constexpr const char *kThicknessHelp = "Fólia vastagsága.";
inline constexpr const char *kMeasureWidthHelp = "Mérje meg a pontos szélességet!";
inline constexpr const char *kPerDayHelp = "Egy nap vagy műszak alatt lecsomagolt raklapok száma.";
inline constexpr const char *kQuantityHelp = "Termék nettó súlya, hossza vagy területe.";

// ---- results ------------------------------------------------------------------

// The most arrangements a page has: the first page's three units.
inline constexpr int kMaxArrangements = 3;

// What one arrangement of a page shows in a result label.
struct Shown {
    // UTF-8; every "{}" the next value of the calculation's outcome in the
    // number format ("{} m", "(2x {}) x", "{} m²/db | {} g/db"). nullptr:
    // the arrangement puts no value here.
    const char *text = nullptr;
    // The caption the arrangement writes on the label's row (when the row
    // has a caption that changes).
    const char *caption = nullptr;
    bool price = false;   // a price: what a change of the price empties
};

// Result row flags.
enum : unsigned {
    SecondStageResult = 1u << 0,   // emptied by the seventh page's second-stage inputs
    MovingResult = 1u << 1,        // stands where the arrangement puts its results
};

struct ResultRow {
    int label;          // StaticText number
    int captionLabel;   // StaticText number of the caption an arrangement rewrites; 0: none
    Shown shown[kMaxArrangements];   // by arrangement; a page of one arrangement fills the first
    unsigned flags = 0;
};

// A text of the page outside its result rows that an arrangement rewrites:
// a unit, the star of a required input's caption.
struct ArrangedText {
    int label;   // StaticText number
    const char *text[kMaxArrangements];
};

struct Arrangement {
    int resultLeft = 0;   // left edge of the moving results, window coordinates
    // The calculation enables the second-stage inputs once it has written
    // the results before the second stage's.
    bool opensSecondStage = false;
};

struct PageResults {
    std::vector<ResultRow> rows;        // label order
    std::vector<ArrangedText> texts;    // in the order an arrangement writes them
    std::vector<Arrangement> arrangements;
};

// The tables of page number k, 0..6 (PageK+1Table.cpp), and of the frame.
const InputTable &page1Inputs();
const InputTable &page2Inputs();
const InputTable &page3Inputs();
const InputTable &page4Inputs();
const InputTable &page5Inputs();
const InputTable &page6Inputs();
const InputTable &page7Inputs();
const InputTable &frameInputs();

const PageResults &page1Results();
const PageResults &page2Results();
const PageResults &page3Results();
const PageResults &page4Results();
const PageResults &page5Results();
const PageResults &page6Results();
const PageResults &page7Results();

// A page's tables: its controls, its inputs, its results.
struct PageTables {
    const ControlTable &(*controls)();
    const InputTable &(*inputs)();
    const PageResults &(*results)();
};

// The pages in page number order: the one list of them, which the window's
// creation, the handlers and the page lookup below all go through.
inline constexpr PageTables kPages[] = {
    {page1Controls, page1Inputs, page1Results}, {page2Controls, page2Inputs, page2Results},
    {page3Controls, page3Inputs, page3Results}, {page4Controls, page4Inputs, page4Results},
    {page5Controls, page5Inputs, page5Results}, {page6Controls, page6Inputs, page6Results},
    {page7Controls, page7Inputs, page7Results},
};

// The results of page number `page`; a page number that kPages does not
// have stops the program, naming it.
const PageResults &pageResults(int page);

// The caption that caption label StaticText<captionLabel> shows in an
// arrangement, from the page's result rows. A label that none of the rows
// rewrites stops the program, naming it.
const char *captionInArrangement(const ResultRow *rows, size_t count, int arrangement, int captionLabel);

// The seventh page's second-stage inputs, in the order the second-stage
// reset and the calculation go through them: its inputs that empty the
// second stage's results alone.
std::vector<const char *> secondStageInputs();

// ---- the two lists that rearrange their page ----------------------------------

// The first page: the known-quantity unit list's row is the arrangement.
inline constexpr int kFilmQuantityPage = 0;

// The seventh page: the film kind list chooses the packaging styles offered
// and one of two arrangements, the film's (the bag quantity) or the shrink
// hood's.
inline constexpr int kBagPage = 6;
inline constexpr int kFilmArrangement = 0;
inline constexpr int kHoodArrangement = 1;

struct FilmKind {
    const char *styleRows;   // rows of the packaging style list, '\n' between rows
    bool styleEnabled;
    int arrangement;
};
// nullptr for a row outside the list (no row chosen): the page keeps its arrangement.
const FilmKind *filmKind(int row);
inline constexpr int kFilmKindChoice = 0;
