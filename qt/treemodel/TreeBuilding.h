#pragma once

#include "qt/treemodel/Container.h"
#include "qt/treemodel/Leaf.h"

#include <memory>

namespace YarvoQt::TreeModel
{
    /// The root of an information tree: its parent is the frame, which also holds it in the
    /// returned pointer so that it can drop the tree before the frame itself ends.
    std::unique_ptr<Container> makeTreeContainer(QObject *parent, const char *label);

    /// A leaf of priority 0, owned by its parent.
    Leaf *makeTreeLeaf(QObject *parent, const char *label, QString value, bool displayOnOneLine);

    /// A group owned by its parent.
    Container *addSettingsInfoContainer(QObject *parent, QString label, int priority);

    /// A leaf owned by its parent.
    Leaf *addSettingsInfoLeaf(QObject *parent, QString label, QString value, bool displayOnOneLine, int priority);
} // namespace YarvoQt::TreeModel
