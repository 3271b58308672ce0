#pragma once

// Worked inputs shared by the calculations' tests and benchmarks: a PE film
// 23 µm thick and 500 mm wide to convert, a stretch film roll as a buyer
// checks it and the jobs it goes into, a half-tube roll, a bag job and shrink
// hoods.
#include "calc/BagQuantity.h"
#include "calc/Consumption.h"
#include "calc/Elongation.h"
#include "calc/FilmCheck.h"
#include "calc/FilmQuantity.h"
#include "calc/HoodCheck.h"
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

// A PE film roll 20 µm thick and 500 mm wide (490 mm measured), 11 kg gross
// on a 1 kg core, 10 m of it weighing 88 g; its known quantity q in `unit`.
inline calc::FilmCheckInput filmCheckExample(int unit, double q)
{
    calc::FilmCheckInput in;
    in.rho = calc::filmTypeDensity(0);
    in.knownUnit = unit;
    in.tn = 20;
    in.wn = 500;
    in.wm = 490;
    in.q = q;
    in.Gm = 11;
    in.Ce = 1000;
    in.m10 = 88;
    return in;
}

// A PE shrink hood 50 µm thick of size 2 x 200 x 1200 x 1500 mm, one of
// them weighing 230 g.
inline calc::HoodCheckInput hoodCheckExample()
{
    calc::HoodCheckInput in;
    in.rho = calc::filmTypeDensity(0);
    in.t = 50;
    in.a = 200;
    in.b = 1200;
    in.c = 1500;
    in.G = 230;
    return in;
}
