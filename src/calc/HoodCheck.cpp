/*
 * Compares a shrink hood's weighed mass with the mass its size and thickness imply.
 * hoodCheckFigures computes every figure without checks. hoodCheck first stops on a zero required
 * input, then shows four figures, with one thickness verdict colouring the last three.
 */
#include "calc/HoodCheck.h"

// The formulas keep their groupings as written (CalcCommon.h says why).

namespace calc {

HoodCheckFigures hoodCheckFigures(const HoodCheckInput &in)
{
    HoodCheckFigures r;
    // a counts twice: a 400, b 300, c 1000 gives (800 + 300) × 2 × 1000 mm² = 2.2 m².
    r.A = (((2 * in.a + in.b) * 2) * in.c) / 1000000;
    // m² × µm × g/cm³ is grams directly: 2.2 × 20 × 0.92 = 40.48 g.
    r.Gc = (r.A * in.t) * in.rho;
    r.dG = ((r.Gc / in.G) * 100) - 100;
    r.tc = in.G / (r.A * in.rho);
    r.dt = ((r.tc / in.t) * 100) - 100;
    r.verdict = verdict(r.dt, kHoodCheckThreshold);
    return r;
}

Outcome hoodCheck(const HoodCheckInput &in)
{
    const int zero = firstZero({in.t, in.a, in.b, in.c, in.G});
    if (zero >= 0)
        return Outcome::requiredZero(zero);

    const HoodCheckFigures r = hoodCheckFigures(in);
    Outcome out;
    out.add(r.Gc);
    out.add(r.dG, r.verdict);
    out.add(r.tc, r.verdict);
    out.add(r.dt, r.verdict);
    return out;
}

} // namespace calc
