/*
 * Owns at most one Qt connection as a move-only value and ends it on destruction or overwrite. A
 * flag, not the connection object, records ownership. Moves hand the flag over, so only the
 * current holder disconnects.
 */
#pragma once

#include <QMetaObject>
#include <QObject>

#include <utility>

namespace YarvoQt
{
    /// Holds at most one signal connection and ends it when it is destroyed or replaced, so a
    /// connection never outlives the object that made it.
    class ScopedConnection
    {
    public:
        explicit ScopedConnection(QMetaObject::Connection connection)
            : m_connection{ std::move(connection) }
            , m_holdsConnection{ true }
        {}

        ScopedConnection(ScopedConnection &&other) noexcept
            : m_connection{ std::move(other.m_connection) }
            , m_holdsConnection{ std::exchange(other.m_holdsConnection, false) }
        {}

        ScopedConnection &operator=(ScopedConnection &&other) noexcept
        {
            if(this != &other)
            {
                // The old connection ends before another is taken over. Self-move is skipped,
                // since it would end the very connection being kept.
                disconnect();
                m_connection = std::move(other.m_connection);
                m_holdsConnection = std::exchange(other.m_holdsConnection, false);
            }
            return *this;
        }

        ScopedConnection(const ScopedConnection &) = delete;
        ScopedConnection &operator=(const ScopedConnection &) = delete;

        ~ScopedConnection()
        {
            disconnect();
        }

    private:
        void disconnect() noexcept
        {
            if(m_holdsConnection)
            {
                QObject::disconnect(m_connection);
                // Clearing the flag makes a second call, such as the destructor after a move-out,
                // a no-op.
                m_holdsConnection = false;
            }
        }

        QMetaObject::Connection m_connection;
        bool m_holdsConnection = false;
    };
} // namespace YarvoQt
