#include "qt/views/CursorState.h"

namespace YarvoQt
{
    QObject *CursorState::owner() const
    {
        return m_owner.data();
    }

    void CursorState::setOwner(QObject *owner)
    {
        if(owner == m_owner.data() && (owner != nullptr) == m_ownerAnnounced)
        {
            return;
        }
        m_owner = owner;
        m_ownerAnnounced = owner != nullptr;
        m_ownerDestroyedConnection.reset();
        if(owner != nullptr)
        {
            // Announced on the next turn of the event loop, not from inside the destruction: then
            // the owner's own object tree, which QML tears down around it, is gone as a whole, and
            // no binding is evaluated on its half-destroyed items.
            m_ownerDestroyedConnection.emplace(
                connect(owner, &QObject::destroyed, this, &CursorState::announceOwnerGone, Qt::QueuedConnection));
        }
        emit ownerChanged(owner);
    }

    void CursorState::announceOwnerGone()
    {
        if(m_owner.isNull())
        {
            setOwner(nullptr);
        }
    }
} // namespace YarvoQt
