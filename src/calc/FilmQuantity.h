#pragma once

#include "calc/CalcCommon.h"

// Film quantity conversion: a known quantity of film (net kg, m² or m) into
// the other two, with the unit prices when a price is given.

namespace calc {

struct FilmQuantityInput {
    double rho = 0;   // density, g/cm³ (film type list)
    double t = 0;     // thickness, µm              (required)
    double w = 0;     // width, mm                  (required in kg and m)
    double f = 1;     // form factor, 1 or 2
    double q = 0;     // the known quantity         (required)
    double p = 0;     // price of one unit of it, Ft; 0: no price
    int unit = KnownNetKg;   // known-quantity unit list's row; others: nothing runs
};

// kg:  length m, area m², Ft/m, Ft/m²
// m²:  weight kg, Ft/kg
// m:   weight kg, area m², Ft/kg, Ft/m²
// Price results are dashes when no price is given. Required lists:
// kg and m (t, w, q); m² (t, q).
Outcome filmQuantity(const FilmQuantityInput &in);

} // namespace calc
