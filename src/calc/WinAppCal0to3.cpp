/*
 * Holds the result labels and unit suffixes of the first four pages, and the four WinApp slots
 * that run those pages. Each slot reads the page's controls by name into an input struct and runs
 * the pure calculation. It then hands the outcome to showOutcome together with kerekito, read at
 * call time. effectsOf indexes the places by result position, so each array's order must match the
 * order in which its calculation adds results. The arrays are static, so the pointers returned
 * stay valid after the call.
 */
#include "calc/Calc0to3.h"
#include "calc/CalcFrame.h"
#include "calc/ResultPlaces0to3.h"
#include "mainwindow/layout/WinApp.h"

using namespace calcui;

namespace calcui {

const ResultSlot *filmQuantityPlaces(int unit)
{
    // The same four labels serve every unit; only the suffixes change with what filmQuantity
    // yields for that unit.
    static const ResultSlot kg[] = {{"StaticText209", " m"},
                                    {"StaticText210", " m²"},
                                    {"StaticText211", " Ft/m"},
                                    {"StaticText212", " Ft/m²"}};
    // Two entries only, matching the weight and Ft/kg that the m² branch adds.
    static const ResultSlot m2[] = {{"StaticText209", " kg"}, {"StaticText210", " Ft/kg"}};
    static const ResultSlot m[] = {{"StaticText209", " kg"},
                                   {"StaticText210", " m²"},
                                   {"StaticText211", " Ft/kg"},
                                   {"StaticText212", " Ft/m²"}};
    // Any row other than m² or m gets the kg slots, but filmQuantity skips such rows, so nothing
    // reads them.
    return unit == calc::KnownSquareMetres ? m2 : unit == calc::KnownMetres ? m : kg;
}

const ResultSlot *stretchCheckPlaces()
{
    // Nine slots for stretchCheck's nine results, in its order.
    static const ResultSlot places[] = {
        {"StaticText162", " µm"}, {"StaticText163", " %"}, {"StaticText164", " %"},
        {"StaticText165", " kg"}, {"StaticText166", " %"}, {"StaticText167", " m"},
        {"StaticText168", " m"},  {"StaticText169", " %"}, {"StaticText170", " %"},
    };
    return places;
}

const ResultSlot *elongationPlaces()
{
    static const ResultSlot places[] = {
        {"StaticText171", " g"}, {"StaticText172", " %"}, {"StaticText173", " %"}};
    return places;
}

const ResultSlot *consumptionPlaces()
{
    static const ResultSlot places[] = {
        {"StaticText174", " m"}, {"StaticText175", " g"},  {"StaticText176", " Ft"},
        {"StaticText177", " g"}, {"StaticText178", " Ft"}, {"StaticText179", " kg"},
        {"StaticText180", " Ft"},
    };
    return places;
}

} // namespace calcui

void WinApp::Cal0()
{
    calc::FilmQuantityInput in;
    // This page and pages 4 to 6 take the density from the list row; pages 1 to 3 read it from the
    // list's text.
    in.rho = calc::filmTypeDensity(listIndex(*this, "PopupMenu1"));
    in.t = fieldValue(*this, "TextField1");
    in.w = fieldValue(*this, "TextField2");
    in.q = fieldValue(*this, "TextField3");
    in.p = fieldValue(*this, "TextField4");
    in.f = calc::filmFormFactor(listIndex(*this, "PopupMenu2"));
    // The raw row is kept, so filmQuantity and filmQuantityPlaces compare it against the same
    // constants and choose matching branches.
    in.unit = listIndex(*this, "PopupMenu3");
    showOutcome(*this, calc::filmQuantity(in), filmQuantityPlaces(in.unit), kerekito);
}

void WinApp::Cal1()
{
    calc::StretchCheckInput in;
    in.rho = listTextValue(*this, "PopupMenu4");
    in.w = fieldValue(*this, "TextField5");
    in.tN = fieldValue(*this, "TextField6");
    in.GI = fieldValue(*this, "TextField7");
    in.CN = fieldValue(*this, "TextField8");
    // CN and LN may stay 0: stretchCheck treats 0 as not given.
    in.LN = fieldValue(*this, "TextField9");
    in.GM = fieldValue(*this, "TextField10");
    in.CM = fieldValue(*this, "TextField11");
    in.W10 = fieldValue(*this, "TextField12");
    showOutcome(*this, calc::stretchCheck(in), stretchCheckPlaces(), kerekito);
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
    showOutcome(*this, calc::elongation(in), elongationPlaces(), kerekito);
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
    // The program and rain cover rows are turned into factors before the calculation sees them.
    in.k = calc::programFactor(listIndex(*this, "PopupMenu7"));
    in.r = calc::rainCoverTurns(listIndex(*this, "PopupMenu8"));
    in.s = fieldValue(*this, "TextField27");
    in.n = fieldValue(*this, "TextField28");
    in.p = fieldValue(*this, "TextField29");
    showOutcome(*this, calc::consumption(in), consumptionPlaces(), kerekito);
}
