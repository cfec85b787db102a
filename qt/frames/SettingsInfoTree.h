#pragma once

#include "qt/treemodel/Container.h"

#include <QObject>

#include <memory>

namespace Yarvo
{
    class Settings;
    class Settings2D;
} // namespace Yarvo

namespace YarvoQt
{
    /// The read-only "Frame Settings" tree of a 3D frame's capture settings; its root's parent is `frame`.
    std::unique_ptr<TreeModel::Container> makeSettingsInfoTree(QObject *frame, const Yarvo::Settings &settings);

    /// The same for the settings of a 2D frame: acquisitions and colour processing only.
    std::unique_ptr<TreeModel::Container> makeSettingsInfoTree(QObject *frame, const Yarvo::Settings2D &settings);
} // namespace YarvoQt
