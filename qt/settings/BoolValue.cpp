/*
 * A true/false setting that keeps its starting value as its default. setValue emits valueChanged
 * only when ValueRules::store reports a change, and resetToDefault goes through setValue, so a
 * reset signals too.
 */
#include "qt/settings/BoolValue.h"

#include "qt/settings/ValueRules.h"

namespace YarvoQt::Settings
{
    BoolValue::BoolValue(QObject *parent, std::unique_ptr<Meta> meta, bool defaultValue)
        : Leaf{ parent, std::move(meta), SettingType::Bool }
        , m_value{ defaultValue }
        , m_default{ defaultValue }
    {}

    bool BoolValue::value() const
    {
        return m_value;
    }

    void BoolValue::setValue(bool value)
    {
        if(ValueRules::store(m_value, value))
        {
            emit valueChanged();
        }
    }

    bool BoolValue::defaultValue() const
    {
        return m_default;
    }

    void BoolValue::resetToDefault()
    {
        setValue(m_default);
    }
} // namespace YarvoQt::Settings
