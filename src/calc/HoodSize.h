#pragma once

#include "calc/CalcCommon.h"

// The shrink hood variant of the bag quantity page: the hood that fits a
// product with its allowances, and the film it takes.

namespace calc {

struct HoodSizeInput {
    double rho = 0;
    double t = 0;   // film thickness, µm       (required)
    double L = 0;   // product length, mm       (required)
    double B = 0;   // product width, mm        (required)
    double H = 0;   // product height, mm       (required)
    double n = 0;   // packs per day or shift
};

// Every figure of the hood, the ones not shown too.
struct HoodSizeFigures {
    double Bq = 0;   // width with its allowance, mm
    double g = 0;    // half of it, shown twice in the size, mm
    double Lq = 0;   // length with its allowance, mm
    double h = 0;    // hood length, mm
    double A = 0;    // film area of one hood, m² (not shown)
    double G = 0;    // film weight of one hood, g
    double Gn = 0;   // for all packs, kg
};

HoodSizeFigures hoodSizeFigures(const HoodSizeInput &in);

// t, L, B and H are required; then g, Lq, h (the size "(2x g) x Lq x h"),
// G and Gn. None coloured.
Outcome hoodSize(const HoodSizeInput &in);

} // namespace calc
