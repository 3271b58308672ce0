/*
 * Film and stretch calculations, each a pure function of its input struct. Each checks its
 * required inputs with firstZero and, on a zero, returns requiredZero with that input's position
 * in the list. Otherwise it adds its results in a fixed order to an Outcome sized for them, and
 * some results carry a colour verdict. consumption builds on turnsPerPallet; programFactor and
 * rainCoverTurns map a list index to a number.
 */
#include "calc/Calc0to3.h"

// Every formula keeps its grouping exactly: a regrouped product can differ
// in its last bit, and a result at a colour threshold would flip.

namespace calc {

Outcome<4> filmQuantity(const FilmQuantityInput &in)
{
    const double rho = in.rho, t = in.t, w = in.w, f = in.f, q = in.q, p = in.p;
    Outcome<4> out;
    // Any other unit returns Skipped with no values added.
    if (in.unit != KnownNetKg && in.unit != KnownSquareMetres && in.unit != KnownMetres) {
        out.status = Status::Skipped;
        return out;
    }
    // Square metres need no width, so the positions differ: q is at index 1 there and at index 2
    // otherwise.
    const int zero = in.unit == KnownSquareMetres ? firstZero({t, q}) : firstZero({t, w, q});
    if (zero >= 0)
        return Outcome<4>::requiredZero(zero);

    // A zero price gives dashes for the price results instead of zero costs.
    const bool noPrice = p == 0;
    const double C = q * p;
    auto price = [&](double v) {
        if (noPrice)
            out.addDash();
        else
            out.add(v);
    };
    if (in.unit == KnownNetKg) {
        const double L = (q / ((w * t) * rho)) * 1000000;
        const double A = (L * w) / 1000;
        out.add(L / f);
        out.add(A);
        price((C / L) * f);
        price(C / A);
    } else if (in.unit == KnownSquareMetres) {
        const double m = ((q * t) * rho) / 1000;
        out.add(m);
        price(C / m);
    } else {
        const double m = ((((q * w) * f) * t) * rho) / 1000000;
        const double A = ((q * w) / 1000) * f;
        out.add(m);
        out.add(A);
        price(C / m);
        price(C / A);
    }
    return out;
}

Outcome<9> stretchCheck(const StretchCheckInput &in)
{
    const double rho = in.rho, w = in.w, tN = in.tN, GI = in.GI, CN = in.CN, GM = in.GM,
                 CM = in.CM, W10 = in.W10;
    double LN = in.LN;
    const int zero = firstZero({w, tN, GI, GM, CM, W10});
    if (zero >= 0)
        return Outcome<9>::requiredZero(zero);

    // The measured thickness comes from W10, the width and the density.
    const double tC = W10 / ((10 * w) * (rho / 1000));
    // A percentage deviation: for example, tC = 21 and tN = 20 give 105 - 100 = 5.
    const double dT = (tC / tN) * 100 - 100;
    // A zero CN gives -100 instead of dividing by zero.
    const double dC = CN == 0 ? -100 : (CM / CN) * 100 - 100;
    const double NM = GM - CM / 1000;
    const double dN = (NM / (GI - CN / 1000)) * 100 - 100;
    const double LR = (NM * 1000) / (((w * tC) * rho) / 1000);
    const double LF = ((GI - CN / 1000) * 1000) / (((w * tN) * rho) / 1000);
    // A zero LN falls back to LF, so dLN then equals dLF.
    if (LN == 0)
        LN = LF;
    const double dLF = (LR / LF) * 100 - 100;
    const double dLN = (LR / LN) * 100 - 100;

    // One verdict colours both tC and dT; the length verdict colours LF, LR and dLF alike.
    const Verdict thickness = verdict(dT, 5);
    const Verdict length = verdict(dLF, 2);
    Outcome<9> out;
    out.add(tC, thickness);
    out.add(dT, thickness);
    out.add(dC, verdict(dC, 5));
    out.add(NM, verdict(dN, 2));
    out.add(dN, verdict(dN, 2));
    out.add(LF, length);
    out.add(LR, length);
    out.add(dLF, length);
    out.add(dLN, verdict(dLN, 2));
    return out;
}

Outcome<3> elongation(const ElongationInput &in)
{
    const double rho = in.rho, w = in.w, n = in.n, P = in.P, t = in.t, M = in.M, S = in.S;
    const int zero = firstZero({w, n, P, t, M});
    if (zero >= 0)
        return Outcome<3>::requiredZero(zero);

    const double U = w * (n * P) * ((t * rho) / 1000);
    const double E = (U / M) * 100 - 100;
    // No machine setting: nothing to deviate from, shown as 0 in green.
    const double D = S == 0 ? 0 : (E / S) * 100 - 100;

    Outcome<3> out;
    out.add(U);
    out.add(E);
    out.add(D, verdict(D, 4));
    return out;
}

double programFactor(int listIndex)
{
    // Index 0 gives 2, any other index 1.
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
    const double climb = (in.H + in.ou / 1000) / ((in.w - in.ov) / 1000);
    // For example, nb = 2 and nt = 1 give B = 4.5, to which climb times k and r are added.
    return (B + climb * in.k) + in.r;
}

Outcome<7> consumption(const ConsumptionInput &in)
{
    const int zero = firstZero({in.w, in.t, in.P, in.H, in.ov, in.ou, in.nb, in.nt, in.s});
    if (zero >= 0)
        return Outcome<7>::requiredZero(zero);

    const double rho = in.rho, w = in.w, t = in.t, s = in.s, n = in.n, p = in.p;
    const double N = turnsPerPallet(in);
    const double L = N * in.P;
    const double M = ((w * t) * rho / 1000) * L;
    const double C = (p * M) / 1000;
    // For example, s = 150 gives 100 / 250, so Ms is 0.4 of M.
    const double Ms = (100 / (s + 100)) * M;
    const double Cs = (p * Ms) / 1000;
    const double Md = (Ms * n) / 1000;
    const double Cd = p * Md;

    Outcome<7> out;
    for (double v : {L, M, C, Ms, Cs, Md, Cd})
        out.add(v);
    return out;
}

} // namespace calc
