/*
 * Creates a DecimalValue parented to its owner that takes on the owner's mutability, and forwards
 * each of its valueChanged signals as the owner's own valueChanged.
 */
#include "qt/settings/ComponentValue.h"

namespace YarvoQt::Settings
{
    DecimalValue *createComponentValue(Leaf *owner, const QString &label, double defaultValue)
    {
        auto *component = new DecimalValue{
            owner,
            std::make_unique<Meta>(label, QString{}, 1, owner->meta()->mutabilityWhileCapturing()),
            defaultValue
        };
        QObject::connect(component, &Leaf::valueChanged, owner, &Leaf::valueChanged);
        return component;
    }
} // namespace YarvoQt::Settings
