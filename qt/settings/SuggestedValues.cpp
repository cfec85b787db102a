/*
 * Builds the lists of suggested slider values for numeric settings: stepped segments, f-numbers,
 * and exposure times. Each generator stays within its min and max. The stepped and exposure-time
 * generators stop adding values after maxSuggestedValues and always add max at the end.
 */
#include "qt/settings/SuggestedValues.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace YarvoQt::Settings
{
    QVector<double> segmentedSuggestedValues(const std::vector<Segment> &segments, double min, double max)
    {
        for(const Segment &segment : segments)
        {
            // Written as a negation so that a NaN step also throws. All steps are checked before
            // the bounds, so a bad step throws even for non-finite bounds.
            if(!(segment.step > 0.0))
            {
                throw std::invalid_argument{ "segmentedSuggestedValues: a segment's step must be positive" };
            }
        }
        if(!std::isfinite(min) || !std::isfinite(max))
        {
            return {};
        }
        QVector<double> values;
        double value = min;
        for(const Segment &segment : segments)
        {
            // Each segment carries on from where the previous one stopped. For example, segments
            // {10, 2} and {inf, 5} with min 1 and max 20 give 1, 3, 5, 7, 9, 11, 16, then 20.
            while(std::min(max, segment.end) > value && values.size() < maxSuggestedValues)
            {
                values.append(value);
                value += segment.step;
            }
        }
        // Only values below max were added, so max is never repeated. If max is below min, the
        // list is just max.
        values.append(max);
        return values;
    }

    QVector<double> apertureSuggestedValues(double min, double max)
    {
        QVector<double> values;
        for(int i = 0; i <= 36; ++i)
        {
            // i = 0 gives 32, i = 8 gives 16, and i = 36 gives about 1.41, so the list descends.
            const double fNumber = std::pow(2.0, (10.0 - 0.25 * i) * 0.5);
            if(min <= fNumber && fNumber <= max)
            {
                values.append(std::round(fNumber * 100.0) / 100.0);
            }
        }
        return values;
    }

    namespace
    {
        /// Appends the multiples of step up to max that the list does not hold yet.
        void appendMultiples(QVector<int> &values, double step, int max)
        {
            // floor(x + 0.5) rounds to the nearest microsecond. For example, 2 × 8333.33 gives
            // 16667.
            for(int k = 1; k * step <= max && values.size() < maxSuggestedValues; ++k)
            {
                const int multiple = static_cast<int>(std::floor(k * step + 0.5));
                if(!values.contains(multiple))
                {
                    values.append(multiple);
                }
            }
        }
    } // namespace

    QVector<int> exposureTimeSuggestedValues(int min, int max)
    {
        // One hundred-twentieth of a second in microseconds.
        constexpr double oneHundredTwentiethSecond = 8333.333333333334;
        QVector<int> values{ min };
        appendMultiples(values, oneHundredTwentiethSecond, max);
        // With min 100 and max 30000, the result is 100, 5000, 8333, 10000, 15000, 16667, 20000,
        // 25000, 30000. The second 25000 is skipped because it is already in the list.
        appendMultiples(values, min <= 5000 ? 5000.0 : 10000.0, max);
        if(!values.contains(max))
        {
            values.append(max);
        }
        std::sort(values.begin(), values.end());
        return values;
    }
} // namespace YarvoQt::Settings
