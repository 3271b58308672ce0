#pragma once

#include <vector>

// What the main window's inputs do when they change and when the mouse rests
// on them, one row per input. The handler families read these rows; only the
// unit list of the first page and the film kind list of the seventh carry
// code of their own (and they read their page texts from here too).
namespace handlers {

// Which result labels a change empties.
enum class Empties {
    Range,             // every label of the row's range
    RangeUnlessArea,   // the range, but none while the first page's unit is m² (row 1)
    PriceByUnit,       // StaticText210 alone in m²; otherwise StaticText211, StaticText212
    Nothing,           // the display precision: results keep their text
};

// The seventh page computes in two stages: a change of a first-stage input
// sends the page back to its empty state (results emptied, second-stage
// inputs emptied and disabled); a second-stage input only empties the second
// stage's results.
enum class Stage {
    None,
    First,
    Second,
};

struct InputRow {
    int firstLabel;   // StaticText number of the first result label emptied
    int lastLabel;    // ... and of the last, inclusive
    Empties empties;
    Stage stage;
    const char *help; // shown in the help label while the mouse is over the input
};

// n is the control's number: TextField1..TextField50, PopupMenu1..PopupMenu17.
const InputRow &textFieldRow(int n);
const InputRow &popupMenuRow(int n);

// The result labels (StaticText numbers) that a change empties, in the order
// they are emptied, when the first page's unit list shows unitRow.
std::vector<int> labelsEmptied(const InputRow &row, int unitRow);

// First page: the texts that follow the unit of the known quantity.
struct UnitTexts {
    const char *priceUnit;      // StaticText15
    const char *widthCaption;   // StaticText9: the "*" says whether the width is required
    const char *captions[4];    // StaticText205..StaticText208, captions of the four results
};
// nullptr for a row outside the list (no row chosen): the page keeps its texts.
const UnitTexts *unitTexts(int unitRow);

// Seventh page: the arrangement that follows the film kind.
struct FilmKindLayout {
    std::vector<const char *> styleRows;   // rows of PopupMenu15, in order
    bool styleEnabled;                     // PopupMenu15 enabled
    const char *captions[5];               // StaticText102, 103, 153, 154, 155
    int resultLeft;                        // left edge of StaticText199..StaticText203, window coordinates
};
// nullptr for a row outside the list: the page keeps its arrangement.
const FilmKindLayout *filmKindLayout(int filmKindRow);

// The five captions that FilmKindLayout::captions writes, in writing order.
inline constexpr int kFilmKindCaptionLabels[5] = {102, 103, 153, 154, 155};
// The result labels that move with the film kind (StaticText204 never moves).
inline constexpr int kMovedResultFirst = 199;
inline constexpr int kMovedResultLast = 203;

} // namespace handlers
