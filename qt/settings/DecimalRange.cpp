/*
 * Bounded decimal settings: the base hands min, max and default to BoundedNumberLeaf, and each
 * subclass adds only a constant for QML's editor, either a fixed step size or a list of suggested
 * values. Neither extra is used here to check or round the value.
 */
#include "qt/settings/DecimalRange.h"

namespace YarvoQt::Settings
{
    DecimalRangeBase::DecimalRangeBase(QObject *parent, std::unique_ptr<Meta> meta, double min, double max, double defaultValue)
        : BoundedNumberLeaf{ parent, std::move(meta), min, max, defaultValue }
    {}

    DecimalRange::DecimalRange(QObject *parent, std::unique_ptr<Meta> meta, double min, double max, double defaultValue, double stepSize)
        : DecimalRangeBase{ parent, std::move(meta), min, max, defaultValue }
        , m_stepSize{ stepSize }
    {}

    double DecimalRange::stepSize() const
    {
        return m_stepSize;
    }

    DecimalRangeWithSuggestedValues::DecimalRangeWithSuggestedValues(QObject *parent,
                                                             std::unique_ptr<Meta> meta,
                                                             double min,
                                                             double max,
                                                             double defaultValue,
                                                             QVector<double> suggestedValues)
        : DecimalRangeBase{ parent, std::move(meta), min, max, defaultValue }
        , m_suggestedValues{ std::move(suggestedValues) }
    {}

    QVector<double> DecimalRangeWithSuggestedValues::suggestedValues() const
    {
        return m_suggestedValues;
    }
} // namespace YarvoQt::Settings
