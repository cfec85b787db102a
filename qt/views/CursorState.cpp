#include "qt/views/CursorState.h"

namespace YarvoQt
{
    QObject *CursorState::owner() const
    {
        return m_owner.data();
    }

    void CursorState::setOwner(QObject *owner)
    {
        if(owner == m_owner.data())
        {
            return;
        }
        m_owner = owner;
        emit ownerChanged(owner);
    }
} // namespace YarvoQt
