#pragma once

#include "qt/settings/NumberLeaf.h"

namespace YarvoQt::Settings
{
    /// A decimal without bounds; writing NaN stores it and always signals.
    class DecimalValue : public NumberLeaf<double>
    {
        Q_OBJECT
        Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged)
        Q_PROPERTY(double defaultValue READ defaultValue CONSTANT)
        Q_PROPERTY(int decimals READ decimals CONSTANT)

    public:
        DecimalValue(QObject *parent, std::unique_ptr<Meta> meta, double defaultValue);
    };
} // namespace YarvoQt::Settings
