#pragma once

namespace YarvoQt
{
    /// Registers the QML singletons of the frame views in module "com.yarvo" 1.0. Called by the
    /// camera-facing application object's registration of the module.
    void registerViewQmlSingletons();
} // namespace YarvoQt
