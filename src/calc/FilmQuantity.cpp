/*
 * Converts one known film quantity (net kg, m² or m) into the other two, plus unit prices, in a
 * single function. A unit row outside the three known ones returns a Skipped outcome with no
 * results, and the window then changes nothing. Otherwise results are added in the order the
 * header lists for that unit. Each price slot becomes a dash when the price is zero.
 */
#include "calc/FilmQuantity.h"

// The formulas keep their groupings as written (CalcCommon.h says why).

namespace calc {

Outcome filmQuantity(const FilmQuantityInput &in)
{
    const double rho = in.rho, t = in.t, w = in.w, f = in.f, q = in.q, p = in.p;
    Outcome out;
    if (in.unit != KnownNetKg && in.unit != KnownSquareMetres && in.unit != KnownMetres) {
        out.status = Status::Skipped;
        return out;
    }
    // The width is checked only where a formula uses it, so in m² a zero width is no error.
    const int zero = in.unit == KnownSquareMetres ? firstZero({t, q}) : firstZero({t, w, q});
    if (zero >= 0)
        return Outcome::requiredZero(zero);

    const bool noPrice = p == 0;
    const double C = q * p;
    auto price = [&](double v) {
        if (noPrice)
            out.addDash();
        else
            out.add(v);
    };
    if (in.unit == KnownNetKg) {
        // kg × 10⁶ over (mm × µm × g/cm³) gives metres: 10 kg, w 500, t 20, ρ 0.92 gives 10 / 9200
        // × 10⁶ ≈ 1086.96 m.
        const double L = (q / ((w * t) * rho)) * 1000000;
        const double A = (L * w) / 1000;
        // Only the length shown is divided by f; the area and both prices use the undivided L.
        out.add(L / f);
        out.add(A);
        price((C / L) * f);
        price(C / A);
    } else if (in.unit == KnownSquareMetres) {
        // m² × µm × g/cm³ / 1000 gives kg: 100 m² at 20 µm and 0.92 gives 1.84 kg.
        const double m = ((q * t) * rho) / 1000;
        out.add(m);
        price(C / m);
    } else {
        // In metres, f multiplies both the weight and the area.
        const double m = ((((q * w) * f) * t) * rho) / 1000000;
        const double A = ((q * w) / 1000) * f;
        out.add(m);
        out.add(A);
        price(C / m);
        price(C / A);
    }
    return out;
}

} // namespace calc
