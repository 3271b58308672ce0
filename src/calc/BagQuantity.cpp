#include "calc/BagQuantity.h"

// The formulas keep their groupings as written (CalcCommon.h says why).

namespace calc {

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

Outcome bagQuantity(const BagInput &in)
{
    const int zero = firstZero({in.t, in.L, in.B, in.H, in.F, in.S});
    if (zero >= 0)
        return Outcome::requiredZero(zero);

    const BagFirstStage first = bagFirstStage(in);
    Outcome out;
    for (double v : {first.width, first.A, first.G, first.areaTotal, first.weightTotal})
        out.add(v);
    if (in.secondStage) {
        const BagSecondStage r = bagSecondStage(in, first);
        for (double v : {r.Au, r.An, r.Gu, r.Gt, r.Cp, r.Ct})
            out.add(v);
    }
    return out;
}

} // namespace calc
