#pragma once

#include "calc/CalcCommon.h"

// Shrink hood check: a real hood's weight against the weight its size and
// film thickness give.

namespace calc {

struct HoodCheckInput {
    double rho = 0;   // density of the chosen film type
    double t = 0;     // film thickness, µm
    double a = 0;     // hood size: first value (counted twice), mm
    double b = 0;     // second value, mm
    double c = 0;     // third value, mm
    double G = 0;     // weight of one real hood, g
};

// Every figure of the check, the hood's area too.
struct HoodCheckFigures {
    double A = 0;    // film area of one hood, m² (not shown)
    double Gc = 0;   // computed weight, g
    double dG = 0;   // weight deviation, %
    double tc = 0;   // thickness the real weight implies, µm
    double dt = 0;   // thickness deviation, %
    // One colour for the weight deviation, tc and dt: the thickness decides.
    Verdict verdict = Verdict::Red;
};

inline constexpr double kHoodCheckThreshold = 5;

HoodCheckFigures hoodCheckFigures(const HoodCheckInput &in);

// t, a, b, c and G are required; then Gc, dG, tc, dt, the last three in the
// one colour.
Outcome hoodCheck(const HoodCheckInput &in);

} // namespace calc
