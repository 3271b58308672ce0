#include "calc/CalcCommon.h"

#include <cmath>

namespace calc {

Verdict verdict(double deviation, double threshold)
{
    return std::fabs(deviation) < threshold ? Verdict::Green : Verdict::Red;
}

double filmTypeDensity(int listIndex)
{
    static const double densities[] = {0.92, 0.911, 0.915, 0.923, 1.3, 1.15, 1.4};
    if (listIndex < 0 || listIndex > 6)
        return 0;
    return densities[listIndex];
}

double filmFormFactor(int listIndex)
{
    return listIndex == 1 ? 2 : 1;
}

} // namespace calc
