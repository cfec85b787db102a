/*
 * Keeps one integer chosen from a fixed key-to-name map and offers it both as the key and as its
 * position in ascending key order, which a combo box edits. Every write goes through setValue,
 * which drops values that are not keys and signals only real changes. Each value signal also fires
 * currentIndexChanged.
 */
#include "qt/settings/EnumerationValue.h"

#include "qt/settings/ValueRules.h"

namespace YarvoQt::Settings
{
    EnumerationValue::EnumerationValue(QObject *parent,
                                       std::unique_ptr<Meta> meta,
                                       int defaultValue,
                                       QMap<int, QString> validValues)
        : Leaf{ parent, std::move(meta), SettingType::Enumeration }
        , m_value{ defaultValue }
        , m_default{ defaultValue }
        , m_validValues{ std::move(validValues) }
    {
        // currentIndex and valueAsString are derived from the value, so they must signal whenever
        // it changes.
        connect(this, &Leaf::valueChanged, this, &EnumerationValue::currentIndexChanged);
    }

    int EnumerationValue::value() const
    {
        return m_value;
    }

    void EnumerationValue::setValue(int value)
    {
        if(m_validValues.contains(value) && ValueRules::store(m_value, value))
        {
            emit valueChanged();
        }
    }

    int EnumerationValue::defaultValue() const
    {
        return m_default;
    }

    QStringList EnumerationValue::validValues() const
    {
        return m_validValues.values();
    }

    const QMap<int, QString> &EnumerationValue::valueMap() const
    {
        return m_validValues;
    }

    int EnumerationValue::currentIndex() const
    {
        // Example: with keys 1, 5 and 9 and value 5 the result is 1; a value outside the keys
        // gives -1.
        return m_validValues.keys().indexOf(m_value);
    }

    void EnumerationValue::setCurrentIndex(int index)
    {
        if(isPosition(index))
        {
            setValue(valueOfIndex(index));
        }
    }

    QString EnumerationValue::valueAsString() const
    {
        return m_validValues.value(m_value);
    }

    int EnumerationValue::valueOfIndex(int index) const
    {
        // With keys 1, 5 and 9, position 2 gives 9 and position 3 gives -1.
        return isPosition(index) ? m_validValues.keys().at(index) : -1;
    }

    void EnumerationValue::resetToDefault()
    {
        // A default that is not a key leaves the value as it is, with no signal.
        setValue(m_default);
    }

    bool EnumerationValue::isPosition(int index) const
    {
        return index >= 0 && index < m_validValues.size();
    }
} // namespace YarvoQt::Settings
