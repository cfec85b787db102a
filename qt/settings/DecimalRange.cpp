#include "qt/settings/DecimalRange.h"

#include "qt/settings/ValueRules.h"

namespace YarvoQt::Settings
{
    DecimalRangeBase::DecimalRangeBase(QObject *parent, std::unique_ptr<Meta> meta, double min, double max, double defaultValue)
        : Leaf{ parent, std::move(meta), SettingType::Range }
        , m_min{ min }
        , m_max{ max }
        , m_value{ defaultValue }
        , m_default{ defaultValue }
    {}

    double DecimalRangeBase::value() const
    {
        return m_value;
    }

    void DecimalRangeBase::setValue(double value)
    {
        if(ValueRules::withinBounds(value, m_min, m_max) && ValueRules::store(m_value, value))
        {
            emit valueChanged();
        }
    }

    double DecimalRangeBase::defaultValue() const
    {
        return m_default;
    }

    double DecimalRangeBase::min() const
    {
        return m_min;
    }

    double DecimalRangeBase::max() const
    {
        return m_max;
    }

    int DecimalRangeBase::decimals() const
    {
        return 2;
    }

    void DecimalRangeBase::resetToDefault()
    {
        setValue(m_default);
    }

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
