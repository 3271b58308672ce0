/*
 * Checks a stretch film roll against the supplier's figures. A zero required input stops it first.
 * Then it derives the real thickness from the 10 m weight, the net weight from the measured gross
 * and core, and two lengths, each judged by a percentage deviation against its threshold. Nine
 * figures are added, every one with a verdict.
 */
#include "calc/StretchCheck.h"

// The formulas keep their groupings as written (CalcCommon.h says why).

namespace calc {

Outcome stretchCheck(const StretchCheckInput &in)
{
    const double rho = in.rho, w = in.w, tN = in.tN, GI = in.GI, CN = in.CN, GM = in.GM,
                 CM = in.CM, W10 = in.W10;
    double LN = in.LN;
    const int zero = firstZero({w, tN, GI, GM, CM, W10});
    if (zero >= 0)
        return Outcome::requiredZero(zero);

    // Grams over (10 m × mm × density/1000) gives µm: W10 46, w 500, ρ 0.92 gives 46 / 4.6 = 10
    // µm.
    const double tC = W10 / ((10 * w) * (rho / 1000));
    const double dT = (tC / tN) * 100 - 100;
    // A nominal core of 0 means not given; it reports -100 rather than dividing by zero.
    const double dC = CN == 0 ? -100 : (CM / CN) * 100 - 100;
    // Cores are in grams, so they are turned into kg before being taken off a gross weight in kg.
    const double NM = GM - CM / 1000;
    const double dN = (NM / (GI - CN / 1000)) * 100 - 100;
    // The real length uses the measured thickness and net weight; the supplier's length uses the
    // nominal thickness and the invoice net.
    const double LR = (NM * 1000) / (((w * tC) * rho) / 1000);
    const double LF = ((GI - CN / 1000) * 1000) / (((w * tN) * rho) / 1000);
    // With no nominal length, dLN comes out equal to dLF.
    if (LN == 0)
        LN = LF;
    const double dLF = (LR / LF) * 100 - 100;
    const double dLN = (LR / LN) * 100 - 100;

    const Verdict thickness = verdict(dT, kStretchCheckThicknessThreshold);
    const Verdict length = verdict(dLF, kStretchCheckThreshold);
    Outcome out;
    out.add(tC, thickness);
    out.add(dT, thickness);
    out.add(dC, verdict(dC, kStretchCheckCoreThreshold));
    // The net weight itself is coloured by its deviation dN.
    out.add(NM, verdict(dN, kStretchCheckThreshold));
    out.add(dN, verdict(dN, kStretchCheckThreshold));
    out.add(LF, length);
    out.add(LR, length);
    out.add(dLF, length);
    out.add(dLN, verdict(dLN, kStretchCheckThreshold));
    return out;
}

} // namespace calc
