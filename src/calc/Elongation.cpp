#include "calc/Elongation.h"

// The formulas keep their groupings as written (CalcCommon.h says why).

namespace calc {

Outcome elongation(const ElongationInput &in)
{
    const double rho = in.rho, w = in.w, n = in.n, P = in.P, t = in.t, M = in.M, S = in.S;
    const int zero = firstZero({w, n, P, t, M});
    if (zero >= 0)
        return Outcome::requiredZero(zero);

    const double U = w * (n * P) * ((t * rho) / 1000);
    const double E = (U / M) * 100 - 100;
    // No machine setting: nothing to deviate from, shown as 0 in green.
    const double D = S == 0 ? 0 : (E / S) * 100 - 100;

    Outcome out;
    out.add(U);
    out.add(E);
    out.add(D, verdict(D, kElongationThreshold));
    return out;
}

} // namespace calc
