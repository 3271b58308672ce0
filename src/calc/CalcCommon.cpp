/*
 * Shared helpers for the calculations: the green or red verdict on a deviation, list rows turned
 * into densities and form factors, the first zero among required inputs, and the calculation a
 * page runs.
 */
#include "calc/CalcCommon.h"

#include <cmath>
#include <iterator>

namespace calc {

Verdict verdict(double deviation, double threshold)
{
    // A NaN deviation fails the comparison, so it is red.
    return std::fabs(deviation) < threshold ? Verdict::Green : Verdict::Red;
}

double filmTypeDensity(int listIndex)
{
    static const double densities[] = {0.92, 0.911, 0.915, 0.923, 1.3, 1.15, 1.4};
    if (listIndex < 0 || listIndex >= int(std::size(densities)))
        return 0;
    return densities[listIndex];
}

double filmFormFactor(int listIndex)
{
    return listIndex == 1 ? 2 : 1;
}

int firstZero(std::initializer_list<double> required)
{
    int i = 0;
    for (double v : required) {
        if (v == 0)
            return i;
        ++i;
    }
    return -1;
}

Calculation calculationFor(int page, int filmKindIndex)
{
    static const Calculation byPage[] = {Calculation::Cal0, Calculation::Cal1, Calculation::Cal2,
                                         Calculation::Cal3, Calculation::Cal4, Calculation::Cal5};
    if (page >= 0 && page < int(std::size(byPage)))
        return byPage[page];
    if (needsFilmKind(page))
        return (filmKindIndex == 0 || filmKindIndex == 1) ? Calculation::Cal6a : Calculation::Cal6b;
    return Calculation::None;
}

} // namespace calc
