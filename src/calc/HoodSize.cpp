/*
 * Sizes a shrink hood around a product. Width and length get a 5% allowance, and the height gets
 * half the widened width before a further 10%. Then area, weight per hood and weight for n packs
 * follow. hoodSize requires t, L, B and H, then adds five figures, none coloured.
 */
#include "calc/HoodSize.h"

// The formulas keep their groupings as written (CalcCommon.h says why).

namespace calc {

HoodSizeFigures hoodSizeFigures(const HoodSizeInput &in)
{
    HoodSizeFigures r;
    r.Bq = in.B * 1.05;
    r.g = r.Bq / 2;
    r.Lq = in.L * 1.05;
    // B 400 gives Bq 420 and g 210; H 1000 then gives h = 1210 × 1.1 = 1331 mm.
    r.h = (in.H + r.g) * 1.1;
    r.A = (((r.Lq + r.Bq) * 2) * r.h) / 1000000;
    r.G = (r.A * in.t) * in.rho;
    // n is not required: 0 simply gives 0 kg.
    r.Gn = (r.G * in.n) / 1000;
    return r;
}

Outcome hoodSize(const HoodSizeInput &in)
{
    const int zero = firstZero({in.t, in.L, in.B, in.H});
    if (zero >= 0)
        return Outcome::requiredZero(zero);

    const HoodSizeFigures r = hoodSizeFigures(in);
    Outcome out;
    for (double v : {r.g, r.Lq, r.h, r.G, r.Gn})
        out.add(v);
    return out;
}

} // namespace calc
