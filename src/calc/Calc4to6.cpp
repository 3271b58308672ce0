#include "calc/Calc4to6.h"

// The groupings below are deliberate: each expression is evaluated in the
// order the users' figures were checked against, so that the last digit of a
// shown value does not move with a harmless-looking rearrangement.

namespace calc {

FilmCheckResult filmCheck(const FilmCheckInput &in)
{
    FilmCheckResult r;
    r.Nm = in.Gm - (in.Ce / 1000);

    // Half-tube film is two layers: both widths count twice from here on.
    const double form = filmFormFactor(in.filmForm);
    const double wn = in.wn * form;
    const double wm = in.wm * form;

    r.Lf = (r.Nm / ((wn * in.tn) * in.rho)) * 1000000;
    r.Af = (r.Lf * wn) / 1000;
    r.tc = in.m10 / ((10 * wm) * (in.rho / 1000));
    r.Lr = (r.Nm / ((wm * r.tc) * in.rho)) * 1000000;
    r.Ar = (r.Lr * wm) / 1000;

    switch (in.knownUnit) {
    case KnownNetKg:
        r.W = (((r.Lr * wn) * in.tn) * in.rho) / 1000000;
        break;
    case KnownSquareMetres:
        r.W = r.Nm;
        break;
    default:   // metres, and a list without a chosen row
        r.W = (((in.q * wm) * r.tc) * in.rho) / 1000000;
        break;
    }

    r.dL = ((r.Lf / r.Lr) * 100) - 100;
    r.dA = ((r.Af / r.Ar) * 100) - 100;
    r.dW = ((r.Nm / r.W) * 100) - 100;
    r.dt = ((r.tc / in.tn) * 100) - 100;

    r.length = verdict(r.dL, kFilmCheckThreshold);
    r.area = verdict(r.dA, kFilmCheckThreshold);
    r.netWeight = verdict(r.dW, kFilmCheckThreshold);
    r.thickness = verdict(r.dt, kFilmCheckThicknessThreshold);
    return r;
}

Outcome<11> filmCheckOutcome(const FilmCheckInput &in)
{
    const int zero = firstZero({in.tn, in.wn, in.wm, in.q, in.Gm, in.Ce, in.m10});
    if (zero >= 0)
        return Outcome<11>::requiredZero(zero);

    const FilmCheckResult r = filmCheck(in);
    Outcome<11> out;
    for (double v : {r.tc, r.dt, r.Nm, r.W, r.dW, r.Lf, r.Lr, r.dL, r.Af, r.Ar, r.dA})
        out.add(v);
    // The net weight itself (position 2) is a reading, not a judged value:
    // never coloured.
    out.colour({5, 6, 7}, r.length);
    out.colour({8, 9, 10}, r.area);
    out.colour({3, 4}, r.netWeight);
    out.colour({0, 1}, r.thickness);
    return out;
}

HoodCheckResult hoodCheck(const HoodCheckInput &in)
{
    HoodCheckResult r;
    r.A = (((2 * in.a + in.b) * 2) * in.c) / 1000000;
    r.Gc = (r.A * in.t) * in.rho;
    r.dG = ((r.Gc / in.G) * 100) - 100;
    r.tc = in.G / (r.A * in.rho);
    r.dt = ((r.tc / in.t) * 100) - 100;
    r.verdict = verdict(r.dt, kHoodCheckThreshold);
    return r;
}

Outcome<4> hoodCheckOutcome(const HoodCheckInput &in)
{
    const int zero = firstZero({in.t, in.a, in.b, in.c, in.G});
    if (zero >= 0)
        return Outcome<4>::requiredZero(zero);

    const HoodCheckResult r = hoodCheck(in);
    Outcome<4> out;
    out.add(r.Gc);
    out.add(r.dG, r.verdict);
    out.add(r.tc, r.verdict);
    out.add(r.dt, r.verdict);
    return out;
}

BagFirstStage bagFirstStage(const BagInput &in)
{
    BagFirstStage r;
    // Flat film with full wrapping is folded into a half-tube by the machine.
    r.k = (in.filmKind == 0 && in.style == 0) ? 2 : 1;
    r.c = in.style == 1 ? 0.8 : 1.2;

    // The film length always takes the full-wrapping height allowance.
    r.P = (in.L + in.H * 1.2) + in.F;
    r.W = ((in.B + in.H * r.c) + in.F) + in.S;
    r.width = r.W * r.k;
    r.A = ((r.P * r.W) / 1000000) * 2;
    r.G = (r.A * in.t) * in.rho;
    r.weightTotal = (r.G * in.n) / 1000;
    r.areaTotal = r.A * in.n;
    return r;
}

BagSecondStage bagSecondStage(const BagInput &in, const BagFirstStage &first)
{
    BagSecondStage r;
    // Half-tube film and band wrapping use two widths of the bought film per
    // pack; flat film folded for full wrapping uses one.
    r.m = first.k;
    if (in.filmKind == 1)
        r.m = 2;
    if (in.style == 1)
        r.m = 2;
    if (in.filmKind == 0 && in.style == 0)
        r.m = 1;

    r.Au = ((first.P * r.m) * in.U) / 1000000;
    r.An = r.Au * in.n;
    r.Gu = (r.Au * in.t) * in.rho;
    r.Gt = (r.Gu * in.n) / 1000;
    if (in.priceUnit == 0) {   // Ft/kg: the weight per pack is in grams
        r.Cp = (r.Gu * in.p) / 1000;
        r.Ct = r.Gt * in.p;
    } else {                   // Ft/m²
        r.Cp = r.Au * in.p;
        r.Ct = r.An * in.p;
    }
    return r;
}

HoodSizeResult hoodSize(const HoodSizeInput &in)
{
    HoodSizeResult r;
    r.Bq = in.B * 1.05;
    r.g = r.Bq / 2;
    r.Lq = in.L * 1.05;
    r.h = (in.H + r.g) * 1.1;
    r.A = (((r.Lq + r.Bq) * 2) * r.h) / 1000000;
    r.G = (r.A * in.t) * in.rho;
    r.Gn = (r.G * in.n) / 1000;
    return r;
}

} // namespace calc
