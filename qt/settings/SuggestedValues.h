#pragma once

#include <QVector>

#include <vector>

namespace YarvoQt::Settings
{
    /// Values up to `end` (exclusive) in steps of `step`; an infinite end stands for the range's max.
    struct Segment
    {
        double end;
        double step;
    };

    /// Longest list a generator returns before the range's max, so that a range far wider than any
    /// camera reports still gives a slider of sensible length.
    constexpr int maxSuggestedValues = 1000;

    /// From min, each segment's values by repeated addition, then max. Bounds that are not finite
    /// give no suggestions; a step that is not positive throws std::invalid_argument.
    QVector<double> segmentedSuggestedValues(const std::vector<Segment> &segments, double min, double max);

    /// The f-numbers 2^(5 - i/8), i = 0..36, rounded to two decimals, that lie in [min, max]; largest first.
    QVector<double> apertureSuggestedValues(double min, double max);

    /// min, the multiples of 1/120 s and of 5 ms (10 ms when min exceeds 5000) up to max, and max,
    /// in whole microseconds, ascending without repeats.
    QVector<int> exposureTimeSuggestedValues(int min, int max);
} // namespace YarvoQt::Settings
