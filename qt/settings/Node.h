#pragma once

#include "qt/settings/Meta.h"

#include <QObject>

#include <memory>

namespace YarvoQt::Settings
{
    /// A setting or a group of settings in the tree that the QML panels show.
    class Node : public QObject
    {
        Q_OBJECT
        Q_PROPERTY(YarvoQt::Settings::Meta *meta READ meta CONSTANT)
        Q_PROPERTY(SettingType settingType READ settingType CONSTANT)

    public:
        /// QML picks the widget of a node by this.
        enum SettingType
        {
            Container = 0,
            EnablableContainer = 1,
            Bool = 2,
            Range = 3,
            Decimal = 4,
            Enumeration = 5,
            PointXYZ = 6,
            DecimalPair = 7
        };
        Q_ENUM(SettingType)

        Node(QObject *parent, std::unique_ptr<Meta> meta, SettingType settingType);
        ~Node() override;

        Meta *meta() const;
        SettingType settingType() const;

        /// Puts every value back to its default, signalling only actual changes.
        Q_INVOKABLE virtual void resetToDefault() = 0;

    private:
        std::unique_ptr<Meta> m_meta;
        SettingType m_settingType;
    };

    /// A node that holds one value.
    class Leaf : public Node
    {
        Q_OBJECT

    public:
        using Node::Node;

    signals:
        void valueChanged();
    };
} // namespace YarvoQt::Settings
