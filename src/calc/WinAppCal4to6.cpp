// The window side of the film check, the shrink hood check and the bag
// quantity page: read the inputs by name, compute with the pure functions,
// and write what they give.
#include "calc/Calc4to6.h"
#include "calc/CalcFrame.h"
#include "mainwindow/layout/WinApp.h"

#include <QWidget>

using namespace calc;
using namespace calcui;

namespace {

// Used by Cal6a to open the second-stage inputs once the first stage has been written.
void enable(WinApp &w, const char *name)
{
    w.control(QString::fromLatin1(name))->setEnabled(true);
}

} // namespace

void WinApp::Cal4()
{
    FilmCheckInput in;
    in.rho = filmTypeDensity(listIndex(*this, "PopupMenu10"));
    in.tn = fieldValue(*this, "TextField35");
    in.wn = fieldValue(*this, "TextField36");
    in.wm = fieldValue(*this, "TextField37");
    in.q = fieldValue(*this, "TextField38");
    in.Gm = fieldValue(*this, "TextField39");
    in.Ce = fieldValue(*this, "TextField40");
    in.m10 = fieldValue(*this, "TextField41");
    in.filmForm = listIndex(*this, "PopupMenu11");
    in.knownUnit = listIndex(*this, "PopupMenu12");
    // Eleven labels in the order tc, dt, Nm, W, dW, Lf, Lr, dL, Af, Ar, dA, each with that
    // figure's unit.
    static const ResultSlot places[] = {
        {"StaticText181", " µm"}, {"StaticText182", " %"}, {"StaticText183", " kg"},
        {"StaticText184", " kg"}, {"StaticText185", " %"}, {"StaticText186", " m"},
        {"StaticText187", " m"},  {"StaticText188", " %"}, {"StaticText189", " m²"},
        {"StaticText190", " m²"}, {"StaticText191", " %"},
    };
    showOutcome(*this, filmCheckOutcome(in), places, kerekito);
}

void WinApp::Cal5()
{
    HoodCheckInput in;
    in.rho = filmTypeDensity(listIndex(*this, "PopupMenu9"));
    in.t = fieldValue(*this, "TextField30");
    in.a = fieldValue(*this, "TextField31");
    in.b = fieldValue(*this, "TextField32");
    in.c = fieldValue(*this, "TextField33");
    in.G = fieldValue(*this, "TextField34");
    // Four labels for Gc, dG, tc and dt, in that order.
    static const ResultSlot places[] = {
        {"StaticText192", " g"}, {"StaticText193", " %"}, {"StaticText194", " µm"},
        {"StaticText195", " %"},
    };
    showOutcome(*this, hoodCheckOutcome(in), places, kerekito);
}

void WinApp::Cal6a()
{
    BagInput in;
    in.rho = filmTypeDensity(listIndex(*this, "PopupMenu13"));
    in.t = fieldValue(*this, "TextField42");
    in.L = fieldValue(*this, "TextField43");
    in.B = fieldValue(*this, "TextField44");
    in.H = fieldValue(*this, "TextField45");
    in.F = fieldValue(*this, "TextField46");
    in.S = fieldValue(*this, "TextField47");
    in.n = fieldValue(*this, "TextField48");
    in.filmKind = listIndex(*this, "PopupMenu14");
    in.style = listIndex(*this, "PopupMenu15");
    // A true result ends the run before any label is written, so the stage marker keeps its text.
    if (refused(*this, {in.t, in.L, in.B, in.H, in.F, in.S}))
        return;

    // The first result on the page is the stage marker: read it before this
    // run writes anything. Every change of a first-stage input empties it.
    const bool secondStage = !labelText(*this, "StaticText196").isEmpty();

    // The first stage is written on every run, which makes the marker non-empty for the next run.
    const BagFirstStage first = bagFirstStage(in);
    setText(*this, "StaticText196", resultText(first.width, kerekito, " mm"));
    setText(*this, "StaticText197",
            resultText(first.A, kerekito, " m²/db | ") + resultText(first.G, kerekito, " g/db"));
    setText(*this, "StaticText198",
            resultText(first.areaTotal, kerekito, " m² | ")
                + resultText(first.weightTotal, kerekito, " kg"));
    // These inputs feed only the second stage, so they open once the first stage's figures are on
    // the page.
    enable(*this, "TextField49");
    enable(*this, "TextField50");
    enable(*this, "PopupMenu16");
    // On a first run the page stops here; the user fills the price inputs and runs again to get
    // the second stage.
    if (!secondStage)
        return;

    in.U = fieldValue(*this, "TextField49");
    in.p = fieldValue(*this, "TextField50");
    in.priceUnit = listIndex(*this, "PopupMenu16");
    const BagSecondStage r = bagSecondStage(in, first);
    // Built by hand with no colours, so effectsOf produces only the six texts.
    Outcome<6> out;
    for (double v : {r.Au, r.An, r.Gu, r.Gt, r.Cp, r.Ct})
        out.add(v);
    static const ResultSlot places[] = {
        {"StaticText199", " m²/db"}, {"StaticText200", " m² össz."}, {"StaticText201", " g/db"},
        {"StaticText202", " kg össz."}, {"StaticText203", " Ft"},    {"StaticText204", " Ft"},
    };
    showOutcome(*this, out, places, kerekito);
}

void WinApp::Cal6b()
{
    // Shares the bag page's film and product inputs, and writes into StaticText199–203, the labels
    // that Cal6a's second stage uses.
    HoodSizeInput in;
    in.rho = filmTypeDensity(listIndex(*this, "PopupMenu13"));
    in.t = fieldValue(*this, "TextField42");
    in.L = fieldValue(*this, "TextField43");
    in.B = fieldValue(*this, "TextField44");
    in.H = fieldValue(*this, "TextField45");
    in.n = fieldValue(*this, "TextField48");
    if (refused(*this, {in.t, in.L, in.B, in.H}))
        return;
    // The labels are written directly rather than through effects, so none of their colours
    // change.
    const HoodSizeResult r = hoodSize(in);

    // Read top to bottom the first three labels give the size "(2x g) x Lq x h mm".
    setText(*this, "StaticText199", QStringLiteral("(2x ") + resultText(r.g, kerekito, ") x"));
    setText(*this, "StaticText200", resultText(r.Lq, kerekito, " x"));
    setText(*this, "StaticText201", resultText(r.h, kerekito, " mm"));
    // Weight per hood in grams, then for all n packs in kg.
    setText(*this, "StaticText202", resultText(r.G, kerekito, " g/db"));
    setText(*this, "StaticText203", resultText(r.Gn, kerekito, " kg"));
}
