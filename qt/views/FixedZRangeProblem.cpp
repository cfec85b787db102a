/*
 * Checks a fixed range in three steps and returns the message for the first one that fails: both
 * bounds within the limit, min below max, then a width of at least one hundredth. For example,
 * 100.00 to 100.005 passes the first two checks but fails the width check, since 0.005 is less
 * than 0.01 minus the allowance.
 */
#include "qt/views/FixedZRangeProblem.h"

#include <cmath>

namespace YarvoQt
{
    namespace
    {
        bool withinLimit(double value)
        {
            // False for NaN and the infinities too.
            return std::abs(value) <= fixedZRangeLimitMm;
        }

        QString invalid(const QString &reason)
        {
            return QStringLiteral("The specified Z-Range is invalid! ") + reason;
        }
    } // namespace

    QString fixedZRangeProblem(double min, double max)
    {
        if(!withinLimit(min) || !withinLimit(max))
        {
            // With zero decimals the message reads "between -100000 and 100000 mm".
            return invalid(QStringLiteral("Minimum and Maximum must lie between %1 and %2 mm.")
                               .arg(-fixedZRangeLimitMm, 0, 'f', 0)
                               .arg(fixedZRangeLimitMm, 0, 'f', 0));
        }
        // Equal bounds fail here, before the width check.
        if(!(min < max))
        {
            return invalid(QStringLiteral("Maximum must be greater than Minimum."));
        }
        // Bounds a hundredth apart differ by a hair less than 0.01 in doubles (900.01 - 900.00).
        constexpr double roundingAllowance = 1e-9;
        if(max - min < fixedZRangeMinimumWidthMm - roundingAllowance)
        {
            return invalid(QStringLiteral("Maximum must be at least %1 mm greater than Minimum.")
                               .arg(fixedZRangeMinimumWidthMm, 0, 'f', 2));
        }
        return {};
    }
} // namespace YarvoQt
