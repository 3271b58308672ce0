#include "calc/Number.h"

#include <cmath>
#include <cstdlib>
#include <string>

// First version: plain reading and fixed-point formatting. The rounding and
// grouping rules are refined with their tests.

double Val(const QString &text)
{
    std::string s = text.trimmed().toStdString();
    for (char &c : s)
        if (c == ',')
            c = '.';
    return std::strtod(s.c_str(), nullptr);
}

int decimalsOf(const QString &pattern)
{
    const int dot = pattern.indexOf(QLatin1Char('.'));
    return dot < 0 ? 0 : int(pattern.size() - dot - 1);
}

QString Format(double value, const QString &pattern)
{
    return QString::number(value, 'f', decimalsOf(pattern));
}
