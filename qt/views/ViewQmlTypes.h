#pragma once

namespace YarvoQt
{
    /// Registers the QML types of the frame views in module "com.yarvo" 1.0: the two drawing
    /// items and the two singletons. Called by the camera-facing application object's
    /// registration of the module.
    void registerViewQmlTypes();
} // namespace YarvoQt
