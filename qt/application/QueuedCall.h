#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <utility>

#if defined(__SANITIZE_THREAD__)
extern "C" void __tsan_acquire(void *address);
extern "C" void __tsan_release(void *address);
#endif

namespace YarvoQt
{
    namespace Detail
    {
        /// Tell the thread sanitizer about an ordering made by locks inside Qt, which is not
        /// instrumented: what one thread did before `releaseAt(x)` happens before what another
        /// does after a later `acquireAt(x)`. No code outside sanitizer builds.
        inline void releaseAt(void *address)
        {
#if defined(__SANITIZE_THREAD__)
            __tsan_release(address);
#else
            Q_UNUSED(address);
#endif
        }

        inline void acquireAt(void *address)
        {
#if defined(__SANITIZE_THREAD__)
            __tsan_acquire(address);
#else
            Q_UNUSED(address);
#endif
        }
    } // namespace Detail

    /// A call that runs on its receiver's thread: posted as an event, run by a receiver whose
    /// `event()` hands it to `QueuedCallEvent::deliver`. Used instead of queued functor calls so
    /// that the thread sanitizer sees the hand-over: Qt's event queue is locked inside Qt, which is
    /// not instrumented, and everything a call carries would otherwise look like a data race.
    class QueuedCallEvent : public QEvent
    {
    public:
        QueuedCallEvent()
            : QEvent{ type() }
        {}

        /// Also when the call never runs, because its receiver was destroyed first.
        ~QueuedCallEvent() override
        {
            received(this);
        }

        static QEvent::Type type()
        {
            static const auto registered = static_cast<QEvent::Type>(QEvent::registerEventType());
            return registered;
        }

        /// Runs the call if `event` is one; true if it was.
        static bool deliver(QEvent *event)
        {
            received(event);
            if(event->type() != type())
            {
                return false;
            }
            static_cast<QueuedCallEvent *>(event)->run();
            return true;
        }

        void published()
        {
            Detail::releaseAt(this);
        }

    private:
        static void received(QEvent *event)
        {
            Detail::acquireAt(event);
        }

        virtual void run() = 0;
    };

    template<typename Call>
    class QueuedCallEventOf : public QueuedCallEvent
    {
    public:
        explicit QueuedCallEventOf(Call call)
            : m_call{ std::move(call) }
        {}

    private:
        void run() override
        {
            m_call();
        }

        Call m_call;
    };

    /// Queues `call()` to the receiver's thread, also when that is the calling thread. A call that
    /// has not run when the receiver is destroyed is destroyed unrun, on the destroying thread.
    template<typename Call>
    void postCall(QObject *receiver, Call &&call)
    {
        auto *event = new QueuedCallEventOf<std::decay_t<Call>>{ std::forward<Call>(call) };
        event->published();
        QCoreApplication::postEvent(receiver, event);
    }

    /// A plain object that runs the calls queued to it on its thread.
    class CallContext : public QObject
    {
    protected:
        bool event(QEvent *event) override
        {
            return QueuedCallEvent::deliver(event) || QObject::event(event);
        }
    };
} // namespace YarvoQt
