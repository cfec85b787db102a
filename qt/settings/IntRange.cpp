/*
 * Builds the bounded whole-number settings. The base hands bounds and default to the bounded leaf,
 * which drops writes outside [min, max]. The two derived kinds only add what QML uses to step: a
 * fixed step size or a list of suggested values.
 */
#include "qt/settings/IntRange.h"

namespace YarvoQt::Settings
{
    IntRangeBase::IntRangeBase(QObject *parent, std::unique_ptr<Meta> meta, int min, int max, int defaultValue)
        : BoundedNumberLeaf{ parent, std::move(meta), min, max, defaultValue }
    {}

    // The step size is stored as given; a write off the step grid, such as 7 with step 5, is still
    // accepted within the bounds.
    IntRange::IntRange(QObject *parent, std::unique_ptr<Meta> meta, int min, int max, int defaultValue, int stepSize)
        : IntRangeBase{ parent, std::move(meta), min, max, defaultValue }
        , m_stepSize{ stepSize }
    {}

    int IntRange::stepSize() const
    {
        return m_stepSize;
    }

    IntRangeWithSuggestedValues::IntRangeWithSuggestedValues(QObject *parent,
                                                             std::unique_ptr<Meta> meta,
                                                             int min,
                                                             int max,
                                                             int defaultValue,
                                                             QVector<int> suggestedValues)
        : IntRangeBase{ parent, std::move(meta), min, max, defaultValue }
        , m_suggestedValues{ std::move(suggestedValues) }
    {}

    QVector<int> IntRangeWithSuggestedValues::suggestedValues() const
    {
        return m_suggestedValues;
    }
} // namespace YarvoQt::Settings
