/*
 * Stretch film use per pallet and per day: turnsPerPallet gives the turns, the turns times the
 * perimeter give the length, and from that come the weights and costs before and after
 * pre-stretch.
 */
#include "calc/Consumption.h"

// The formulas keep their groupings as written (CalcCommon.h says why).

namespace calc {

double programFactor(int listIndex)
{
    return listIndex == 0 ? 2 : 1;
}

double rainCoverTurns(int listIndex)
{
    return listIndex == 0 ? 0 : 3;
}

double turnsPerPallet(const ConsumptionInput &in)
{
    const double A = in.nb + in.nt;
    const double B = A + 1.5;
    // Turns needed to climb, in metres per turn: H 1.2, ou 100, w 500, ov 100 give 1.3 / 0.4 =
    // 3.25.
    const double climb = (in.H + in.ou / 1000) / ((in.w - in.ov) / 1000);
    return (B + climb * in.k) + in.r;
}

Outcome consumption(const ConsumptionInput &in)
{
    const int zero = firstZero({in.w, in.t, in.P, in.H, in.ov, in.ou, in.nb, in.nt, in.s});
    if (zero >= 0)
        return Outcome::requiredZero(zero);

    const double rho = in.rho, w = in.w, t = in.t, s = in.s, n = in.n, p = in.p;
    const double N = turnsPerPallet(in);
    const double L = N * in.P;
    const double M = ((w * t) * rho / 1000) * L;
    const double C = (p * M) / 1000;
    // A pre-stretch of 200 % leaves a third of the weight.
    const double Ms = (100 / (s + 100)) * M;
    const double Cs = (p * Ms) / 1000;
    const double Md = (Ms * n) / 1000;
    const double Cd = p * Md;

    Outcome out;
    for (double v : {L, M, C, Ms, Cs, Md, Cd})
        out.add(v);
    return out;
}

} // namespace calc
