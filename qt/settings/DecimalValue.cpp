/*
 * A decimal setting: a NumberLeaf of type Decimal built from its default value.
 */
#include "qt/settings/DecimalValue.h"

namespace YarvoQt::Settings
{
    DecimalValue::DecimalValue(QObject *parent, std::unique_ptr<Meta> meta, double defaultValue)
        : NumberLeaf{ parent, std::move(meta), SettingType::Decimal, defaultValue }
    {}
} // namespace YarvoQt::Settings
