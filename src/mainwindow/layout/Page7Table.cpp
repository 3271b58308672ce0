#include "mainwindow/layout/PageTable.h"

#include <iterator>

// The shrink film and bag quantity page. Two stages: the first-stage inputs
// give the three results above the result box; only then do the second-stage
// inputs (the film to be used, its price and price unit) make sense, so they
// start disabled and the first calculation enables them. The film kind list
// chooses between two arrangements of the page: the film's, for the bag
// quantity in two stages, and the shrink hood's, whose five results stand
// further left in the result box and which needs neither the sealing frame
// nor the waste strip. The controls show the arrangement of its design row.

namespace {

// Arrangements: the film's, the shrink hood's. The hood's results stand
// 142 pixels further left.
constexpr int kFilmResultLeft = 742;
constexpr int kHoodResultLeft = 600;

const ArrangedText kFrameCaption = {102, {"Hegesztő keret szélessége:*", "Hegesztő keret szélessége:"}};
const ArrangedText kWasteCaption = {
    103,
    {"Géphez adott minimális hulladékfólia képzés (min. 20 mm, félautomata gépen min. 50 mm):*",
     "Géphez adott minimális hulladékfólia képzés (min. 20 mm, félautomata gépen min. 50 mm):"}};

// The first stage above the result box, the second in it; the hood writes
// its size "(2x g) x Lq x h mm" down the first three labels of the box.
const ResultRow kResults[] = {
    {196, 0, {{"{} mm"}}},
    {197, 0, {{"{} m²/db | {} g/db"}}},
    {198, 0, {{"{} m² | {} kg"}}},
    {199, 153, {{"{} m²/db", "Vásárolt fóliából számolt felhasználás:"}, {"(2x {}) x", "Számított zsugor sapka méret:"}},
     SecondStageResult | MovingResult},
    {200, 0, {{"{} m² össz."}, {"{} x"}}, SecondStageResult | MovingResult},
    {201, 0, {{"{} g/db"}, {"{} mm"}}, SecondStageResult | MovingResult},
    {202, 0, {{"{} kg össz."}, {"{} g/db"}}, SecondStageResult | MovingResult},
    {203, 154, {{"{} Ft", "Egy csomagra eső felhasznált fólia ára:"}, {"{} kg", "Összesen:"}},
     SecondStageResult | MovingResult},
    {204, 155, {{"{} Ft", "Teljes csom. folyamatra eső felhasznált fólia ára:"}, {nullptr, ""}},
     SecondStageResult},
};

const Arrangement kArrangements[] = {{kFilmResultLeft, true}, {kHoodResultLeft, false}};

// By the film kind list's row: "Síkfólia", "Féltömlő", "Zsugor sapka".
const FilmKind kFilmKinds[] = {
    {"Teljes fóliázás\nÖvező fóliázás", true, kFilmArrangement},
    {"Teljes fóliázás", false, kFilmArrangement},
    {"Zsugor sapka", false, kHoodArrangement},
};

const FilmKind &kDesign = kFilmKinds[kFilmKindChoice];

const char *designCaption(int captionLabel)
{
    return captionInArrangement(kResults, std::size(kResults), kDesign.arrangement, captionLabel);
}

} // namespace

const FilmKind *filmKind(int row)
{
    return row >= 0 && row < int(std::size(kFilmKinds)) ? &kFilmKinds[row] : nullptr;
}

const PageResults &page7Results()
{
    static const PageResults results = {{std::begin(kResults), std::end(kResults)},
                                        {kFrameCaption, kWasteCaption},
                                        {std::begin(kArrangements), std::end(kArrangements)}};
    return results;
}

const InputTable &page7Inputs()
{
    // The first-stage inputs send the page back to its empty state; the
    // second-stage inputs, the last three, in the order the reset and the
    // calculation go through them, empty the second stage's results alone.
    // Several sentences speak of another quantity than the input's caption;
    // they are the texts the users know.
    static const InputTable rows = {
        {"PopupMenu13", Empties::PageAndSecondStage, kFilmTypeHelp},
        {"TextField42", Empties::PageAndSecondStage, kThicknessHelp},
        {"TextField43", Empties::PageAndSecondStage, "Termék hossza."},
        {"TextField44", Empties::PageAndSecondStage, "Termék magassága."},
        {"TextField45", Empties::PageAndSecondStage, "Termék mélysége."},
        {"TextField46", Empties::PageAndSecondStage,
         "Hegesztő keret szélessége (zsugor sapka esetén hagyja üresen)."},
        {"TextField47", Empties::PageAndSecondStage,
         "Géphez adott minimális hulladékfólia képzés (min. 20mm, félautomata gépen min. 50mm, "
         "zsugor sapka esetén hagyja üresen). Ez a hulladék fólia mennyiség feltétlenül keletkezik, "
         "enélkül nem lehet üzembiztosan csomagolni, kivéve az övező fóliázókat."},
        {"PopupMenu14", Empties::PageAndSecondStage, kFilmFormHelp},
        {"PopupMenu15", Empties::PageAndSecondStage,
         "Csomagolási stílus lehet féltömlőből teljes fóliázás, illetve síkfóliából övező "
         "fóliázás."},
        {"TextField48", Empties::PageAndSecondStage, kPerDayHelp},
        {"TextField49", Empties::SecondStage, kPerDayHelp},
        {"TextField50", Empties::SecondStage, kPerDayHelp},
        {"PopupMenu16", Empties::SecondStage, kUnitHelp},
    };
    return rows;
}

const ControlTable &page7Controls()
{
    // The second stage's results, in one column of the result box.
    const int kResultLeft = kArrangements[kDesign.arrangement].resultLeft;
    static const ControlTable rows = {
        {"StaticText6", Kind::StaticText, "Page7", 330, 14, 630, 30, 0, "Zsugorfólia és tasak mennyiség kalkulátor", 20, Bold},
        {"Separator7", Kind::Separator, "Page7", 330, 52, 630, 1, 1},

        {"StaticText97", Kind::StaticText, "Page7", 330, 65, 190, 20, 2, "Fólia típusa:"},
        {"StaticText98", Kind::StaticText, "Page7", 330, 93, 230, 20, 3, "Fólia vastagsága:*"},
        {"StaticText99", Kind::StaticText, "Page7", 330, 121, 230, 20, 4, "Termék hossza:*"},
        {"StaticText100", Kind::StaticText, "Page7", 330, 149, 230, 20, 5, "Termék szélessége:*"},
        {"StaticText101", Kind::StaticText, "Page7", 330, 177, 230, 20, 6, "Termék magassága:*"},
        {"StaticText102", Kind::StaticText, "Page7", 330, 205, 230, 20, 7, kFrameCaption.text[kDesign.arrangement]},
        {"StaticText103", Kind::StaticText, "Page7", 330, 233, 230, 48, 8,
         kWasteCaption.text[kDesign.arrangement], 0, Multiline},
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
        {"PopupMenu14", Kind::PopupMenu, "Page7", 572, 288, 140, 20, 61, "Síkfólia\nFéltömlő\nZsugor sapka", 0, 0, kFilmKindChoice},
        {"PopupMenu15", Kind::PopupMenu, "Page7", 572, 316, 140, 20, 62, kDesign.styleRows, 0,
         kDesign.styleEnabled ? 0u : unsigned(Disabled), 0},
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
        {"StaticText153", Kind::StaticText, "GroupBox8", 340, 533, 390, 20, 0, designCaption(153), 14},
        {"StaticText154", Kind::StaticText, "GroupBox8", 340, 601, 390, 20, 1, designCaption(154), 14},
        {"StaticText155", Kind::StaticText, "GroupBox8", 340, 618, 390, 20, 2, designCaption(155), 14},
        {"StaticText199", Kind::StaticText, "GroupBox8", kResultLeft, 533, 208, 20, 3, "", 14},
        {"StaticText200", Kind::StaticText, "GroupBox8", kResultLeft, 550, 208, 20, 4, "", 14},
        {"StaticText201", Kind::StaticText, "GroupBox8", kResultLeft, 567, 208, 20, 5, "", 14},
        {"StaticText202", Kind::StaticText, "GroupBox8", kResultLeft, 584, 208, 20, 6, "", 14},
        {"StaticText203", Kind::StaticText, "GroupBox8", kResultLeft, 601, 208, 20, 7, "", 14},
        {"StaticText204", Kind::StaticText, "GroupBox8", kResultLeft, 618, 208, 20, 8, "", 14},

        {"StaticText196", Kind::StaticText, "Page7", 572, 373, 372, 20, 38, ""},
        {"StaticText197", Kind::StaticText, "Page7", 572, 401, 372, 20, 39, ""},
        {"StaticText198", Kind::StaticText, "Page7", 572, 429, 372, 20, 40, ""},
        {"StaticText213", Kind::StaticText, "Page7", 684, 457, 100, 20, 41, "mm"},
    };
    return rows;
}
