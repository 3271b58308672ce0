// Each calculation as its page runs it: read the page's inputs by name,
// compute on plain numbers, and put the outcome on the page the one way
// every calculation does.
#include "calc/BagQuantity.h"
#include "calc/Consumption.h"
#include "calc/Elongation.h"
#include "calc/FilmCheck.h"
#include "calc/FilmQuantity.h"
#include "calc/HoodCheck.h"
#include "calc/HoodSize.h"
#include "calc/StretchCheck.h"
#include "mainwindow/calculations/CalcFrame.h"
#include "mainwindow/layout/PageTable.h"
#include "mainwindow/layout/WinApp.h"

using namespace calcui;

void WinApp::Cal0()
{
    calc::FilmQuantityInput in;
    // The film type list's row is turned into a density by lookup, whereas Cal1 to Cal3 take the
    // density from the chosen row's text through Val.
    in.rho = calc::filmTypeDensity(listIndex(*this, "PopupMenu1"));
    in.t = fieldValue(*this, "TextField1");
    in.w = fieldValue(*this, "TextField2");
    in.q = fieldValue(*this, "TextField3");
    in.p = fieldValue(*this, "TextField4");
    in.f = calc::filmFormFactor(listIndex(*this, "PopupMenu2"));
    // The known unit's row is both an input and the page's result arrangement, so it also decides
    // which labels receive values.
    in.unit = listIndex(*this, "PopupMenu3");
    // A zero required input shows only the error; otherwise the colours are set first and then the
    // texts.
    showOutcome(*this, calc::filmQuantity(in), resultPlaces(page1Results(), in.unit));
}

void WinApp::Cal1()
{
    calc::StretchCheckInput in;
    in.rho = listTextValue(*this, "PopupMenu4");
    in.w = fieldValue(*this, "TextField5");
    in.tN = fieldValue(*this, "TextField6");
    in.GI = fieldValue(*this, "TextField7");
    in.CN = fieldValue(*this, "TextField8");
    in.LN = fieldValue(*this, "TextField9");
    in.GM = fieldValue(*this, "TextField10");
    in.CM = fieldValue(*this, "TextField11");
    in.W10 = fieldValue(*this, "TextField12");
    showOutcome(*this, calc::stretchCheck(in), resultPlaces(page2Results(), 0));
}

void WinApp::Cal2()
{
    calc::ElongationInput in;
    in.rho = listTextValue(*this, "PopupMenu5");
    in.w = fieldValue(*this, "TextField13");
    in.n = fieldValue(*this, "TextField14");
    in.P = fieldValue(*this, "TextField15");
    in.t = fieldValue(*this, "TextField16");
    in.M = fieldValue(*this, "TextField17");
    in.S = fieldValue(*this, "TextField18");
    showOutcome(*this, calc::elongation(in), resultPlaces(page3Results(), 0));
}

void WinApp::Cal3()
{
    calc::ConsumptionInput in;
    in.rho = listTextValue(*this, "PopupMenu6");
    in.w = fieldValue(*this, "TextField19");
    in.t = fieldValue(*this, "TextField20");
    in.P = fieldValue(*this, "TextField21");
    in.H = fieldValue(*this, "TextField22");
    in.ov = fieldValue(*this, "TextField23");
    in.ou = fieldValue(*this, "TextField24");
    in.nb = fieldValue(*this, "TextField25");
    in.nt = fieldValue(*this, "TextField26");
    // The program and rain cover lists give their factors through calc lookups by row, not through
    // their texts.
    in.k = calc::programFactor(listIndex(*this, "PopupMenu7"));
    in.r = calc::rainCoverTurns(listIndex(*this, "PopupMenu8"));
    in.s = fieldValue(*this, "TextField27");
    in.n = fieldValue(*this, "TextField28");
    in.p = fieldValue(*this, "TextField29");
    showOutcome(*this, calc::consumption(in), resultPlaces(page4Results(), 0));
}

void WinApp::Cal4()
{
    calc::FilmCheckInput in;
    in.rho = calc::filmTypeDensity(listIndex(*this, "PopupMenu10"));
    in.tn = fieldValue(*this, "TextField35");
    in.wn = fieldValue(*this, "TextField36");
    in.wm = fieldValue(*this, "TextField37");
    in.q = fieldValue(*this, "TextField38");
    in.Gm = fieldValue(*this, "TextField39");
    in.Ce = fieldValue(*this, "TextField40");
    in.m10 = fieldValue(*this, "TextField41");
    // Film form and known unit go in as row indices, left for filmCheck to interpret; -1 means no
    // row is chosen.
    in.filmForm = listIndex(*this, "PopupMenu11");
    in.knownUnit = listIndex(*this, "PopupMenu12");
    showOutcome(*this, calc::filmCheck(in), resultPlaces(page5Results(), 0));
}

void WinApp::Cal5()
{
    calc::HoodCheckInput in;
    in.rho = calc::filmTypeDensity(listIndex(*this, "PopupMenu9"));
    in.t = fieldValue(*this, "TextField30");
    in.a = fieldValue(*this, "TextField31");
    in.b = fieldValue(*this, "TextField32");
    in.c = fieldValue(*this, "TextField33");
    in.G = fieldValue(*this, "TextField34");
    showOutcome(*this, calc::hoodCheck(in), resultPlaces(page6Results(), 0));
}

void WinApp::Cal6a()
{
    calc::BagInput in;
    // Cal6a and Cal6b share the seventh page's film list and fields 42 to 45 and 48. Which one
    // runs depends on the film kind list, PopupMenu14.
    in.rho = calc::filmTypeDensity(listIndex(*this, "PopupMenu13"));
    in.t = fieldValue(*this, "TextField42");
    in.L = fieldValue(*this, "TextField43");
    in.B = fieldValue(*this, "TextField44");
    in.H = fieldValue(*this, "TextField45");
    in.F = fieldValue(*this, "TextField46");
    in.S = fieldValue(*this, "TextField47");
    in.n = fieldValue(*this, "TextField48");
    in.filmKind = listIndex(*this, "PopupMenu14");
    in.style = listIndex(*this, "PopupMenu15");
    // The first result on the page is the stage marker: read before this run
    // writes anything. Every change of a first-stage input empties it.
    const ResultPlaces places = resultPlaces(page7Results(), kFilmArrangement);
    // An empty marker runs the first stage, and any text left there by an earlier run runs the
    // second.
    in.secondStage = !labelText(*this, places.places.front().label).isEmpty();
    in.U = fieldValue(*this, "TextField49");
    in.p = fieldValue(*this, "TextField50");
    in.priceUnit = listIndex(*this, "PopupMenu16");
    showOutcome(*this, calc::bagQuantity(in), places);
}

void WinApp::Cal6b()
{
    calc::HoodSizeInput in;
    in.rho = calc::filmTypeDensity(listIndex(*this, "PopupMenu13"));
    in.t = fieldValue(*this, "TextField42");
    in.L = fieldValue(*this, "TextField43");
    in.B = fieldValue(*this, "TextField44");
    in.H = fieldValue(*this, "TextField45");
    in.n = fieldValue(*this, "TextField48");
    // Only the size inputs are read here; fields 49 and 50 and the price list take no part.
    showOutcome(*this, calc::hoodSize(in), resultPlaces(page7Results(), kHoodArrangement));
}
