#pragma once

#include "qt/settings/Node.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace YarvoQt::Settings
{
    class Leaf;

    /// A group of named settings. Children are listed by priority, then by name; the container does
    /// not own them (their QObject parent does).
    class Container : public Node
    {
        Q_OBJECT
        Q_PROPERTY(QList<QObject *> childNodes READ childNodes CONSTANT)

    public:
        Container(QObject *parent, std::unique_ptr<Meta> meta, SettingType settingType = SettingType::Container);

        /// Registers a child under the name, replacing an earlier one of that name.
        void addLeaf(const QString &name, Leaf *leaf);
        void addContainer(const QString &name, Container *container);

        QList<Node *> sortedChildNodes() const;
        QList<QObject *> childNodes() const;

        /// For QML: these never throw; a missing name or a bad path is a fatal error with its text.
        Q_INVOKABLE QObject *childNodeByName(const QString &name) const;
        Q_INVOKABLE bool hasChildNodeByName(const QString &name) const;
        Q_INVOKABLE QObject *childNodeByPath(const QStringList &path) const;

        /// For C++: throw Yarvo::Exceptions::Internal for a missing name or a path through a leaf,
        /// and Yarvo::Exceptions::ArgumentEmpty for an empty path.
        Node *childNodeOrThrow(const QString &name) const;
        Node *childNodeByPathOrThrow(const QStringList &path) const;

        void resetToDefault() override;

    signals:
        /// Once for every value that changes anywhere below.
        void anySettingChanged();

    private:
        QMap<QString, Node *> m_childNodes;
    };
} // namespace YarvoQt::Settings
