#pragma once

#include "calc/CalcCommon.h"

// The calculations of the half-tube/flat/shrink film check, the shrink hood
// check and the shrink film and bag quantity page, on plain numbers. List
// choices come in as row indices (-1: no row), densities in g/cm³, lengths
// in mm, thicknesses in µm, weights as the page asks for them.

namespace calc {

// ---- half-tube, flat and shrink film check --------------------------------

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

struct FilmCheckResult {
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

FilmCheckResult filmCheck(const FilmCheckInput &in);

// The check as its page shows it: tn, wn, wm, q, Gm, Ce and m10 are required
// (q in every unit, though only metres use it); then tc, dt, Nm, W, dW, Lf,
// Lr, dL, Af, Ar, dA, coloured in the order the deviations are judged:
// length, area, net weight, thickness.
Outcome<11> filmCheckOutcome(const FilmCheckInput &in);

// ---- shrink hood check ------------------------------------------------------

struct HoodCheckInput {
    double rho = 0;   // density of the chosen film type
    double t = 0;     // film thickness, µm
    double a = 0;     // hood size: first value (counted twice), mm
    double b = 0;     // second value, mm
    double c = 0;     // third value, mm
    double G = 0;     // weight of one real hood, g
};

struct HoodCheckResult {
    double A = 0;    // film area of one hood, m² (not shown)
    double Gc = 0;   // computed weight, g
    double dG = 0;   // weight deviation, %
    double tc = 0;   // thickness the real weight implies, µm
    double dt = 0;   // thickness deviation, %
    // One colour for the weight deviation, tc and dt: the thickness decides.
    Verdict verdict = Verdict::Red;
};

inline constexpr double kHoodCheckThreshold = 5;

HoodCheckResult hoodCheck(const HoodCheckInput &in);

// t, a, b, c and G are required; then Gc, dG, tc, dt, the last three in the
// one colour.
Outcome<4> hoodCheckOutcome(const HoodCheckInput &in);

// ---- shrink film and bag quantity -------------------------------------------

struct BagInput {
    int filmKind = 0;    // 0 flat film, 1 half-tube
    int style = 0;       // packaging style: 0 full wrapping, 1 band wrapping
    double rho = 0;
    double t = 0;        // film thickness, µm
    double L = 0;        // product length, mm
    double B = 0;        // product width, mm
    double H = 0;        // product height, mm
    double F = 0;        // sealing frame width, mm
    double S = 0;        // minimum waste strip, mm
    double n = 0;        // packs per day or shift
    // The second stage only.
    double U = 0;        // width of the film to use, mm
    double p = 0;        // film price, per kg or per m² by priceUnit
    int priceUnit = 0;   // 0 Ft/kg, anything else Ft/m²
};

struct BagFirstStage {
    double k = 1;             // width factor
    double c = 1.2;           // height allowance in the width
    double P = 0;             // film length per pack, mm
    double W = 0;             // width of one film layer, mm
    double width = 0;         // film width to buy, W * k, mm
    double A = 0;             // film area per pack, m²
    double G = 0;             // film weight per pack, g
    double areaTotal = 0;     // A * n, m²
    double weightTotal = 0;   // (G * n) / 1000, kg
};

struct BagSecondStage {
    double m = 1;    // layer factor
    double Au = 0;   // area per pack of the film of width U, m²
    double An = 0;   // for all packs, m²
    double Gu = 0;   // weight per pack, g
    double Gt = 0;   // for all packs, kg
    double Cp = 0;   // cost per pack, Ft
    double Ct = 0;   // cost for all packs, Ft
};

BagFirstStage bagFirstStage(const BagInput &in);
BagSecondStage bagSecondStage(const BagInput &in, const BagFirstStage &first);

// ---- shrink hood variant of the bag page -------------------------------------

struct HoodSizeInput {
    double rho = 0;
    double t = 0;   // film thickness, µm
    double L = 0;   // product length, mm
    double B = 0;   // product width, mm
    double H = 0;   // product height, mm
    double n = 0;   // packs per day or shift
};

struct HoodSizeResult {
    double Bq = 0;   // width with its allowance, mm
    double g = 0;    // half of it, shown twice in the size, mm
    double Lq = 0;   // length with its allowance, mm
    double h = 0;    // hood length, mm
    double A = 0;    // film area of one hood, m² (not shown)
    double G = 0;    // film weight of one hood, g
    double Gn = 0;   // for all packs, kg
};

HoodSizeResult hoodSize(const HoodSizeInput &in);

} // namespace calc
