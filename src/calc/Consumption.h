#pragma once

#include "calc/CalcCommon.h"

// Stretch film consumption: the film one pallet takes, and a day's pallets.

namespace calc {

// The wrapping program's row: 2 passes up and down (row 0), else 1.
double programFactor(int listIndex);
// The rain cover's row: no extra turns (row 0), else 3.
double rainCoverTurns(int listIndex);

struct ConsumptionInput {
    double rho = 0;   // density list
    double w = 0;     // width, mm                  (required)
    double t = 0;     // thickness, µm              (required)
    double P = 0;     // pallet perimeter, m        (required)
    double H = 0;     // pallet height, m           (required)
    double ov = 0;    // overlap, mm                (required)
    double ou = 0;    // overrun, mm                (required)
    double nb = 0;    // bottom turns               (required)
    double nt = 0;    // top turns                  (required)
    double k = 2;     // program factor
    double r = 0;     // rain-cover turns
    double s = 0;     // machine pre-stretch, %     (required)
    double n = 0;     // pallets per day
    double p = 0;     // price, Ft/kg
};

// The turns one pallet takes (not shown, but what everything follows from).
double turnsPerPallet(const ConsumptionInput &in);

// Length m, weight g, cost Ft, stretched weight g, stretched cost Ft,
// weight per day kg, cost per day Ft; none coloured.
Outcome consumption(const ConsumptionInput &in);

} // namespace calc
