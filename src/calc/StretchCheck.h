#pragma once

#include "calc/CalcCommon.h"

// Stretch film data check: a roll's thickness, core, net weight and length
// measured against the supplier's figures.

namespace calc {

struct StretchCheckInput {
    double rho = 0;   // density list
    double w = 0;     // width, mm                               (required)
    double tN = 0;    // nominal thickness, µm                   (required)
    double GI = 0;    // gross roll weight on the invoice, kg    (required)
    double CN = 0;    // nominal core weight, g; 0: not given
    double LN = 0;    // nominal length, m; 0: not given
    double GM = 0;    // measured gross roll weight, kg          (required)
    double CM = 0;    // measured core weight, g                 (required)
    double W10 = 0;   // measured weight of 10 m of film, g      (required)
};

inline constexpr double kStretchCheckThicknessThreshold = 5;
inline constexpr double kStretchCheckCoreThreshold = 5;
inline constexpr double kStretchCheckThreshold = 2;   // the net weight and the lengths

// Thickness µm, thickness dev. %, core dev. %, net weight kg, net dev. %,
// length from the supplier's data m, real length m, length dev. from that %,
// length dev. from the nominal length %; every one coloured.
Outcome stretchCheck(const StretchCheckInput &in);

} // namespace calc
