#pragma once

// Worked inputs shared by the calculations' tests and benchmarks: a PE film
// 23 µm thick and 500 mm wide to convert, a stretch film roll as a buyer
// checks it and the jobs it goes into, a bag job and a shrink hood.
#include "calc/BagQuantity.h"
#include "calc/Consumption.h"
#include "calc/Elongation.h"
#include "calc/FilmQuantity.h"
#include "calc/HoodSize.h"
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

// Flat film, full wrapping: the bag page's worked example, both stages'
// inputs given.
inline calc::BagInput bagExample()
{
    calc::BagInput in;
    in.rho = calc::filmTypeDensity(0);
    in.t = 50;
    in.L = 300;
    in.B = 200;
    in.H = 100;
    in.F = 50;
    in.S = 20;
    in.n = 100;
    in.U = 800;
    in.p = 900;
    return in;
}

// A shrink hood over a 500 x 500 x 400 mm pack of PE film 100 µm thick.
inline calc::HoodSizeInput hoodSizeExample()
{
    calc::HoodSizeInput in;
    in.rho = calc::filmTypeDensity(0);
    in.t = 100;
    in.L = 500;
    in.B = 500;
    in.H = 400;
    in.n = 100;
    return in;
}
