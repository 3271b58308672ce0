/*
 * Describes the stretch film calculator page as three static tables: the controls with their
 * parents, positions, sizes, tab order and texts, then the seven result labels with the unit each
 * appends, then the fourteen inputs with their help sentences. Each function builds its table
 * once, on its first call, as a function-local static and returns a reference to it, so callers
 * may keep the reference. The results and inputs tables name controls from the control table:
 * StaticText174..180 by number and the inputs by their full names. The page has one arrangement,
 * and a change to any input empties all seven results.
 */
#include "mainwindow/layout/PageTable.h"

// Stretch film consumption. The numbers (1)..(4) in four row labels key them
// to the marks of the pallet picture in Canvas1, whose backdrop the creation
// procedure sets. StaticText107, the unit of the pallets-per-day row, is made
// after the other unit labels and takes the last label TabIndex.
const ControlTable &page4Controls()
{
    // Rows stand 28 pixels apart, from 65 to 429. Each input's top is one pixel above its label's
    // and it is two pixels taller, so both centre on the same line (75 for the first row). Units
    // start 11 or 12 pixels right of their input: the 80-wide density list ends at 637 and its
    // unit starts at 648, while the 100-wide fields end at 657 and their units start at 669. In
    // the result box, captions 123..129 and values 174..180 share rows 17 pixels apart, from 516
    // to 618. The box's children count their TabIndex from 0 again.
    static const ControlTable rows = {
        {"StaticText4", Kind::StaticText, "Page4", 330, 14, 630, 30, 0, "Stretchfólia felhasznált mennyiség kalkulátor", 20, Bold},
        {"Separator5", Kind::Separator, "Page4", 330, 52, 630, 1, 1},
        // Row labels.
        {"StaticText49", Kind::StaticText, "Page4", 330, 65, 215, 20, 2, "Fólia sűrűsége:"},
        {"StaticText50", Kind::StaticText, "Page4", 330, 93, 215, 20, 3, "Fólia szélessége:*"},
        {"StaticText51", Kind::StaticText, "Page4", 330, 121, 215, 20, 4, "Fólia vastagsága:*"},
        {"StaticText52", Kind::StaticText, "Page4", 330, 149, 215, 20, 5, "Raklap kerülete:*"},
        {"StaticText53", Kind::StaticText, "Page4", 330, 177, 215, 20, 6, "Raklap magassága:*"},
        {"StaticText54", Kind::StaticText, "Page4", 330, 205, 215, 20, 7, "Fólia átfedés (3):*"},
        {"StaticText55", Kind::StaticText, "Page4", 330, 233, 215, 20, 8, "Fólia túlfutás (1):*"},
        {"StaticText56", Kind::StaticText, "Page4", 330, 261, 215, 20, 9, "Alsó menetek száma (4):*"},
        {"StaticText57", Kind::StaticText, "Page4", 330, 289, 215, 20, 10, "Felső menetek száma (2):*"},
        {"StaticText58", Kind::StaticText, "Page4", 330, 317, 215, 20, 11, "Fóliázás program:*"},
        {"StaticText59", Kind::StaticText, "Page4", 330, 345, 215, 20, 12, "Esővédő fóliázás:*"},
        {"StaticText60", Kind::StaticText, "Page4", 330, 373, 215, 20, 13, "Gépben beállított nyújtás érték:*"},
        {"StaticText61", Kind::StaticText, "Page4", 330, 401, 215, 20, 14, "Raklapok száma / nap (műszak):"},
        {"StaticText62", Kind::StaticText, "Page4", 330, 429, 215, 20, 15, "Fólia ára:"},
        // Inputs; TabIndex 24..37 in row order.
        {"PopupMenu6", Kind::PopupMenu, "Page4", 557, 64, 80, 20, 24, kDensityRows, 0, 0, kDensityChoice},
        {"TextField19", Kind::TextField, "Page4", 557, 92, 100, 22, 25},
        {"TextField20", Kind::TextField, "Page4", 557, 120, 100, 22, 26},
        {"TextField21", Kind::TextField, "Page4", 557, 148, 100, 22, 27},
        {"TextField22", Kind::TextField, "Page4", 557, 176, 100, 22, 28},
        {"TextField23", Kind::TextField, "Page4", 557, 204, 100, 22, 29},
        {"TextField24", Kind::TextField, "Page4", 557, 232, 100, 22, 30},
        {"TextField25", Kind::TextField, "Page4", 557, 260, 100, 22, 31},
        {"TextField26", Kind::TextField, "Page4", 557, 288, 100, 22, 32},
        {"PopupMenu7", Kind::PopupMenu, "Page4", 557, 316, 170, 20, 33, "Kétszeres (fel és le)\nEgyszeres (csak fel)", 0, 0, 0},
        {"PopupMenu8", Kind::PopupMenu, "Page4", 557, 344, 80, 20, 34, "Nem\nIgen", 0, 0, 0},
        {"TextField27", Kind::TextField, "Page4", 557, 372, 100, 22, 35},
        {"TextField28", Kind::TextField, "Page4", 557, 400, 100, 22, 36},
        {"TextField29", Kind::TextField, "Page4", 557, 428, 100, 22, 37},
        // Unit labels, TabIndex in name order; the turn-count rows have none.
        {"StaticText70", Kind::StaticText, "Page4", 648, 65, 50, 20, 38, "g/cm³"},
        {"StaticText71", Kind::StaticText, "Page4", 669, 93, 50, 20, 39, "mm"},
        {"StaticText72", Kind::StaticText, "Page4", 669, 121, 50, 20, 40, "µm"},
        {"StaticText73", Kind::StaticText, "Page4", 669, 149, 50, 20, 41, "m"},
        {"StaticText74", Kind::StaticText, "Page4", 669, 177, 50, 20, 42, "m"},
        {"StaticText75", Kind::StaticText, "Page4", 669, 205, 50, 20, 43, "mm"},
        {"StaticText76", Kind::StaticText, "Page4", 669, 373, 50, 20, 44, "%"},
        {"StaticText77", Kind::StaticText, "Page4", 669, 429, 100, 20, 45, "Ft/kg"},
        {"StaticText78", Kind::StaticText, "Page4", 669, 233, 50, 20, 46, "mm"},
        {"Canvas1", Kind::Canvas, "Page4", 780, 65, 170, 340, 47},
        {"StaticText107", Kind::StaticText, "Page4", 669, 401, 50, 20, 48, "db"},
        // Result box.
        {"GroupBox4", Kind::GroupBox, "Page4", 330, 493, 630, 151, 49, "Számolt értékek:", 0, Bold},
        {"StaticText123", Kind::StaticText, "GroupBox4", 340, 516, 372, 20, 0, "Egy raklapra eső nyújtatlan hossz:", 14},
        {"StaticText124", Kind::StaticText, "GroupBox4", 340, 533, 372, 20, 1, "Egy raklapra eső nyújtatlan fólia súly:", 14},
        {"StaticText125", Kind::StaticText, "GroupBox4", 340, 550, 372, 20, 2, "Fólia nyújtatlan alapanyag ára:", 14},
        {"StaticText126", Kind::StaticText, "GroupBox4", 340, 567, 372, 20, 3, "Beállított nyújtással számolt súly raklaponként:", 14},
        {"StaticText127", Kind::StaticText, "GroupBox4", 340, 584, 372, 20, 4, "Fólia ára optimális esetben, nyújtva:", 14},
        {"StaticText128", Kind::StaticText, "GroupBox4", 340, 601, 372, 20, 5, "Egy napi felhasznált fólia súlya:", 14},
        {"StaticText129", Kind::StaticText, "GroupBox4", 340, 618, 372, 20, 6, "Egy napi felhasznált fólia ára:", 14},
        {"StaticText174", Kind::StaticText, "GroupBox4", 724, 516, 224, 20, 7, "", 14},
        {"StaticText175", Kind::StaticText, "GroupBox4", 724, 533, 224, 20, 8, "", 14},
        {"StaticText176", Kind::StaticText, "GroupBox4", 724, 550, 224, 20, 9, "", 14},
        {"StaticText177", Kind::StaticText, "GroupBox4", 724, 567, 224, 20, 10, "", 14},
        {"StaticText178", Kind::StaticText, "GroupBox4", 724, 584, 224, 20, 11, "", 14},
        {"StaticText179", Kind::StaticText, "GroupBox4", 724, 601, 224, 20, 12, "", 14},
        {"StaticText180", Kind::StaticText, "GroupBox4", 724, 618, 224, 20, 13, "", 14},
    };
    return rows;
}

// Each row pairs a value label with caption label 0, so no caption is rewritten, and one Shown
// whose "{}" takes the calculation's next value. For example, a value of 240 fills "{} m" to read
// "240 m" in StaticText174, beside caption StaticText123 on the same row. The texts list is empty,
// and the single default Arrangement has resultLeft 0 and does not open a second stage.
const PageResults &page4Results()
{
    // The result box, in label order.
    static const PageResults results = {{
        {174, 0, {{"{} m"}}},
        {175, 0, {{"{} g"}}},
        {176, 0, {{"{} Ft"}}},
        {177, 0, {{"{} g"}}},
        {178, 0, {{"{} Ft"}}},
        {179, 0, {{"{} kg"}}},
        {180, 0, {{"{} Ft"}}},
    }, {}, {Arrangement{}}};
    return results;
}

const InputTable &page4Inputs()
{
    // Rows follow the inputs' TabIndex order, 24 to 37, top to bottom. Empties::Page on every row
    // means that any edit, including a new choice in one of the three lists, clears all seven
    // values, so no result stays beside inputs it was not computed from.
    static const InputTable rows = {
        {"PopupMenu6", Empties::Page, kDensityHelp},
        {"TextField19", Empties::Page, kMeasureWidthHelp},
        {"TextField20", Empties::Page, kThicknessHelp},
        {"TextField21", Empties::Page, "Raklap kerülete."},
        {"TextField22", Empties::Page, "Raklap magassága."},
        {"TextField23", Empties::Page, "Fólia átfedése a menetek közt (általában 150 mm)."},
        {"TextField24", Empties::Page, "Fólia túlfutás a raklap tetejénél (általában 150mm)."},
        {"TextField25", Empties::Page, "Alsó menetek száma."},
        {"TextField26", Empties::Page, "Felső menetek száma."},
        {"PopupMenu7", Empties::Page, "Két vagy egyirányú fóliázás."},
        {"PopupMenu8", Empties::Page,
         "Csak a normál esővédő program részére! Nem alkalmazható ÁGISZ és Köröspack féle "
         "gubózásos felső csomagolási rendszerhez!"},
        {"TextField27", Empties::Page,
         "Adja meg a gépen beállított értéket. Kézi felhasználás esetén az érték 1."},
        {"TextField28", Empties::Page, kPerDayHelp},
        {"TextField29", Empties::Page, "Egy kg fólia ára."},
    };
    return rows;
}
