#include "mainwindow/layout/ControlTable.h"

// Film quantity conversion. The known-quantity unit list stands in the unit
// column of its row; its change handler rewrites StaticText9's star, the
// price unit StaticText15 and the four result captions, whose design texts
// are those of its design row "kg (nettó)".
const ControlTable &page1Controls()
{
    static const ControlTable rows = {
        {"StaticText1", Kind::StaticText, "Page1", 330, 14, 630, 30, 0, "Fólia mennyiség átváltás", 20, Bold},
        {"Separator2", Kind::Separator, "Page1", 330, 52, 630, 1, 8},
        // Row labels.
        {"StaticText7", Kind::StaticText, "Page1", 330, 65, 120, 20, 9, "Fólia típusa:"},
        {"StaticText8", Kind::StaticText, "Page1", 330, 93, 120, 20, 10, "Fólia vastagsága:*"},
        {"StaticText9", Kind::StaticText, "Page1", 330, 121, 120, 20, 11, "Fólia szélessége:*"},
        {"StaticText10", Kind::StaticText, "Page1", 330, 149, 120, 20, 12, "Fólia kivitele:"},
        {"StaticText11", Kind::StaticText, "Page1", 330, 177, 120, 20, 13, "Ismert adat:*"},
        {"StaticText12", Kind::StaticText, "Page1", 330, 205, 120, 20, 14, "Fólia ára:"},
        // Unit labels.
        {"StaticText13", Kind::StaticText, "Page1", 574, 93, 100, 20, 15, "µm"},
        {"StaticText14", Kind::StaticText, "Page1", 574, 121, 100, 20, 16, "mm"},
        {"StaticText15", Kind::StaticText, "Page1", 574, 205, 100, 20, 17, "Ft/kg"},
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
        {"StaticText205", Kind::StaticText, "GroupBox2", 340, 567, 98, 20, 1, "Hossza:", 14},
        {"StaticText206", Kind::StaticText, "GroupBox2", 340, 584, 98, 20, 2, "Területe:", 14},
        {"StaticText207", Kind::StaticText, "GroupBox2", 340, 601, 98, 20, 3, "Egységára:", 14},
        {"StaticText208", Kind::StaticText, "GroupBox2", 340, 618, 98, 20, 4, "Egységára:", 14},
        {"StaticText209", Kind::StaticText, "GroupBox2", 431, 567, 261, 20, 5, "", 14},
        {"StaticText210", Kind::StaticText, "GroupBox2", 431, 584, 261, 20, 6, "", 14},
        {"StaticText211", Kind::StaticText, "GroupBox2", 431, 601, 261, 20, 7, "", 14},
        {"StaticText212", Kind::StaticText, "GroupBox2", 431, 618, 261, 20, 8, "", 14},
    };
    return rows;
}
