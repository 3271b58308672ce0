#pragma once

#include "calc/CalcCommon.h"

// Stretch film elongation: how far the machine really stretched the film,
// from the film used on one pallet.

namespace calc {

struct ElongationInput {
    double rho = 0;   // density list
    double w = 0;     // width, mm               (required)
    double n = 0;     // wraps                   (required)
    double P = 0;     // pallet perimeter, m     (required)
    double t = 0;     // thickness, µm           (required)
    double M = 0;     // measured use, g         (required)
    double S = 0;     // machine setting, %; 0: not given
};

inline constexpr double kElongationThreshold = 4;

// Unstretched use g, elongation %, deviation from the setting % (coloured).
Outcome elongation(const ElongationInput &in);

} // namespace calc
