/*
 * Lays out the shrink hood check page as static tables built on first use: its controls, four
 * result labels and six inputs. The results StaticText192..195 are the value column of GroupBox9,
 * in the order of the captions StaticText215..218, and a change to any input empties all four.
 */
#include "mainwindow/layout/PageTable.h"

// The shrink hood check page: film type, thickness, the hood's size as
// "2 x" width x length x height, and the weight of one hood; four results in
// the box below. Created in one run, result box first.
const ControlTable &page6Controls()
{
    // The size row reads left to right: "2 x", TextField31 at 512..612, "x" at 613, TextField32 at
    // 630..730, "x" at 730, TextField33 at 747..847 and "mm" at 859. The three fields take
    // TabIndex 50 to 52 in that order, after the type list at 48 and the thickness at 49 and
    // before the weight at 53. The title and separator take TabIndex 17 and 18, and the result box
    // takes 0.
    static const ControlTable rows = {
        {"StaticText233", Kind::StaticText, "Page6", 330, 14, 630, 30, 17, "Zsugorsapka ellenőrzés", 20, Bold},
        {"Separator9", Kind::Separator, "Page6", 330, 52, 630, 1, 18},

        {"GroupBox9", Kind::GroupBox, "Page6", 330, 545, 630, 99, 0, "Számolt értékek:", 0, Bold},
        {"StaticText215", Kind::StaticText, "GroupBox9", 340, 568, 272, 20, 0, "Zsugorsapka számolt súlya:", 14},
        {"StaticText216", Kind::StaticText, "GroupBox9", 340, 585, 272, 20, 1, "Súly eltérés:", 14},
        {"StaticText217", Kind::StaticText, "GroupBox9", 340, 602, 272, 20, 2, "Zsugorsapka számolt vastagsága:", 14},
        {"StaticText218", Kind::StaticText, "GroupBox9", 340, 619, 272, 20, 3, "Vastagság eltérés:", 14},
        {"StaticText192", Kind::StaticText, "GroupBox9", 622, 568, 314, 20, 4, "", 14},
        {"StaticText193", Kind::StaticText, "GroupBox9", 622, 585, 314, 20, 5, "", 14},
        {"StaticText194", Kind::StaticText, "GroupBox9", 622, 602, 314, 20, 6, "", 14},
        {"StaticText195", Kind::StaticText, "GroupBox9", 622, 619, 314, 20, 7, "", 14},

        {"TextField34", Kind::TextField, "Page6", 487, 148, 100, 22, 53},
        {"StaticText225", Kind::StaticText, "Page6", 599, 149, 100, 20, 5, "g"},
        {"StaticText223", Kind::StaticText, "Page6", 859, 121, 32, 20, 1, "mm"},
        {"TextField33", Kind::TextField, "Page6", 747, 120, 100, 22, 52},
        {"StaticText224", Kind::StaticText, "Page6", 730, 121, 16, 20, 3, "x", 0, Bold | AlignCenter},
        {"TextField32", Kind::TextField, "Page6", 630, 120, 100, 22, 51},
        {"StaticText226", Kind::StaticText, "Page6", 613, 121, 16, 20, 6, "x", 0, Bold | AlignCenter},
        {"StaticText230", Kind::StaticText, "Page6", 599, 93, 100, 20, 12, "µm"},
        {"PopupMenu9", Kind::PopupMenu, "Page6", 487, 64, 388, 20, 48, kFilmTypeRows, 0, 0, kFilmTypeChoice},
        {"TextField30", Kind::TextField, "Page6", 487, 92, 100, 22, 49},
        {"TextField31", Kind::TextField, "Page6", 512, 120, 100, 22, 50},
        {"StaticText227", Kind::StaticText, "Page6", 487, 121, 23, 20, 8, "2 x", 0, Bold},
        {"StaticText228", Kind::StaticText, "Page6", 330, 149, 145, 20, 10, "Zsugorsapka súlya:*"},
        {"StaticText229", Kind::StaticText, "Page6", 330, 121, 145, 20, 11, "Zsugorsapka mérete:*"},
        {"StaticText231", Kind::StaticText, "Page6", 330, 93, 145, 20, 14, "Fólia vastagsága:*"},
        {"StaticText232", Kind::StaticText, "Page6", 330, 65, 145, 20, 15, "Fólia típusa:"},
    };
    return rows;
}

const PageResults &page6Results()
{
    // The result box, in label order.
    static const PageResults results = {{
        {192, 0, {{"{} g"}}},
        {193, 0, {{"{} %"}}},
        {194, 0, {{"{} µm"}}},
        {195, 0, {{"{} %"}}},
    }, {}, {Arrangement{}}};
    return results;
}

// Shared by the three size fields, so hovering over any part of the size row shows the same
// sentence.
constexpr const char *kHoodSizeHelp =
    "Zsugorsapka mérete. Úgy adja meg, ahogy a rendszer kéri: 2x szélesség érték x hossz érték x "
    "sapka magassága.";

const InputTable &page6Inputs()
{
    // Rows follow TabIndex 48..53, top to bottom and then left to right across the size row.
    static const InputTable rows = {
        {"PopupMenu9", Empties::Page, kFilmTypeHelp},
        {"TextField30", Empties::Page, kThicknessHelp},
        {"TextField31", Empties::Page, kHoodSizeHelp},
        {"TextField32", Empties::Page, kHoodSizeHelp},
        {"TextField33", Empties::Page, kHoodSizeHelp},
        {"TextField34", Empties::Page, "Egy darab zsugorsapka súlya."},
    };
    return rows;
}
