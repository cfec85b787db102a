#include "qt/settings/IntRange.h"

#include "qt/settings/ValueRules.h"

namespace YarvoQt::Settings
{
    IntRangeBase::IntRangeBase(QObject *parent, std::unique_ptr<Meta> meta, int min, int max, int defaultValue)
        : Leaf{ parent, std::move(meta), SettingType::Range }
        , m_min{ min }
        , m_max{ max }
        , m_value{ defaultValue }
        , m_default{ defaultValue }
    {}

    int IntRangeBase::value() const
    {
        return m_value;
    }

    void IntRangeBase::setValue(int value)
    {
        if(ValueRules::withinBounds(value, m_min, m_max) && ValueRules::store(m_value, value))
        {
            emit valueChanged();
        }
    }

    int IntRangeBase::defaultValue() const
    {
        return m_default;
    }

    int IntRangeBase::min() const
    {
        return m_min;
    }

    int IntRangeBase::max() const
    {
        return m_max;
    }

    int IntRangeBase::decimals() const
    {
        return 0;
    }

    void IntRangeBase::resetToDefault()
    {
        setValue(m_default);
    }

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
