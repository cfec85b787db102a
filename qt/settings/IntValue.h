#pragma once

#include "qt/settings/NumberLeaf.h"

namespace YarvoQt::Settings
{
    /// A whole number without bounds; QML shows it in the decimal field with no decimals.
    class IntValue : public NumberLeaf<int>
    {
        Q_OBJECT
        Q_PROPERTY(int value READ value WRITE setValue NOTIFY valueChanged)
        Q_PROPERTY(int defaultValue READ defaultValue CONSTANT)
        Q_PROPERTY(int decimals READ decimals CONSTANT)

    public:
        IntValue(QObject *parent, std::unique_ptr<Meta> meta, int defaultValue);
    };
} // namespace YarvoQt::Settings
