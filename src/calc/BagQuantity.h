#pragma once

#include "calc/CalcCommon.h"

// Shrink film and bag quantity, for flat and half-tube film, in two stages:
// the first gives the film width to buy and the film a pack takes; the
// second, once the page shows the first, the use and cost of the film width
// the user then chooses.

namespace calc {

struct BagInput {
    int filmKind = 0;    // 0 flat film, 1 half-tube
    int style = 0;       // packaging style: 0 full wrapping, 1 band wrapping
    double rho = 0;
    double t = 0;        // film thickness, µm                 (required)
    double L = 0;        // product length, mm                 (required)
    double B = 0;        // product width, mm                  (required)
    double H = 0;        // product height, mm                 (required)
    double F = 0;        // sealing frame width, mm            (required)
    double S = 0;        // minimum waste strip, mm            (required)
    double n = 0;        // packs per day or shift
    // The second stage runs only where the page already shows a first-stage
    // result; its inputs are never required.
    bool secondStage = false;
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

// t, L, B, H, F and S are required. The first stage's five values: width,
// A, G, A * n, (G * n) / 1000; with the second stage six more: Au, An, Gu,
// Gt, Cp, Ct. None coloured.
Outcome bagQuantity(const BagInput &in);

} // namespace calc
