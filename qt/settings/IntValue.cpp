/*
 * An unbounded whole number of type Decimal, so QML uses the decimal field; decimals() reports 0.
 */
#include "qt/settings/IntValue.h"

namespace YarvoQt::Settings
{
    IntValue::IntValue(QObject *parent, std::unique_ptr<Meta> meta, int defaultValue)
        : NumberLeaf{ parent, std::move(meta), SettingType::Decimal, defaultValue }
    {}
} // namespace YarvoQt::Settings
