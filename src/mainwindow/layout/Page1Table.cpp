/*
 * Supplies the film quantity page's results, inputs and controls. Everything that varies with the
 * unit list is indexed by that list's row, 0..2, in kUnitRows order. The handlers use these tables
 * to rewrite texts and captions when PopupMenu3 changes, and to decide which results an input's
 * change empties.
 */
#include "mainwindow/layout/PageTable.h"

#include <iterator>

// Film quantity conversion. The known-quantity unit list stands in the unit
// column of its row; its row is the page's arrangement: the star of the
// width's caption, the price unit, and the four results with their units and
// captions follow it. The controls show the arrangement of its design row.

namespace {

// Arrangements by the unit list's row: kg (nettó), m², m.
const ArrangedText kPriceUnit = {15, {"Ft/kg", "Ft/m²", "Ft/m"}};
// Only the m² row drops the star, matching the width's PageUnlessArea row, whose change empties
// nothing while the unit row is calc::KnownSquareMetres.
const ArrangedText kWidthCaption = {9, {"Fólia szélessége:*", "Fólia szélessége:", "Fólia szélessége:*"}};

// Each row holds a value label, a caption label, and per unit row a pattern, a caption and a price
// mark. The price mark decides what a price change empties: in kg, StaticText211 and 212; in m²,
// 210 alone. In m², 211 and 212 have no pattern and an empty caption.
const ResultRow kResults[] = {
    {209, 205, {{"{} m", "Hossza:"}, {"{} kg", "Súlya:"}, {"{} kg", "Súlya:"}}},
    {210, 206, {{"{} m²", "Területe:"}, {"{} Ft/kg", "Egységára:", true}, {"{} m²", "Területe:"}}},
    {211, 207, {{"{} Ft/m", "Egységára:", true}, {nullptr, ""}, {"{} Ft/kg", "Egységára:", true}}},
    {212, 208, {{"{} Ft/m²", "Egységára:", true}, {nullptr, ""}, {"{} Ft/m²", "Egységára:", true}}},
};

// Gives the caption of the unit list's design arrangement (kUnitChoice), so the created captions
// agree with the list's design row.
const char *designCaption(int captionLabel)
{
    return captionInArrangement(kResults, std::size(kResults), kUnitChoice, captionLabel);
}

} // namespace

const PageResults &page1Results()
{
    // Three default arrangements, one per unit row. Their count bounds the rows PopupMenu3_Change
    // arranges and the rows unitArrangement accepts; any other row, -1 included, falls back to
    // kUnitChoice.
    static const PageResults results = {
        {std::begin(kResults), std::end(kResults)}, {kPriceUnit, kWidthCaption}, {{}, {}, {}}};
    return results;
}

const InputTable &page1Inputs()
{
    // A change of the unit list, film type, thickness or quantity empties all four results. The
    // price empties only the rows marked as prices for the unit row the list shows at that moment.
    static const InputTable rows = {
        {"PopupMenu1", Empties::Page, kFilmTypeHelp},
        {"TextField1", Empties::Page, kThicknessHelp},
        {"TextField2", Empties::PageUnlessArea, "Fólia szélessége."},
        {"PopupMenu2", Empties::PageUnlessArea, kFilmFormHelp},
        {"TextField3", Empties::Page, kQuantityHelp},
        {"PopupMenu3", Empties::Page, kUnitHelp},
        {"TextField4", Empties::Prices, "Egy kg (nettó), egy m² vagy egy m fólia ára."},
    };
    return rows;
}

const ControlTable &page1Controls()
{
    // StaticText9 and StaticText15 start with the kg entries of kWidthCaption and kPriceUnit, the
    // same texts arrangePage writes for unit row 0.
    static const ControlTable rows = {
        {"StaticText1", Kind::StaticText, "Page1", 330, 14, 630, 30, 0, "Fólia mennyiség átváltás", 20, Bold},
        {"Separator2", Kind::Separator, "Page1", 330, 52, 630, 1, 8},
        // Row labels.
        {"StaticText7", Kind::StaticText, "Page1", 330, 65, 120, 20, 9, "Fólia típusa:"},
        {"StaticText8", Kind::StaticText, "Page1", 330, 93, 120, 20, 10, "Fólia vastagsága:*"},
        {"StaticText9", Kind::StaticText, "Page1", 330, 121, 120, 20, 11, kWidthCaption.text[kUnitChoice]},
        {"StaticText10", Kind::StaticText, "Page1", 330, 149, 120, 20, 12, "Fólia kivitele:"},
        {"StaticText11", Kind::StaticText, "Page1", 330, 177, 120, 20, 13, "Ismert adat:*"},
        {"StaticText12", Kind::StaticText, "Page1", 330, 205, 120, 20, 14, "Fólia ára:"},
        // Unit labels.
        {"StaticText13", Kind::StaticText, "Page1", 574, 93, 100, 20, 15, "µm"},
        {"StaticText14", Kind::StaticText, "Page1", 574, 121, 100, 20, 16, "mm"},
        {"StaticText15", Kind::StaticText, "Page1", 574, 205, 100, 20, 17, kPriceUnit.text[kUnitChoice]},
        // Inputs; TabIndex 1..7 runs them in reading order.
        {"PopupMenu1", Kind::PopupMenu, "Page1", 462, 64, 388, 20, 1, kFilmTypeRows, 0, 0, kFilmTypeChoice},
        {"TextField1", Kind::TextField, "Page1", 462, 92, 100, 22, 2},
        {"TextField2", Kind::TextField, "Page1", 462, 120, 100, 22, 3},
        {"TextField3", Kind::TextField, "Page1", 462, 176, 100, 22, 5},
        {"TextField4", Kind::TextField, "Page1", 462, 204, 100, 22, 7},
        {"PopupMenu2", Kind::PopupMenu, "Page1", 462, 148, 150, 20, 4, kFilmFormRows, 0, 0, kFilmFormChoice},
        {"PopupMenu3", Kind::PopupMenu, "Page1", 574, 176, 100, 20, 6, kUnitRows, 0, 0, kUnitChoice},
        // Result box.
        {"GroupBox2", Kind::GroupBox, "Page1", 330, 544, 630, 100, 18, "Számolt értékek:", 0, Bold},
        {"StaticText205", Kind::StaticText, "GroupBox2", 340, 567, 98, 20, 1, designCaption(205), 14},
        {"StaticText206", Kind::StaticText, "GroupBox2", 340, 584, 98, 20, 2, designCaption(206), 14},
        {"StaticText207", Kind::StaticText, "GroupBox2", 340, 601, 98, 20, 3, designCaption(207), 14},
        {"StaticText208", Kind::StaticText, "GroupBox2", 340, 618, 98, 20, 4, designCaption(208), 14},
        {"StaticText209", Kind::StaticText, "GroupBox2", 431, 567, 261, 20, 5, "", 14},
        {"StaticText210", Kind::StaticText, "GroupBox2", 431, 584, 261, 20, 6, "", 14},
        {"StaticText211", Kind::StaticText, "GroupBox2", 431, 601, 261, 20, 7, "", 14},
        {"StaticText212", Kind::StaticText, "GroupBox2", 431, 618, 261, 20, 8, "", 14},
    };
    return rows;
}
