// The window side of the film check, the shrink hood check and the bag
// quantity page: read the inputs by name, refuse a zero in a starred field,
// compute with the pure functions, then set every colour before the first
// text and write the texts in label order.
#include "calc/Calc4to6.h"
#include "calc/CalcFrame.h"
#include "mainwindow/layout/WinApp.h"

#include <QWidget>

#include <initializer_list>

using namespace calc;
using namespace calcui;

namespace {

// The starred fields in the order they are tested; true (after the beep and
// the error text) when one of them reads as zero. A negative value passes.
bool refuseZero(WinApp &w, std::initializer_list<const char *> required)
{
    for (const char *name : required) {
        if (fieldValue(w, name) == 0) {
            requiredFieldError(w);
            return true;
        }
    }
    return false;
}

template <typename Result>
struct ColourRow {
    const char *label;
    Verdict Result::*verdict;
};

template <typename Result>
struct TextRow {
    const char *label;
    double Result::*value;
    const char *suffix;   // UTF-8
};

template <typename Result, size_t N>
void writeColours(WinApp &w, const Result &r, const ColourRow<Result> (&rows)[N])
{
    for (const auto &row : rows)
        setColour(w, row.label, r.*row.verdict);
}

template <typename Result, size_t N>
void writeTexts(WinApp &w, const Result &r, const TextRow<Result> (&rows)[N])
{
    for (const auto &row : rows)
        setText(w, row.label, resultText(w, r.*row.value, QString::fromUtf8(row.suffix)));
}

void enable(WinApp &w, const char *name)
{
    w.control(QString::fromLatin1(name))->setEnabled(true);
}

} // namespace

void WinApp::Cal4()
{
    if (refuseZero(*this, {"TextField35", "TextField36", "TextField37", "TextField38",
                           "TextField39", "TextField40", "TextField41"}))
        return;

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
    const FilmCheckResult r = filmCheck(in);

    using R = FilmCheckResult;
    // The net weight itself is a reading, not a judged value: never coloured.
    static const ColourRow<R> colours[] = {
        {"StaticText186", &R::length},    {"StaticText187", &R::length},
        {"StaticText188", &R::length},    {"StaticText189", &R::area},
        {"StaticText190", &R::area},      {"StaticText191", &R::area},
        {"StaticText184", &R::netWeight}, {"StaticText185", &R::netWeight},
        {"StaticText181", &R::thickness}, {"StaticText182", &R::thickness},
    };
    static const TextRow<R> texts[] = {
        {"StaticText181", &R::tc, " µm"}, {"StaticText182", &R::dt, " %"},
        {"StaticText183", &R::Nm, " kg"}, {"StaticText184", &R::W, " kg"},
        {"StaticText185", &R::dW, " %"},  {"StaticText186", &R::Lf, " m"},
        {"StaticText187", &R::Lr, " m"},  {"StaticText188", &R::dL, " %"},
        {"StaticText189", &R::Af, " m²"}, {"StaticText190", &R::Ar, " m²"},
        {"StaticText191", &R::dA, " %"},
    };
    writeColours(*this, r, colours);
    writeTexts(*this, r, texts);
}

void WinApp::Cal5()
{
    if (refuseZero(*this, {"TextField30", "TextField31", "TextField32", "TextField33", "TextField34"}))
        return;

    HoodCheckInput in;
    in.rho = filmTypeDensity(listIndex(*this, "PopupMenu9"));
    in.t = fieldValue(*this, "TextField30");
    in.a = fieldValue(*this, "TextField31");
    in.b = fieldValue(*this, "TextField32");
    in.c = fieldValue(*this, "TextField33");
    in.G = fieldValue(*this, "TextField34");
    const HoodCheckResult r = hoodCheck(in);

    using R = HoodCheckResult;
    static const ColourRow<R> colours[] = {
        {"StaticText193", &R::verdict}, {"StaticText194", &R::verdict}, {"StaticText195", &R::verdict},
    };
    static const TextRow<R> texts[] = {
        {"StaticText192", &R::Gc, " g"}, {"StaticText193", &R::dG, " %"},
        {"StaticText194", &R::tc, " µm"}, {"StaticText195", &R::dt, " %"},
    };
    writeColours(*this, r, colours);
    writeTexts(*this, r, texts);
}

void WinApp::Cal6a()
{
    if (refuseZero(*this, {"TextField42", "TextField43", "TextField44", "TextField45",
                           "TextField46", "TextField47"}))
        return;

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

    // The first result on the page is the stage marker: read it before this
    // run writes anything. Every change of a first-stage input empties it.
    const bool secondStage = !labelText(*this, "StaticText196").isEmpty();

    const BagFirstStage first = bagFirstStage(in);
    setText(*this, "StaticText196", resultText(*this, first.width, QStringLiteral(" mm")));
    setText(*this, "StaticText197",
            resultText(*this, first.A, QStringLiteral(" m²/db | "))
                + resultText(*this, first.G, QStringLiteral(" g/db")));
    setText(*this, "StaticText198",
            resultText(*this, first.areaTotal, QStringLiteral(" m² | "))
                + resultText(*this, first.weightTotal, QStringLiteral(" kg")));
    enable(*this, "TextField49");
    enable(*this, "TextField50");
    enable(*this, "PopupMenu16");
    if (!secondStage)
        return;

    in.U = fieldValue(*this, "TextField49");
    in.p = fieldValue(*this, "TextField50");
    in.priceUnit = listIndex(*this, "PopupMenu16");
    const BagSecondStage r = bagSecondStage(in, first);

    using R = BagSecondStage;
    static const TextRow<R> texts[] = {
        {"StaticText199", &R::Au, " m²/db"}, {"StaticText200", &R::An, " m² össz."},
        {"StaticText201", &R::Gu, " g/db"},  {"StaticText202", &R::Gt, " kg össz."},
        {"StaticText203", &R::Cp, " Ft"},    {"StaticText204", &R::Ct, " Ft"},
    };
    writeTexts(*this, r, texts);
}

void WinApp::Cal6b()
{
    if (refuseZero(*this, {"TextField42", "TextField43", "TextField44", "TextField45"}))
        return;

    HoodSizeInput in;
    in.rho = filmTypeDensity(listIndex(*this, "PopupMenu13"));
    in.t = fieldValue(*this, "TextField42");
    in.L = fieldValue(*this, "TextField43");
    in.B = fieldValue(*this, "TextField44");
    in.H = fieldValue(*this, "TextField45");
    in.n = fieldValue(*this, "TextField48");
    const HoodSizeResult r = hoodSize(in);

    // Read top to bottom the first three labels give the size "(2x g) x Lq x h mm".
    setText(*this, "StaticText199",
            QStringLiteral("(2x ") + resultText(*this, r.g, QStringLiteral(") x")));
    setText(*this, "StaticText200", resultText(*this, r.Lq, QStringLiteral(" x")));
    setText(*this, "StaticText201", resultText(*this, r.h, QStringLiteral(" mm")));
    setText(*this, "StaticText202", resultText(*this, r.G, QStringLiteral(" g/db")));
    setText(*this, "StaticText203", resultText(*this, r.Gn, QStringLiteral(" kg")));
}
