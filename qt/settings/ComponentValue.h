#pragma once

#include "qt/settings/DecimalValue.h"

#include <QString>

namespace YarvoQt::Settings
{
    /// A decimal child of a compound value (a point's coordinate, a pair's value): no description,
    /// normal priority, the owner's mutability; its changes are the owner's changes.
    DecimalValue *createComponentValue(Leaf *owner, const QString &label, double defaultValue);
} // namespace YarvoQt::Settings
