#pragma once

// Comparing computed figures with worked ones quoted to a few decimals, and
// telling the whole figure when they differ.
#include <QtTest>

#include <cmath>
#include <limits>

inline const double kInf = std::numeric_limits<double>::infinity();

// Within the tolerance; an infinite figure only equal to itself, a
// not-a-number one only to not-a-number.
inline bool near(double actual, double expected, double tolerance)
{
    if (std::isnan(expected))
        return std::isnan(actual);
    if (std::isinf(expected))
        return actual == expected;
    return std::fabs(actual - expected) <= tolerance;
}

#define COMPARE_NEAR(actual, expected, tolerance)                                                  \
    do {                                                                                           \
        const double a_ = (actual), e_ = (expected);                                               \
        if (!near(a_, e_, (tolerance)))                                                            \
            QFAIL(qPrintable(QStringLiteral("%1: %2, expected %3")                                 \
                                 .arg(QLatin1String(#actual))                                      \
                                 .arg(a_, 0, 'g', 17)                                              \
                                 .arg(e_, 0, 'g', 17)));                                           \
    } while (0)

// Figures given to four decimals.
inline bool sameNumber(double actual, double expected)
{
    if (std::isnan(expected))
        return std::isnan(actual);
    if (std::isinf(expected))
        return actual == expected;
    return std::isfinite(actual) && std::fabs(actual - expected) <= 6e-5;
}

#define COMPARE_NUMBER(actual, expected)                                                           \
    QVERIFY2(sameNumber((actual), (expected)),                                                     \
             qPrintable(QStringLiteral(#actual " = %1, expected %2")                               \
                            .arg((actual), 0, 'g', 17)                                             \
                            .arg((expected), 0, 'g', 17)))
