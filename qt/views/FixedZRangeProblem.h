#pragma once

#include <QString>

namespace YarvoQt
{
    /// The largest depth, in millimetres either side of zero, that a fixed range may reach. The
    /// range is stored as floats and shown with hundredths of a millimetre; a float keeps
    /// hundredths apart up to 131072, and no camera measures depths near that far.
    inline constexpr double fixedZRangeLimitMm = 100000.0;

    /// The narrowest fixed range: one hundredth of a millimetre, the step of the two decimals that
    /// the bounds are typed and shown with, so a range is never shown as two equal bounds.
    inline constexpr double fixedZRangeMinimumWidthMm = 0.01;

    /// Why the depth colour map cannot span the fixed range from min to max (millimetres), as the
    /// user is told; empty when it can. Every way of setting the fixed range is judged here.
    QString fixedZRangeProblem(double min, double max);
} // namespace YarvoQt
