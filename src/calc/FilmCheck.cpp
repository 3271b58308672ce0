#include "calc/FilmCheck.h"

// The formulas keep their groupings as written (CalcCommon.h says why).

namespace calc {

FilmCheckFigures filmCheckFigures(const FilmCheckInput &in)
{
    FilmCheckFigures r;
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

Outcome filmCheck(const FilmCheckInput &in)
{
    const int zero = firstZero({in.tn, in.wn, in.wm, in.q, in.Gm, in.Ce, in.m10});
    if (zero >= 0)
        return Outcome::requiredZero(zero);

    const FilmCheckFigures r = filmCheckFigures(in);
    Outcome out;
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

} // namespace calc
