/*
 * Lays out the film check page as static tables built on first use: its controls, eleven result
 * labels with their units, and ten inputs with their help sentences. The result labels
 * StaticText181..191 in page5Results are the value column of GroupBox6, in the same top-to-bottom
 * order as the captions StaticText133..143. Editing any of the ten inputs empties every result of
 * the page, and the page has one arrangement, so no caption or unit is rewritten.
 */
#include "mainwindow/layout/PageTable.h"

// The half-tube, flat and shrink film check page: film type and form, the
// factory thickness and width, then what was measured on the roll; eleven
// results in the box below. The result box and its labels come first, then the
// unit column, the inputs from the bottom up and the row labels from the bottom
// up, the order in which the window has always created them. Focus follows
// TabIndex, not this order.
const ControlTable &page5Controls()
{
    // TabIndex moves focus down the rows from 38 to 47: the type and form lists, then the
    // thickness and the two width fields, then the quantity field TextField38 at 43 and its unit
    // list PopupMenu12 at 44 on the same row, then the three weights. Units start at 619, 12
    // pixels past the 100-wide inputs that end at 607. Inside GroupBox6 the captions take TabIndex
    // 0..10 and the values 11..21, and both columns step 17 pixels from 449 to 619.
    static const ControlTable rows = {
        {"StaticText5", Kind::StaticText, "Page5", 330, 14, 630, 30, 0, "Féltömlő, sík- és zsugorfólia ellenőrzés", 20, Bold},
        {"Separator6", Kind::Separator, "Page5", 330, 52, 630, 1, 1},

        {"GroupBox6", Kind::GroupBox, "Page5", 330, 426, 630, 218, 2, "Számolt értékek:", 0, Bold},
        {"StaticText133", Kind::StaticText, "GroupBox6", 340, 449, 248, 20, 0, "Számított vastagság:", 14},
        {"StaticText134", Kind::StaticText, "GroupBox6", 340, 466, 248, 20, 1, "Vastagság eltérés:", 14},
        {"StaticText135", Kind::StaticText, "GroupBox6", 340, 483, 248, 20, 2, "Nettó gyári súly:", 14},
        {"StaticText136", Kind::StaticText, "GroupBox6", 340, 500, 248, 20, 3, "Számított nettó súly:", 14},
        {"StaticText137", Kind::StaticText, "GroupBox6", 340, 517, 248, 20, 4, "Számított nettó súly eltérés:", 14},
        {"StaticText138", Kind::StaticText, "GroupBox6", 340, 534, 248, 20, 5, "Számított gyári hossz:", 14},
        {"StaticText139", Kind::StaticText, "GroupBox6", 340, 551, 248, 20, 6, "Számított valós hossz:", 14},
        {"StaticText140", Kind::StaticText, "GroupBox6", 340, 568, 248, 20, 7, "Hossz eltérés a gyári adattól:", 14},
        {"StaticText141", Kind::StaticText, "GroupBox6", 340, 585, 248, 20, 8, "Számított gyári terület:", 14},
        {"StaticText142", Kind::StaticText, "GroupBox6", 340, 602, 248, 20, 9, "Számított valós terület:", 14},
        {"StaticText143", Kind::StaticText, "GroupBox6", 340, 619, 248, 20, 10, "Terület eltérés a gyári adattól:", 14},
        {"StaticText181", Kind::StaticText, "GroupBox6", 600, 449, 313, 20, 11, "", 14},
        {"StaticText182", Kind::StaticText, "GroupBox6", 600, 466, 313, 20, 12, "", 14},
        {"StaticText183", Kind::StaticText, "GroupBox6", 600, 483, 313, 20, 13, "", 14},
        {"StaticText184", Kind::StaticText, "GroupBox6", 600, 500, 313, 20, 14, "", 14},
        {"StaticText185", Kind::StaticText, "GroupBox6", 600, 517, 313, 20, 15, "", 14},
        {"StaticText186", Kind::StaticText, "GroupBox6", 600, 534, 313, 20, 16, "", 14},
        {"StaticText187", Kind::StaticText, "GroupBox6", 600, 551, 313, 20, 17, "", 14},
        {"StaticText188", Kind::StaticText, "GroupBox6", 600, 568, 313, 20, 18, "", 14},
        {"StaticText189", Kind::StaticText, "GroupBox6", 600, 585, 313, 20, 19, "", 14},
        {"StaticText190", Kind::StaticText, "GroupBox6", 600, 602, 313, 20, 20, "", 14},
        {"StaticText191", Kind::StaticText, "GroupBox6", 600, 619, 313, 20, 21, "", 14},

        // Unit column. The tops are uneven on purpose: that is how the page
        // has always looked, and nothing reads them.
        {"StaticText79", Kind::StaticText, "Page5", 619, 121, 100, 20, 3, "µm"},
        {"StaticText80", Kind::StaticText, "Page5", 619, 149, 100, 20, 4, "mm"},
        {"StaticText81", Kind::StaticText, "Page5", 619, 174, 100, 20, 5, "mm"},
        {"PopupMenu12", Kind::PopupMenu, "Page5", 619, 204, 100, 20, 44, kUnitRows, 0, 0, kUnitChoice},
        {"StaticText82", Kind::StaticText, "Page5", 619, 232, 100, 20, 7, "kg"},
        {"StaticText83", Kind::StaticText, "Page5", 619, 260, 100, 20, 8, "g"},
        {"StaticText156", Kind::StaticText, "Page5", 619, 289, 100, 20, 9, "g"},

        {"TextField41", Kind::TextField, "Page5", 507, 288, 100, 22, 47},
        {"TextField40", Kind::TextField, "Page5", 507, 260, 100, 22, 46},
        {"TextField39", Kind::TextField, "Page5", 507, 232, 100, 22, 45},
        {"TextField38", Kind::TextField, "Page5", 507, 204, 100, 22, 43},
        {"TextField37", Kind::TextField, "Page5", 507, 176, 100, 22, 42},
        {"TextField36", Kind::TextField, "Page5", 507, 148, 100, 22, 41},
        {"TextField35", Kind::TextField, "Page5", 507, 120, 100, 22, 40},
        {"PopupMenu11", Kind::PopupMenu, "Page5", 507, 92, 150, 20, 39, kFilmFormRows, 0, 0, kFilmFormChoice},
        {"PopupMenu10", Kind::PopupMenu, "Page5", 507, 64, 388, 20, 38, kFilmTypeRows, 0, 0, kFilmTypeChoice},

        {"StaticText84", Kind::StaticText, "Page5", 330, 289, 165, 20, 19, "10 m fólia súlya:*"},
        {"StaticText85", Kind::StaticText, "Page5", 330, 261, 165, 20, 20, "Üres cséve súlya:*"},
        {"StaticText86", Kind::StaticText, "Page5", 330, 233, 165, 20, 21, "Fólia bruttó mért súlya:*"},
        {"StaticText87", Kind::StaticText, "Page5", 330, 205, 165, 20, 22, "Ismert mennyiségi adat:*"},
        {"StaticText144", Kind::StaticText, "Page5", 330, 177, 165, 20, 23, "Fólia mért szélessége:*"},
        {"StaticText145", Kind::StaticText, "Page5", 330, 149, 165, 20, 24, "Fólia gyári szélessége:*"},
        {"StaticText235", Kind::StaticText, "Page5", 330, 121, 165, 20, 25, "Fólia gyári vastagsága:*"},
        {"StaticText236", Kind::StaticText, "Page5", 330, 93, 165, 20, 26, "Fólia kivitel:"},
        {"StaticText237", Kind::StaticText, "Page5", 330, 65, 165, 20, 27, "Fólia típusa:"},
    };
    return rows;
}

// Rows 181..191 run top to bottom beside captions 133..143. The percentage rows 182, 185, 188 and
// 191 each follow the thickness, net weight, length or area figures above them, so a deviation of
// 2.5 reads "2.5 %".
const PageResults &page5Results()
{
    // The result box, in label order.
    static const PageResults results = {{
        {181, 0, {{"{} µm"}}},
        {182, 0, {{"{} %"}}},
        {183, 0, {{"{} kg"}}},
        {184, 0, {{"{} kg"}}},
        {185, 0, {{"{} %"}}},
        {186, 0, {{"{} m"}}},
        {187, 0, {{"{} m"}}},
        {188, 0, {{"{} %"}}},
        {189, 0, {{"{} m²"}}},
        {190, 0, {{"{} m²"}}},
        {191, 0, {{"{} %"}}},
    }, {}, {Arrangement{}}};
    return results;
}

const InputTable &page5Inputs()
{
    // Listed top to bottom in the same order as TabIndex 38..47, with the unit list PopupMenu12
    // after the quantity field it qualifies. All ten rows use Empties::Page, so a change of unit
    // also clears every result.
    static const InputTable rows = {
        {"PopupMenu10", Empties::Page, kFilmTypeHelp},
        {"PopupMenu11", Empties::Page, kFilmFormHelp},
        {"TextField35", Empties::Page, "Fólia gyári vastagsága."},
        {"TextField36", Empties::Page, "Fólia gyárilag megadott szélessége."},
        {"TextField37", Empties::Page, "Fólia mért szélessége."},
        {"TextField38", Empties::Page, kQuantityHelp},
        {"PopupMenu12", Empties::Page, kUnitHelp},
        {"TextField39", Empties::Page, "Bruttó súly."},
        {"TextField40", Empties::Page, "Üres cséve súlya"},
        {"TextField41", Empties::Page, "10m fólia súlya."},
    };
    return rows;
}
