#pragma once

#include "calc/CalcCommon.h"

// Half-tube, flat and shrink film check: a roll's thickness, net weight,
// length and area measured against its factory data. List choices come in
// as row indices (-1: no row), lengths in mm, thicknesses in µm.

namespace calc {

struct FilmCheckInput {
    double rho = 0;        // density of the chosen film type
    int filmForm = 0;      // row of the film form list: 1 is half-tube
    double tn = 0;         // nominal thickness, µm
    double wn = 0;         // nominal width, mm (as typed)
    double wm = 0;         // measured width, mm (as typed)
    double q = 0;          // known quantity, in the unit of knownUnit
    int knownUnit = 0;     // row of the known-quantity unit list; any other: metres
    double Gm = 0;         // gross weight, kg
    double Ce = 0;         // empty core, g
    double m10 = 0;        // weight of 10 m of film, g
};

// Every figure of the check, the ones not shown too.
struct FilmCheckFigures {
    double tc = 0;   // real thickness, µm
    double dt = 0;   // thickness deviation, %
    double Nm = 0;   // net weight, kg
    double W = 0;    // calculated net weight, kg
    double dW = 0;   // net weight deviation, %
    double Lf = 0;   // factory length, m
    double Lr = 0;   // real length, m
    double dL = 0;   // length deviation, %
    double Af = 0;   // factory area, m²
    double Ar = 0;   // real area, m²
    double dA = 0;   // area deviation, %
    Verdict thickness = Verdict::Red;   // tc and dt
    Verdict netWeight = Verdict::Red;   // W and dW
    Verdict length = Verdict::Red;      // Lf, Lr and dL
    Verdict area = Verdict::Red;        // Af, Ar and dA
};

inline constexpr double kFilmCheckThicknessThreshold = 4;
inline constexpr double kFilmCheckThreshold = 2;

FilmCheckFigures filmCheckFigures(const FilmCheckInput &in);

// The check as its page shows it: tn, wn, wm, q, Gm, Ce and m10 are required
// (q in every unit, though only metres use it); then tc, dt, Nm, W, dW, Lf,
// Lr, dL, Af, Ar, dA, coloured in the order the deviations are judged:
// length, area, net weight, thickness.
Outcome filmCheck(const FilmCheckInput &in);

} // namespace calc
