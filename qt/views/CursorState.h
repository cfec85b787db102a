#pragma once

#include "qt/views/ScopedConnection.h"

#include <QObject>
#include <QPointer>

#include <optional>

namespace YarvoQt
{
    /// QML singleton "CursorState": which control owns the point picker. While an owner is set, a
    /// click on the 3D frame's image picks a point for it. The owner is held weakly: once it is
    /// destroyed, `owner` reads null at once, and picking ends as if the owner had been cleared.
    class CursorState : public QObject
    {
        Q_OBJECT
        Q_PROPERTY(QObject *owner READ owner WRITE setOwner NOTIFY ownerChanged)

    public:
        using QObject::QObject;

        QObject *owner() const;
        /// Emits ownerChanged only when `owner` differs from the current (live) owner, or clears
        /// an owner whose end has not been announced yet.
        void setOwner(QObject *owner);

    signals:
        void ownerChanged(QObject *owner);

    private:
        void announceOwnerGone();

        QPointer<QObject> m_owner;
        // Whether the last ownerChanged named an owner; it stays true after that owner's end until
        // the end is announced.
        bool m_ownerAnnounced = false;
        std::optional<ScopedConnection> m_ownerDestroyedConnection;
    };
} // namespace YarvoQt
