/*
 * Holds the design rows of the window-level controls and the bottom strip's one input. Each table
 * is a function-local static, built on the first call and returned by reference. The rows carry
 * the bottom strip's with-help positions from kWithHelpBox, which are the positions ShowHideHelp
 * moves the three controls back to.
 */
#include "mainwindow/layout/PageTable.h"

// The window-level controls: the line beside the left column and the page
// panel come first; the bottom strip and the left column follow the pages.

const ControlTable &frameTopControls()
{
    static const ControlTable rows = {
        {"Separator1", Kind::Separator, "", 317, 14, 1, 641, 1},
        {"PagePanel2", Kind::PagePanel, "", 317, 0, 663, 655, 2, "", 0, 0, 0},
    };
    return rows;
}

const ControlTable &frameBottomControls()
{
    // The help label is given in content coordinates even though its parent is GroupBox1, so (29,
    // 685) becomes (9, 25) inside the box at (20, 660). The caption's right edge, 672 + 158 = 830,
    // ends 12 px before the list at 842; without the help box it is 472 + 158 = 630 against 642.
    // BevelButtonk stands 38 px below the one before it and shows page number k-1.
    static const ControlTable rows = {
        {"GroupBox1", Kind::GroupBox, "", 20, 660, 616, 100, 3, "Súgó", 0, Bold},
        {kHelpLabel, Kind::StaticText, "GroupBox1", 29, 685, 599, 66, 0, "", 0, Multiline},
        {"Separator8", Kind::Separator, "", 20, 654, 940, 1, 4},
        {"PushButton1", Kind::PushButton, "", 780, kWithHelpBox.calculateTop, 180, 20, 5, "Számolás"},
        {"Canvas2", Kind::Canvas, "", 59, 438, 200, 200, 6},
        {"PopupMenu17", Kind::PopupMenu, "", kWithHelpBox.precisionListLeft, 667, 118, 20, 7,
         kPrecisionRows, 0, 0, kPrecisionChoice},
        {"StaticText214", Kind::StaticText, "", kWithHelpBox.precisionCaptionLeft, 668, 158, 20, 8,
         "Kijelzési pontosság:", 0, AlignRight},
        {"BevelButton1", Kind::BevelButton, "", 17, 14, 285, 26, 9, "Fólia mennyiség átváltás"},
        {"BevelButton2", Kind::BevelButton, "", 17, 52, 285, 26, 10,
         "Stretchfólia alapadat ellenőrzés"},
        {"BevelButton3", Kind::BevelButton, "", 17, 90, 285, 26, 11,
         "Stretchfólia nyúlás kalkulátor"},
        {"BevelButton4", Kind::BevelButton, "", 17, 128, 285, 26, 12,
         "Stretchfólia felh. mennyiség kalkulátor"},
        {"BevelButton5", Kind::BevelButton, "", 17, 166, 285, 26, 13,
         "Féltömlő, sík- és zsugorfólia ellenőrzés"},
        {"BevelButton6", Kind::BevelButton, "", 17, 204, 285, 26, 14, "Zsugorsapka ellenőrzés"},
        {"BevelButton7", Kind::BevelButton, "", 17, 242, 285, 26, 15,
         "Zsugorfólia és tasak mennyiség kalkulátor"},
    };
    return rows;
}

const InputTable &frameInputs()
{
    // The precision list is Empties::Nothing, so labelsEmptied returns no labels and a new
    // precision row leaves every shown result in place.
    static const InputTable rows = {
        {"PopupMenu17", Empties::Nothing,
         "A program a lehető legtöbb tizedesjeggyel számol, a kerekítések csak a kijelzett "
         "értékekre vonatkoznak."},
    };
    return rows;
}
