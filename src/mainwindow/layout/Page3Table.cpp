/*
 * Supplies the stretch film elongation page: seven input rows 28 px apart and a three-row result
 * box. Each row has its label at 330 and its input at 492, and the box's bottom, 561 + 83 = 644,
 * matches the other pages' boxes. As on the second page, there is one arrangement and the captions
 * are fixed, so only the calculation and the handlers' emptying touch the results.
 */
#include "mainwindow/layout/PageTable.h"

// Stretch film elongation. The machine setting (TextField18) is optional and
// carries no star; the turn-count row has no unit label.
const ControlTable &page3Controls()
{
    // Tab order: the row labels take 2..8, the density unit label 16, the inputs 17..23 from top
    // to bottom, the other unit labels 24..28 and the box 29. Each unit label except the density
    // one stands at 604, 12 px past the 100 px fields that start at 492.
    static const ControlTable rows = {
        {"StaticText3", Kind::StaticText, "Page3", 330, 14, 630, 30, 0, "Stretchfólia nyúlás kalkulátor", 20, Bold},
        {"Separator4", Kind::Separator, "Page3", 330, 52, 630, 1, 1},
        // Row labels.
        {"StaticText35", Kind::StaticText, "Page3", 330, 65, 150, 20, 2, "Fólia sűrűsége:"},
        {"StaticText36", Kind::StaticText, "Page3", 330, 93, 150, 20, 3, "Fólia szélessége:*"},
        {"StaticText37", Kind::StaticText, "Page3", 330, 121, 150, 20, 4, "Menetszám:*"},
        {"StaticText38", Kind::StaticText, "Page3", 330, 149, 150, 20, 5, "Raklap kerülete:*"},
        {"StaticText39", Kind::StaticText, "Page3", 330, 177, 150, 20, 6, "Fólia vastagsága:*"},
        {"StaticText40", Kind::StaticText, "Page3", 330, 205, 150, 20, 7, "Mért felhasználás:*"},
        {"StaticText41", Kind::StaticText, "Page3", 330, 233, 150, 20, 8, "Gépen beállított érték:"},
        // Inputs.
        {"PopupMenu5", Kind::PopupMenu, "Page3", 492, 64, 80, 20, 17, kDensityRows, 0, 0, kDensityChoice},
        {"TextField13", Kind::TextField, "Page3", 492, 92, 100, 22, 18},
        {"TextField14", Kind::TextField, "Page3", 492, 120, 100, 22, 19},
        {"TextField15", Kind::TextField, "Page3", 492, 148, 100, 22, 20},
        {"TextField16", Kind::TextField, "Page3", 492, 176, 100, 22, 21},
        {"TextField17", Kind::TextField, "Page3", 492, 204, 100, 22, 22},
        {"TextField18", Kind::TextField, "Page3", 492, 232, 100, 22, 23},
        // Unit labels; the density list's stands 11 px right of the 80 px list.
        {"StaticText42", Kind::StaticText, "Page3", 583, 65, 100, 20, 16, "g/cm³"},
        {"StaticText43", Kind::StaticText, "Page3", 604, 93, 100, 20, 24, "mm"},
        {"StaticText45", Kind::StaticText, "Page3", 604, 149, 100, 20, 25, "m"},
        {"StaticText46", Kind::StaticText, "Page3", 604, 177, 100, 20, 26, "µm"},
        {"StaticText47", Kind::StaticText, "Page3", 604, 205, 100, 20, 27, "g"},
        {"StaticText48", Kind::StaticText, "Page3", 604, 233, 100, 20, 28, "%"},
        // Result box.
        {"GroupBox5", Kind::GroupBox, "Page3", 330, 561, 630, 83, 29, "Számolt értékek:", 0, Bold},
        {"StaticText130", Kind::StaticText, "GroupBox5", 340, 584, 332, 20, 0, "Számított felhasználás (nyújtatlan fóliából):", 14},
        {"StaticText131", Kind::StaticText, "GroupBox5", 340, 601, 332, 20, 1, "Számított nyúlás:", 14},
        {"StaticText132", Kind::StaticText, "GroupBox5", 340, 618, 332, 20, 2, "Eltérés a beállított értéktől:", 14},
        {"StaticText171", Kind::StaticText, "GroupBox5", 684, 584, 262, 20, 3, "", 14},
        {"StaticText172", Kind::StaticText, "GroupBox5", 684, 601, 262, 20, 4, "", 14},
        {"StaticText173", Kind::StaticText, "GroupBox5", 684, 618, 262, 20, 5, "", 14},
    };
    return rows;
}

// Three rows, each with caption label 0 and one pattern: StaticText171..173 beside the fixed
// captions 130..132. labelsEmptied returns them in this order.
const PageResults &page3Results()
{
    // The result box, in label order.
    static const PageResults results = {{
        {171, 0, {{"{} g"}}},
        {172, 0, {{"{} %"}}},
        {173, 0, {{"{} %"}}},
    }, {}, {Arrangement{}}};
    return results;
}

const InputTable &page3Inputs()
{
    // Every input is Empties::Page, the optional machine setting TextField18 included, so changing
    // any one of them blanks all three results. The density list and the width field share their
    // help texts with the second page's PopupMenu4 and TextField5.
    static const InputTable rows = {
        {"PopupMenu5", Empties::Page, kDensityHelp},
        {"TextField13", Empties::Page, kMeasureWidthHelp},
        {"TextField14", Empties::Page, "Számolja meg, hány fordulatot tesz a raklap csomagolás közben!"},
        {"TextField15", Empties::Page, "Méterben megadva a kerület."},
        {"TextField16", Empties::Page,
         "Katalógus adat, vagy a korábban a rendszerünkkel számolt vastagság."},
        {"TextField17", Empties::Page, "Vágja le és mérje meg a felhasznált fóliát a raklapról!"},
        {"TextField18", Empties::Page,
         "Adja meg a gépen beállított értéket, ha a gép pontosan kijelzi azt."},
    };
    return rows;
}
