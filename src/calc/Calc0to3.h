#pragma once

#include "calc/CalcCommon.h"

// The calculations of the first four pages on plain numbers. Each takes the
// page's inputs as read (texts already turned into numbers, lists into what
// their rows stand for), tests its required inputs in its own order and
// returns its results in label order. Nothing here knows of widgets.

namespace calc {

// ---- film quantity conversion --------------------------------------------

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
Outcome<4> filmQuantity(const FilmQuantityInput &in);

// ---- stretch film data check ---------------------------------------------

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

// Thickness µm, thickness dev. %, core dev. %, net weight kg, net dev. %,
// length from the supplier's data m, real length m, length dev. from that %,
// length dev. from the nominal length %; every one coloured.
Outcome<9> stretchCheck(const StretchCheckInput &in);

// ---- stretch film elongation ---------------------------------------------

struct ElongationInput {
    double rho = 0;   // density list
    double w = 0;     // width, mm               (required)
    double n = 0;     // wraps                   (required)
    double P = 0;     // pallet perimeter, m     (required)
    double t = 0;     // thickness, µm           (required)
    double M = 0;     // measured use, g         (required)
    double S = 0;     // machine setting, %; 0: not given
};

// Unstretched use g, elongation %, deviation from the setting % (coloured).
Outcome<3> elongation(const ElongationInput &in);

// ---- stretch film consumption --------------------------------------------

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
Outcome<7> consumption(const ConsumptionInput &in);

} // namespace calc
