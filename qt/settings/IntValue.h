#pragma once

#include "qt/settings/Node.h"

namespace YarvoQt::Settings
{
    /// A whole number without bounds; QML shows it in the decimal field with no decimals.
    class IntValue : public Leaf
    {
        Q_OBJECT
        Q_PROPERTY(int value READ value WRITE setValue NOTIFY valueChanged)
        Q_PROPERTY(int defaultValue READ defaultValue CONSTANT)
        Q_PROPERTY(int decimals READ decimals CONSTANT)

    public:
        IntValue(QObject *parent, std::unique_ptr<Meta> meta, int defaultValue);

        int value() const;
        void setValue(int value);
        int defaultValue() const;
        int decimals() const;

        Q_INVOKABLE void resetToDefault() override;

    private:
        int m_value;
        int m_default;
    };
} // namespace YarvoQt::Settings
