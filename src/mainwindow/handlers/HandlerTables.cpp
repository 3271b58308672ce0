#include "mainwindow/handlers/HandlerTables.h"

#include <array>
#include <cstddef>

namespace handlers {

namespace {

// Sentences that several inputs share.
constexpr const char *kFilmTypeHelp =
    "Ne változtassa meg a javasolt átlag értéket, hacsak nem igazoltan eltérő a fólia sűrűsége "
    "(adatlap ide vonatkozó része)!";
constexpr const char *kDensityHelp =
    "Ne változtassa meg ezt az értéket, hacsak nem igazoltan eltérő a fólia sűrűsége "
    "(adatlap ide vonatkozó része)!";
constexpr const char *kFilmFormHelp =
    "Használni kívánt fólia, lehetséges síkfólia övező fóliázással, síkfólia féltömlő-áthajtóval, "
    "és féltömlő fólia.";
constexpr const char *kUnitHelp = "Az ismert adat mértékegysége.";
constexpr const char *kThicknessHelp = "Fólia vastagsága.";
constexpr const char *kMeasureWidthHelp = "Mérje meg a pontos szélességet!";
constexpr const char *kPerDayHelp = "Egy nap vagy műszak alatt lecsomagolt raklapok száma.";
constexpr const char *kQuantityHelp = "Termék nettó súlya, hossza vagy területe.";
constexpr const char *kHoodSizeHelp =
    "Zsugorsapka mérete. Úgy adja meg, ahogy a rendszer kéri: 2x szélesség érték x hossz érték x "
    "sapka magassága.";

// Result labels by page, first and last StaticText number.
constexpr int kP0a = 209, kP0b = 212;
constexpr int kP1a = 162, kP1b = 170;
constexpr int kP2a = 171, kP2b = 173;
constexpr int kP3a = 174, kP3b = 180;
constexpr int kP4a = 181, kP4b = 191;
constexpr int kP5a = 192, kP5b = 195;
constexpr int kP6a = 196, kP6b = 204;   // both stages
constexpr int kP6s = 199;               // the second stage's first label

using E = Empties;
using S = Stage;

// TextField1..TextField50, index n-1.
const std::array<InputRow, 50> kTextFields = {{
    // Film quantity conversion
    {kP0a, kP0b, E::Range, S::None, kThicknessHelp},                                    // 1
    {kP0a, kP0b, E::RangeUnlessArea, S::None, "Fólia szélessége."},                     // 2
    {kP0a, kP0b, E::Range, S::None, kQuantityHelp},                                     // 3
    {kP0a, kP0b, E::PriceByUnit, S::None, "Egy kg (nettó), egy m² vagy egy m fólia ára."}, // 4
    // Stretch film data check
    {kP1a, kP1b, E::Range, S::None, kMeasureWidthHelp},                                 // 5
    {kP1a, kP1b, E::Range, S::None, kThicknessHelp},                                    // 6
    {kP1a, kP1b, E::Range, S::None, "Bruttó tekercssúly, számla vagy adatlap szerint."}, // 7
    {kP1a, kP1b, E::Range, S::None,
     "Adja meg a forgalmazó szerint megadott csévesúlyt. Ha nem ismert, akkor adja meg a mért "
     "cséve súlyt itt is!"},                                                            // 8
    {kP1a, kP1b, E::Range, S::None, "Gyári adat szerinti hossz. Ha nem ismert, hagyja üresen!"}, // 9
    {kP1a, kP1b, E::Range, S::None, "Mérje meg a tekercset, bontatlan állapotban!"},    // 10
    {kP1a, kP1b, E::Range, S::None, "Mérjen meg egy üres papírcsévét!"},                // 11
    {kP1a, kP1b, E::Range, S::None, "Mérjen le 10m fóliát, vágja el, majd mérje meg mérlegen!"}, // 12
    // Stretch film elongation
    {kP2a, kP2b, E::Range, S::None, kMeasureWidthHelp},                                 // 13
    {kP2a, kP2b, E::Range, S::None,
     "Számolja meg, hány fordulatot tesz a raklap csomagolás közben!"},                 // 14
    {kP2a, kP2b, E::Range, S::None, "Méterben megadva a kerület."},                     // 15
    {kP2a, kP2b, E::Range, S::None,
     "Katalógus adat, vagy a korábban a rendszerünkkel számolt vastagság."},            // 16
    {kP2a, kP2b, E::Range, S::None, "Vágja le és mérje meg a felhasznált fóliát a raklapról!"}, // 17
    {kP2a, kP2b, E::Range, S::None,
     "Adja meg a gépen beállított értéket, ha a gép pontosan kijelzi azt."},            // 18
    // Stretch film consumption
    {kP3a, kP3b, E::Range, S::None, kMeasureWidthHelp},                                 // 19
    {kP3a, kP3b, E::Range, S::None, kThicknessHelp},                                    // 20
    {kP3a, kP3b, E::Range, S::None, "Raklap kerülete."},                                // 21
    {kP3a, kP3b, E::Range, S::None, "Raklap magassága."},                               // 22
    {kP3a, kP3b, E::Range, S::None, "Fólia átfedése a menetek közt (általában 150 mm)."}, // 23
    {kP3a, kP3b, E::Range, S::None, "Fólia túlfutás a raklap tetejénél (általában 150mm)."}, // 24
    {kP3a, kP3b, E::Range, S::None, "Alsó menetek száma."},                             // 25
    {kP3a, kP3b, E::Range, S::None, "Felső menetek száma."},                            // 26
    {kP3a, kP3b, E::Range, S::None,
     "Adja meg a gépen beállított értéket. Kézi felhasználás esetén az érték 1."},      // 27
    {kP3a, kP3b, E::Range, S::None, kPerDayHelp},                                       // 28
    {kP3a, kP3b, E::Range, S::None, "Egy kg fólia ára."},                               // 29
    // Shrink hood check
    {kP5a, kP5b, E::Range, S::None, kThicknessHelp},                                    // 30
    {kP5a, kP5b, E::Range, S::None, kHoodSizeHelp},                                     // 31
    {kP5a, kP5b, E::Range, S::None, kHoodSizeHelp},                                     // 32
    {kP5a, kP5b, E::Range, S::None, kHoodSizeHelp},                                     // 33
    {kP5a, kP5b, E::Range, S::None, "Egy darab zsugorsapka súlya."},                    // 34
    // Half-tube, flat and shrink film check
    {kP4a, kP4b, E::Range, S::None, "Fólia gyári vastagsága."},                         // 35
    {kP4a, kP4b, E::Range, S::None, "Fólia gyárilag megadott szélessége."},             // 36
    {kP4a, kP4b, E::Range, S::None, "Fólia mért szélessége."},                          // 37
    {kP4a, kP4b, E::Range, S::None, kQuantityHelp},                                     // 38
    {kP4a, kP4b, E::Range, S::None, "Bruttó súly."},                                    // 39
    {kP4a, kP4b, E::Range, S::None, "Üres cséve súlya"},                                // 40
    {kP4a, kP4b, E::Range, S::None, "10m fólia súlya."},                                // 41
    // Shrink film and bag quantity. Several sentences speak of another
    // quantity than the field's caption; they are the texts the users know.
    {kP6a, kP6b, E::Range, S::First, kThicknessHelp},                                   // 42
    {kP6a, kP6b, E::Range, S::First, "Termék hossza."},                                 // 43
    {kP6a, kP6b, E::Range, S::First, "Termék magassága."},                              // 44
    {kP6a, kP6b, E::Range, S::First, "Termék mélysége."},                               // 45
    {kP6a, kP6b, E::Range, S::First,
     "Hegesztő keret szélessége (zsugor sapka esetén hagyja üresen)."},                 // 46
    {kP6a, kP6b, E::Range, S::First,
     "Géphez adott minimális hulladékfólia képzés (min. 20mm, félautomata gépen min. 50mm, zsugor "
     "sapka esetén hagyja üresen). Ez a hulladék fólia mennyiség feltétlenül keletkezik, enélkül "
     "nem lehet üzembiztosan csomagolni, kivéve az övező fóliázókat."},                 // 47
    {kP6a, kP6b, E::Range, S::First, kPerDayHelp},                                      // 48
    {kP6s, kP6b, E::Range, S::Second, kPerDayHelp},                                     // 49
    {kP6s, kP6b, E::Range, S::Second, kPerDayHelp},                                     // 50
}};

// PopupMenu1..PopupMenu17, index n-1.
const std::array<InputRow, 17> kPopupMenus = {{
    {kP0a, kP0b, E::Range, S::None, kFilmTypeHelp},                                     // 1
    {kP0a, kP0b, E::RangeUnlessArea, S::None, kFilmFormHelp},                           // 2
    {kP0a, kP0b, E::Range, S::None, kUnitHelp},                                         // 3
    {kP1a, kP1b, E::Range, S::None, kDensityHelp},                                      // 4
    {kP2a, kP2b, E::Range, S::None, kDensityHelp},                                      // 5
    {kP3a, kP3b, E::Range, S::None, kDensityHelp},                                      // 6
    {kP3a, kP3b, E::Range, S::None, "Két vagy egyirányú fóliázás."},                    // 7
    {kP3a, kP3b, E::Range, S::None,
     "Csak a normál esővédő program részére! Nem alkalmazható ÁGISZ és Köröspack féle gubózásos "
     "felső csomagolási rendszerhez!"},                                                 // 8
    {kP5a, kP5b, E::Range, S::None, kFilmTypeHelp},                                     // 9
    {kP4a, kP4b, E::Range, S::None, kFilmTypeHelp},                                     // 10
    {kP4a, kP4b, E::Range, S::None, kFilmFormHelp},                                     // 11
    {kP4a, kP4b, E::Range, S::None, kUnitHelp},                                         // 12
    {kP6a, kP6b, E::Range, S::First, kFilmTypeHelp},                                    // 13
    {kP6a, kP6b, E::Range, S::First, kFilmFormHelp},                                    // 14
    {kP6a, kP6b, E::Range, S::First,
     "Csomagolási stílus lehet féltömlőből teljes fóliázás, illetve síkfóliából övező "
     "fóliázás."},                                                                      // 15
    {kP6s, kP6b, E::Range, S::Second, kUnitHelp},                                       // 16
    {0, -1, E::Nothing, S::None,
     "A program a lehető legtöbb tizedesjeggyel számol, a kerekítések csak a kijelzett "
     "értékekre vonatkoznak."},                                                         // 17
}};

const UnitTexts kUnitTexts[3] = {
    {"Ft/kg", "Fólia szélessége:*", {"Hossza:", "Területe:", "Egységára:", "Egységára:"}},
    {"Ft/m²", "Fólia szélessége:", {"Súlya:", "Egységára:", "", ""}},
    {"Ft/m", "Fólia szélessége:*", {"Súlya:", "Területe:", "Egységára:", "Egységára:"}},
};

constexpr const char *kFrameCaption = "Hegesztő keret szélessége:*";
constexpr const char *kWasteCaption =
    "Géphez adott minimális hulladékfólia képzés (min. 20 mm, félautomata gépen min. 50 mm):*";

const FilmKindLayout kFilmKindLayouts[3] = {
    {{"Teljes fóliázás", "Övező fóliázás"},
     true,
     {kFrameCaption, kWasteCaption, "Vásárolt fóliából számolt felhasználás:",
      "Egy csomagra eső felhasznált fólia ára:",
      "Teljes csom. folyamatra eső felhasznált fólia ára:"},
     742},
    {{"Teljes fóliázás"},
     false,
     {kFrameCaption, kWasteCaption, "Vásárolt fóliából számolt felhasználás:",
      "Egy csomagra eső felhasznált fólia ára:",
      "Teljes csom. folyamatra eső felhasznált fólia ára:"},
     742},
    // The hood variant needs neither the sealing frame nor the waste strip,
    // so their captions lose the "*"; its five results stand further left.
    {{"Zsugor sapka"},
     false,
     {"Hegesztő keret szélessége:",
      "Géphez adott minimális hulladékfólia képzés (min. 20 mm, félautomata gépen min. 50 mm):",
      "Számított zsugor sapka méret:", "Összesen:", ""},
     600},
};

} // namespace

const InputRow &textFieldRow(int n)
{
    return kTextFields.at(std::size_t(n - 1));
}

const InputRow &popupMenuRow(int n)
{
    return kPopupMenus.at(std::size_t(n - 1));
}

std::vector<int> labelsEmptied(const InputRow &row, int unitRow)
{
    std::vector<int> out;
    switch (row.empties) {
    case Empties::Nothing:
        break;
    case Empties::PriceByUnit:
        // Only the price results depend on the price; which ones the unit decides.
        if (unitRow == 1)
            out = {210};
        else
            out = {211, 212};
        break;
    case Empties::RangeUnlessArea:
        // In m² neither the width nor the film form enters any result.
        if (unitRow == 1)
            break;
        [[fallthrough]];
    case Empties::Range:
        for (int k = row.firstLabel; k <= row.lastLabel; ++k)
            out.push_back(k);
        break;
    }
    return out;
}

const UnitTexts *unitTexts(int unitRow)
{
    return unitRow >= 0 && unitRow < 3 ? &kUnitTexts[unitRow] : nullptr;
}

const FilmKindLayout *filmKindLayout(int filmKindRow)
{
    return filmKindRow >= 0 && filmKindRow < 3 ? &kFilmKindLayouts[filmKindRow] : nullptr;
}

} // namespace handlers
