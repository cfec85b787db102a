/*
 * Keeps a container's children in a name-keyed map and serves them sorted by priority, or looks
 * them up by name or by a path of names. Value changes flow upward: each leaf's valueChanged and
 * each sub-container's anySettingChanged are chained into this container's anySettingChanged. The
 * QML lookups wrap the throwing C++ lookups in callFromQml with a null fallback.
 */
#include "qt/settings/Container.h"

#include "qt/frames/QmlBoundary.h"

#include "sdk/common/Exception.h"

#include <algorithm>

namespace YarvoQt::Settings
{
    Container::Container(QObject *parent, std::unique_ptr<Meta> meta, SettingType settingType)
        : Node{ parent, std::move(meta), settingType }
    {}

    void Container::addLeaf(const QString &name, Leaf *leaf)
    {
        connect(leaf, &Leaf::valueChanged, this, &Container::anySettingChanged);
        m_childNodes.insert(name, leaf);
    }

    void Container::addContainer(const QString &name, Container *container)
    {
        connect(container, &Container::anySettingChanged, this, &Container::anySettingChanged);
        m_childNodes.insert(name, container);
    }

    QList<Node *> Container::sortedChildNodes() const
    {
        // QMap yields values in name order, and stable_sort keeps that order among equal
        // priorities; e.g. "b" and "a" at priority 1 come out as a, b, ahead of any child at
        // priority 2.
        QList<Node *> children = m_childNodes.values();
        std::stable_sort(children.begin(), children.end(), [](const Node *a, const Node *b) {
            return a->meta()->priority() < b->meta()->priority();
        });
        return children;
    }

    QList<QObject *> Container::childNodes() const
    {
        QList<QObject *> children;
        for(Node *child : sortedChildNodes())
        {
            children.append(child);
        }
        return children;
    }

    QObject *Container::childNodeByName(const QString &name) const
    {
        return callFromQml([&]() -> QObject * { return childNodeOrThrow(name); }, static_cast<QObject *>(nullptr));
    }

    bool Container::hasChildNodeByName(const QString &name) const
    {
        return m_childNodes.contains(name);
    }

    QObject *Container::childNodeByPath(const QStringList &path) const
    {
        return callFromQml([&]() -> QObject * { return childNodeByPathOrThrow(path); }, static_cast<QObject *>(nullptr));
    }

    Node *Container::childNodeOrThrow(const QString &name) const
    {
        const auto child = m_childNodes.find(name);
        if(child == m_childNodes.end())
        {
            throw Yarvo::Exceptions::Internal{ "childNodeByName: m_childNodes does not contain " + name.toStdString() };
        }
        return child.value();
    }

    Node *Container::childNodeByPathOrThrow(const QStringList &path) const
    {
        if(path.isEmpty())
        {
            throw Yarvo::Exceptions::ArgumentEmpty{ "path" };
        }
        const Container *container = this;
        // Walks one name per step; e.g. {"a","b"} finds a here, requires it to be a Container,
        // then returns its child b on the next pass.
        for(int i = 0;; ++i)
        {
            Node *child = container->childNodeOrThrow(path[i]);
            if(i + 1 == path.size())
            {
                return child;
            }
            container = qobject_cast<const Container *>(child);
            if(container == nullptr)
            {
                throw Yarvo::Exceptions::Internal{ "childNodeByPath: child node " + path[i].toStdString()
                                                   + " is not a container" };
            }
        }
    }

    void Container::resetToDefault()
    {
        // Children are reset in priority order, so any change signals they emit arrive in that
        // order.
        for(Node *child : sortedChildNodes())
        {
            child->resetToDefault();
        }
    }
} // namespace YarvoQt::Settings
