// Comparing computed numbers within a tolerance, for the tests.
#pragma once

#include <QString>
#include <QTest>
#include <cmath>

namespace fuzzy {
inline bool near(double actual, double expected, double tolerance)
{
    return std::abs(actual - expected) < tolerance;
}
inline QString describe(const char *actual, double a, const char *expected, double e, double tolerance)
{
    return QStringLiteral("%1 is %2, %3 is %4: more than %5 apart")
        .arg(QLatin1String(actual))
        .arg(a, 0, 'g', 17)
        .arg(QLatin1String(expected))
        .arg(e, 0, 'g', 17)
        .arg(tolerance);
}
} // namespace fuzzy

// Passes when |actual - expected| < tolerance; otherwise fails the test with both values.
#define QCOMPARE_NEAR(actual, expected, tolerance)                                                           \
    do {                                                                                                     \
        const double a_ = (actual), e_ = (expected), t_ = (tolerance);                                       \
        QVERIFY2(fuzzy::near(a_, e_, t_), qPrintable(fuzzy::describe(#actual, a_, #expected, e_, t_)));      \
    } while (false)
