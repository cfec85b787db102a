#pragma once

#include "qt/treemodel/Node.h"

namespace YarvoQt::TreeModel
{
    /// A label with its fully formatted value text.
    class Leaf : public Node
    {
        Q_OBJECT
        Q_PROPERTY(QString value READ value CONSTANT)
        Q_PROPERTY(bool displayOnOneLine READ displayOnOneLine CONSTANT)

    public:
        /// displayOnOneLine false puts the value on a line of its own under the label.
        Leaf(QObject *parent, QString label, QString value, bool displayOnOneLine, int priority);

        const QString &value() const
        {
            return m_value;
        }

        bool displayOnOneLine() const
        {
            return m_displayOnOneLine;
        }

    private:
        QString m_value;
        bool m_displayOnOneLine;
    };
} // namespace YarvoQt::TreeModel
