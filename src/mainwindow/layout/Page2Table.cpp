/*
 * Supplies the stretch film data check page: its controls, its nine results and the input rows the
 * handlers find by name. Nine rows of label, input and unit stand 28 px apart from the top at
 * 64/65, and the nine results stand 17 px apart in the box below. The page has a single
 * arrangement and no caption labels, so nothing on it is moved or recaptioned. Only the
 * calculation writes the results, and the handlers empty them.
 */
#include "mainwindow/layout/PageTable.h"

// Stretch film data check. The row labels' TabIndex values do not follow the
// rows (labels take no focus); the inputs' do: 8..16 from top to bottom.
const ControlTable &page2Controls()
{
    // From the third row on, the labels are listed bottom up, yet each still lines up with its
    // field. StaticText18 at 121 sits beside TextField6 at 120, and StaticText24 at 289 sits
    // beside TextField12 at 288. The unit labels stand at 689, 12 px past the 100 px fields that
    // start at 577. The result box ends at 459 + 185 = 644, the same bottom as the first page's
    // box (544 + 100).
    static const ControlTable rows = {
        {"StaticText2", Kind::StaticText, "Page2", 330, 14, 630, 30, 0, "Stretchfólia alapadat ellenőrzés", 20, Bold},
        {"Separator3", Kind::Separator, "Page2", 330, 52, 630, 1, 1},
        // Row labels.
        {"StaticText16", Kind::StaticText, "Page2", 330, 65, 235, 20, 2, "Fólia sűrűsége:"},
        {"StaticText17", Kind::StaticText, "Page2", 330, 93, 235, 20, 3, "Fólia szélessége:*"},
        {"StaticText24", Kind::StaticText, "Page2", 330, 289, 235, 20, 4, "Mért súly 10 m fólia hossznál:*"},
        {"StaticText23", Kind::StaticText, "Page2", 330, 261, 235, 20, 5, "Mért csévesúly:*"},
        {"StaticText22", Kind::StaticText, "Page2", 330, 233, 235, 20, 6, "Mért bruttó tekercssúly:*"},
        {"StaticText21", Kind::StaticText, "Page2", 330, 205, 235, 20, 7, "Fólia hossza:"},
        {"StaticText20", Kind::StaticText, "Page2", 330, 177, 235, 20, 17, "Gyári cséve súly adat:"},
        {"StaticText19", Kind::StaticText, "Page2", 330, 149, 235, 20, 18, "Bruttó tekercssúly (számla szerint):*"},
        {"StaticText18", Kind::StaticText, "Page2", 330, 121, 235, 20, 19, "Fólia gyári vastagsága:*"},
        // Inputs.
        {"PopupMenu4", Kind::PopupMenu, "Page2", 577, 64, 80, 20, 8, kDensityRows, 0, 0, kDensityChoice},
        {"TextField5", Kind::TextField, "Page2", 577, 92, 100, 22, 9},
        {"TextField6", Kind::TextField, "Page2", 577, 120, 100, 22, 10},
        {"TextField7", Kind::TextField, "Page2", 577, 148, 100, 22, 11},
        {"TextField8", Kind::TextField, "Page2", 577, 176, 100, 22, 12},
        {"TextField9", Kind::TextField, "Page2", 577, 204, 100, 22, 13},
        {"TextField10", Kind::TextField, "Page2", 577, 232, 100, 22, 14},
        {"TextField11", Kind::TextField, "Page2", 577, 260, 100, 22, 15},
        {"TextField12", Kind::TextField, "Page2", 577, 288, 100, 22, 16},
        // Unit labels; the density list's stands 11 px right of the 80 px list.
        {"StaticText25", Kind::StaticText, "Page2", 668, 65, 100, 20, 20, "g/cm³"},
        {"StaticText26", Kind::StaticText, "Page2", 689, 93, 100, 20, 21, "mm"},
        {"StaticText27", Kind::StaticText, "Page2", 689, 121, 100, 20, 22, "µm"},
        {"StaticText28", Kind::StaticText, "Page2", 689, 149, 100, 20, 23, "kg"},
        {"StaticText29", Kind::StaticText, "Page2", 689, 177, 100, 20, 24, "g"},
        {"StaticText30", Kind::StaticText, "Page2", 689, 205, 100, 20, 25, "m"},
        {"StaticText31", Kind::StaticText, "Page2", 689, 233, 100, 20, 26, "kg"},
        {"StaticText32", Kind::StaticText, "Page2", 689, 261, 100, 20, 27, "g"},
        {"StaticText33", Kind::StaticText, "Page2", 689, 289, 100, 20, 28, "g"},
        // Result box.
        {"GroupBox3", Kind::GroupBox, "Page2", 330, 459, 630, 185, 29, "Számolt értékek:", 0, Bold},
        {"StaticText117", Kind::StaticText, "GroupBox3", 340, 482, 333, 20, 0, "Számított vastagság:", 14},
        {"StaticText118", Kind::StaticText, "GroupBox3", 340, 499, 333, 20, 1, "Vastagság eltérés:", 14},
        {"StaticText119", Kind::StaticText, "GroupBox3", 340, 516, 333, 20, 2, "Csévesúly eltérés:", 14},
        {"StaticText120", Kind::StaticText, "GroupBox3", 340, 533, 333, 20, 3, "Nettó számított fólia súly:", 14},
        {"StaticText121", Kind::StaticText, "GroupBox3", 340, 550, 333, 20, 4, "Nettó fólia súly eltérés a gyári adattól:", 14},
        {"StaticText122", Kind::StaticText, "GroupBox3", 340, 567, 333, 20, 5, "Fólia számított hossza a gyári adatokból:", 14},
        {"StaticText159", Kind::StaticText, "GroupBox3", 340, 584, 333, 20, 6, "Fólia valós hossza:", 14},
        {"StaticText160", Kind::StaticText, "GroupBox3", 340, 601, 333, 20, 7, "Fólia hossz eltérés a számított hossztól:", 14},
        {"StaticText161", Kind::StaticText, "GroupBox3", 340, 618, 333, 20, 8, "Fólia hossz eltérés a gyári adattól:", 14},
        {"StaticText162", Kind::StaticText, "GroupBox3", 685, 482, 239, 20, 9, "", 14},
        {"StaticText163", Kind::StaticText, "GroupBox3", 685, 499, 239, 20, 10, "", 14},
        {"StaticText164", Kind::StaticText, "GroupBox3", 685, 516, 239, 20, 11, "", 14},
        {"StaticText165", Kind::StaticText, "GroupBox3", 685, 533, 239, 20, 12, "", 14},
        {"StaticText166", Kind::StaticText, "GroupBox3", 685, 550, 239, 20, 13, "", 14},
        {"StaticText167", Kind::StaticText, "GroupBox3", 685, 567, 239, 20, 14, "", 14},
        {"StaticText168", Kind::StaticText, "GroupBox3", 685, 584, 239, 20, 15, "", 14},
        {"StaticText169", Kind::StaticText, "GroupBox3", 685, 601, 239, 20, 16, "", 14},
        {"StaticText170", Kind::StaticText, "GroupBox3", 685, 618, 239, 20, 17, "", 14},
    };
    return rows;
}

// Each row has caption label 0, so arrangePage never rewrites the fixed captions
// StaticText117..122 and 159..161. Each row also has one pattern, for the page's single default
// Arrangement. labelsEmptied walks these rows in order, so a change empties 162 through 170 in
// turn.
const PageResults &page2Results()
{
    // The result box, in label order.
    static const PageResults results = {{
        {162, 0, {{"{} µm"}}},
        {163, 0, {{"{} %"}}},
        {164, 0, {{"{} %"}}},
        {165, 0, {{"{} kg"}}},
        {166, 0, {{"{} %"}}},
        {167, 0, {{"{} m"}}},
        {168, 0, {{"{} m"}}},
        {169, 0, {{"{} %"}}},
        {170, 0, {{"{} %"}}},
    }, {}, {Arrangement{}}};
    return results;
}

const InputTable &page2Inputs()
{
    // All nine inputs are Empties::Page: whichever changes, every result in the box goes blank
    // until the next calculation. TextField8 and TextField9 sit in the rows whose labels,
    // StaticText20 and StaticText21, carry no star. TextField5 and TextField6 share their help
    // texts with the width field of the third page and the thickness field of the first.
    static const InputTable rows = {
        {"PopupMenu4", Empties::Page, kDensityHelp},
        {"TextField5", Empties::Page, kMeasureWidthHelp},
        {"TextField6", Empties::Page, kThicknessHelp},
        {"TextField7", Empties::Page, "Bruttó tekercssúly, számla vagy adatlap szerint."},
        {"TextField8", Empties::Page,
         "Adja meg a forgalmazó szerint megadott csévesúlyt. Ha nem ismert, akkor adja meg a mért "
         "cséve súlyt itt is!"},
        {"TextField9", Empties::Page, "Gyári adat szerinti hossz. Ha nem ismert, hagyja üresen!"},
        {"TextField10", Empties::Page, "Mérje meg a tekercset, bontatlan állapotban!"},
        {"TextField11", Empties::Page, "Mérjen meg egy üres papírcsévét!"},
        {"TextField12", Empties::Page, "Mérjen le 10m fóliát, vágja el, majd mérje meg mérlegen!"},
    };
    return rows;
}
