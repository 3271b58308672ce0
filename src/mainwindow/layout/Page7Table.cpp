#include "mainwindow/layout/ControlTable.h"

// The shrink film and bag quantity page. Two stages: the first-stage inputs
// give the three results above the result box; only then do the second-stage
// inputs (the film to be used, its price and price unit) make sense, so they
// start disabled and the first calculation enables them. The texts below are
// the "Síkfólia" state that PopupMenu14_Change sets for its row 0.
const ControlTable &page7Controls()
{
    static const ControlTable rows = {
        {"StaticText6", Kind::StaticText, "Page7", 330, 14, 630, 30, 0, "Zsugorfólia és tasak mennyiség kalkulátor", 20, Bold},
        {"Separator7", Kind::Separator, "Page7", 330, 52, 630, 1, 1},

        {"StaticText97", Kind::StaticText, "Page7", 330, 65, 190, 20, 2, "Fólia típusa:"},
        {"StaticText98", Kind::StaticText, "Page7", 330, 93, 230, 20, 3, "Fólia vastagsága:*"},
        {"StaticText99", Kind::StaticText, "Page7", 330, 121, 230, 20, 4, "Termék hossza:*"},
        {"StaticText100", Kind::StaticText, "Page7", 330, 149, 230, 20, 5, "Termék szélessége:*"},
        {"StaticText101", Kind::StaticText, "Page7", 330, 177, 230, 20, 6, "Termék magassága:*"},
        {"StaticText102", Kind::StaticText, "Page7", 330, 205, 230, 20, 7, "Hegesztő keret szélessége:*"},
        {"StaticText103", Kind::StaticText, "Page7", 330, 233, 230, 48, 8,
         "Géphez adott minimális hulladékfólia képzés (min. 20 mm, félautomata gépen min. 50 mm):*", 0,
         Multiline},
        {"StaticText104", Kind::StaticText, "Page7", 330, 289, 230, 20, 9, "Használni kívánt fólia:"},
        {"StaticText105", Kind::StaticText, "Page7", 330, 317, 230, 20, 10, "Csomagolási stílus:"},
        {"StaticText106", Kind::StaticText, "Page7", 330, 345, 230, 20, 11, "Csomagok száma / nap (műszak):"},
        {"PopupMenu13", Kind::PopupMenu, "Page7", 572, 64, 388, 20, 54, kFilmTypeRows, 0, 0, kFilmTypeChoice},
        {"TextField42", Kind::TextField, "Page7", 572, 92, 100, 22, 55},
        {"TextField43", Kind::TextField, "Page7", 572, 120, 100, 22, 56},
        {"TextField44", Kind::TextField, "Page7", 572, 148, 100, 22, 57},
        {"TextField45", Kind::TextField, "Page7", 572, 176, 100, 22, 58},
        {"TextField46", Kind::TextField, "Page7", 572, 204, 100, 22, 59},
        {"TextField47", Kind::TextField, "Page7", 572, 246, 100, 22, 60},
        {"TextField48", Kind::TextField, "Page7", 572, 344, 100, 22, 63},
        {"PopupMenu14", Kind::PopupMenu, "Page7", 572, 288, 140, 20, 61, "Síkfólia\nFéltömlő\nZsugor sapka", 0, 0, 0},
        {"PopupMenu15", Kind::PopupMenu, "Page7", 572, 316, 140, 20, 62, "Teljes fóliázás\nÖvező fóliázás", 0, 0, 0},
        {"StaticText108", Kind::StaticText, "Page7", 684, 93, 100, 20, 22, "µm"},
        {"StaticText109", Kind::StaticText, "Page7", 684, 121, 100, 20, 23, "mm"},
        {"StaticText110", Kind::StaticText, "Page7", 684, 149, 100, 20, 24, "mm"},
        {"StaticText111", Kind::StaticText, "Page7", 684, 177, 100, 20, 25, "mm"},
        {"StaticText112", Kind::StaticText, "Page7", 684, 205, 100, 20, 26, "mm"},
        {"StaticText113", Kind::StaticText, "Page7", 684, 245, 100, 20, 27, "mm"},
        {"StaticText114", Kind::StaticText, "Page7", 684, 345, 100, 20, 28, "db"},

        // The first-stage results stand on the page, above the box, in the
        // default text size.
        {"StaticText148", Kind::StaticText, "Page7", 330, 373, 230, 20, 29, "Számított fólia szélesség:", 0, Bold},
        {"StaticText149", Kind::StaticText, "Page7", 330, 401, 230, 20, 30, "Számított fólia felhasználás:", 0, Bold},
        {"StaticText150", Kind::StaticText, "Page7", 330, 429, 230, 20, 31, "Összesen:", 0, Bold},
        {"StaticText151", Kind::StaticText, "Page7", 330, 457, 230, 20, 32, "A használni kívánt fólia szélessége:"},
        {"StaticText152", Kind::StaticText, "Page7", 330, 485, 230, 20, 33, "Fólia ára:"},
        {"TextField49", Kind::TextField, "Page7", 572, 456, 100, 22, 64, "", 0, Disabled},
        {"TextField50", Kind::TextField, "Page7", 572, 484, 100, 22, 65, "", 0, Disabled},
        {"PopupMenu16", Kind::PopupMenu, "Page7", 684, 484, 80, 20, 66, "Ft/kg\nFt/m²", 0, Disabled, 0},

        // Rows two to four of the box continue the first row's caption.
        {"GroupBox8", Kind::GroupBox, "Page7", 330, 510, 630, 134, 37, "Számolt értékek:", 0, Bold},
        {"StaticText153", Kind::StaticText, "GroupBox8", 340, 533, 390, 20, 0, "Vásárolt fóliából számolt felhasználás:", 14},
        {"StaticText154", Kind::StaticText, "GroupBox8", 340, 601, 390, 20, 1, "Egy csomagra eső felhasznált fólia ára:", 14},
        {"StaticText155", Kind::StaticText, "GroupBox8", 340, 618, 390, 20, 2, "Teljes csom. folyamatra eső felhasznált fólia ára:", 14},
        {"StaticText199", Kind::StaticText, "GroupBox8", 742, 533, 208, 20, 3, "", 14},
        {"StaticText200", Kind::StaticText, "GroupBox8", 742, 550, 208, 20, 4, "", 14},
        {"StaticText201", Kind::StaticText, "GroupBox8", 742, 567, 208, 20, 5, "", 14},
        {"StaticText202", Kind::StaticText, "GroupBox8", 742, 584, 208, 20, 6, "", 14},
        {"StaticText203", Kind::StaticText, "GroupBox8", 742, 601, 208, 20, 7, "", 14},
        {"StaticText204", Kind::StaticText, "GroupBox8", 742, 618, 208, 20, 8, "", 14},

        {"StaticText196", Kind::StaticText, "Page7", 572, 373, 372, 20, 38, ""},
        {"StaticText197", Kind::StaticText, "Page7", 572, 401, 372, 20, 39, ""},
        {"StaticText198", Kind::StaticText, "Page7", 572, 429, 372, 20, 40, ""},
        {"StaticText213", Kind::StaticText, "Page7", 684, 457, 100, 20, 41, "mm"},
    };
    return rows;
}
