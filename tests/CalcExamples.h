#pragma once

// Worked inputs shared by the calculations' tests and benchmarks: a PE film
// 23 µm thick and 500 mm wide to convert, a stretch film roll as a buyer
// checks it and the jobs it goes into.
#include "calc/Consumption.h"
#include "calc/Elongation.h"
#include "calc/FilmQuantity.h"
#include "calc/StretchCheck.h"

inline calc::StretchCheckInput stretchExample()
{
    calc::StretchCheckInput in;
    in.rho = 0.92;
    in.w = 500;
    in.tN = 23;
    in.GI = 17.5;
    in.GM = 17.3;
    in.CM = 1250;
    in.W10 = 105;
    in.CN = 1200;
    in.LN = 1500;
    return in;
}

inline calc::ElongationInput elongationExample(double S)
{
    calc::ElongationInput in;
    in.rho = 0.92;
    in.w = 500;
    in.n = 10;
    in.P = 4.8;
    in.t = 23;
    in.M = 200;
    in.S = S;
    return in;
}

inline calc::ConsumptionInput consumptionExample()
{
    calc::ConsumptionInput in;
    in.rho = 0.92;
    in.w = 500;
    in.t = 23;
    in.P = 4;
    in.H = 1.5;
    in.ov = 150;
    in.ou = 150;
    in.nb = 3;
    in.nt = 3;
    in.k = calc::programFactor(0);
    in.r = calc::rainCoverTurns(0);
    in.s = 200;
    in.n = 10;
    in.p = 500;
    return in;
}

// A PE film 23 µm thick and 500 mm wide, its quantity given in `unit`.
inline calc::FilmQuantityInput pe23x500(int unit, double q, double p, double f = 1)
{
    calc::FilmQuantityInput in;
    in.rho = 0.92;
    in.t = 23;
    in.w = 500;
    in.f = f;
    in.q = q;
    in.p = p;
    in.unit = unit;
    return in;
}
