#pragma once

#include <QObject>
#include <QPointer>

namespace YarvoQt
{
    /// QML singleton "CursorState": which control owns the point picker. While an owner is set, a
    /// click on the 3D frame's image picks a point for it. The owner is held weakly: once it is
    /// destroyed, `owner` reads null (without a signal).
    class CursorState : public QObject
    {
        Q_OBJECT
        Q_PROPERTY(QObject *owner READ owner WRITE setOwner NOTIFY ownerChanged)

    public:
        using QObject::QObject;

        QObject *owner() const;
        /// Emits ownerChanged only when `owner` differs from the current (live) owner.
        void setOwner(QObject *owner);

    signals:
        void ownerChanged(QObject *owner);

    private:
        QPointer<QObject> m_owner;
    };
} // namespace YarvoQt
