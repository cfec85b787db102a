#pragma once

#include "qt/settings/Node.h"

namespace YarvoQt::Settings
{
    /// A decimal without bounds; writing NaN stores it and always signals.
    class DecimalValue : public Leaf
    {
        Q_OBJECT
        Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged)
        Q_PROPERTY(double defaultValue READ defaultValue CONSTANT)
        Q_PROPERTY(int decimals READ decimals CONSTANT)

    public:
        DecimalValue(QObject *parent, std::unique_ptr<Meta> meta, double defaultValue);

        double value() const;
        void setValue(double value);
        double defaultValue() const;
        int decimals() const;

        Q_INVOKABLE void resetToDefault() override;

    private:
        double m_value;
        double m_default;
    };
} // namespace YarvoQt::Settings
