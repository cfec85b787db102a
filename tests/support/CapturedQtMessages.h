/*
 * Routes Qt's message output through a static hook that appends each message to this object's
 * lists under a mutex, then forwards it to the handler installed before. Only one instance is
 * active: construction points the shared pointer at this object, and destruction restores the
 * earlier handler and clears the pointer.
 */
#pragma once

#include <QMutex>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace YarvoTest
{
    /// Records Qt's log messages (from any thread) while it lives, and still prints them.
    class CapturedQtMessages
    {
    public:
        CapturedQtMessages()
        {
            // The pointer is set before the handler is installed, so a message arriving at once
            // finds the object.
            instance() = this;
            m_previous = qInstallMessageHandler(&CapturedQtMessages::handle);
        }

        ~CapturedQtMessages()
        {
            // Once the pointer is cleared, the handler finds null and does nothing.
            qInstallMessageHandler(m_previous);
            instance() = nullptr;
        }

        CapturedQtMessages(const CapturedQtMessages &) = delete;
        CapturedQtMessages &operator=(const CapturedQtMessages &) = delete;

        QStringList messages() const
        {
            QMutexLocker lock{ &m_mutex };
            return m_messages;
        }

        /// The warnings, criticals and fatals among them.
        QStringList warnings() const
        {
            QMutexLocker lock{ &m_mutex };
            return m_warnings;
        }

        bool contains(const QString &text) const
        {
            return !messages().filter(text).isEmpty();
        }

    private:
        static CapturedQtMessages *&instance()
        {
            static CapturedQtMessages *current = nullptr;
            return current;
        }

        static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
        {
            if(CapturedQtMessages *self = instance())
            {
                {
                    // The inner scope releases the lock before forwarding, so the previous handler
                    // runs without m_mutex held.
                    QMutexLocker lock{ &self->m_mutex };
                    self->m_messages.append(message);
                    if(type != QtDebugMsg && type != QtInfoMsg)
                    {
                        self->m_warnings.append(message);
                    }
                }
                self->m_previous(type, context, message);
            }
        }

        QtMessageHandler m_previous = nullptr;
        mutable QMutex m_mutex;
        QStringList m_messages;
        QStringList m_warnings;
    };
} // namespace YarvoTest
