/*
 * Builds the nodes of an information tree; each new node gets the passed parent as its QObject
 * parent. The tree roots and their leaves always get priority 0, while the settings-info variants
 * take a caller-given priority. Labels given as C strings are read as Latin-1.
 */
#include "qt/treemodel/TreeBuilding.h"

namespace YarvoQt::TreeModel
{
    std::unique_ptr<Container> makeTreeContainer(QObject *parent, const char *label)
    {
        // Priority 0, since a root has no siblings to be ordered against.
        return std::make_unique<Container>(parent, QString::fromLatin1(label), 0);
    }

    Leaf *makeTreeLeaf(QObject *parent, const char *label, QString value, bool displayOnOneLine)
    {
        return new Leaf{ parent, QString::fromLatin1(label), std::move(value), displayOnOneLine, 0 };
    }

    Container *addSettingsInfoContainer(QObject *parent, QString label, int priority)
    {
        return new Container{ parent, std::move(label), priority };
    }

    Leaf *addSettingsInfoLeaf(QObject *parent, QString label, QString value, bool displayOnOneLine, int priority)
    {
        return new Leaf{ parent, std::move(label), std::move(value), displayOnOneLine, priority };
    }
} // namespace YarvoQt::TreeModel
