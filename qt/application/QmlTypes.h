#pragma once

namespace YarvoQt
{
    /// The one place where the QML types of module "com.yarvo" 1.0 and the meta types of the
    /// QObject layer are registered, in the module's order.
    void registerQmlTypes();
} // namespace YarvoQt
