#pragma once

#include "qt/application/ExecutionContextManager.h"
#include "qt/application/LatestRun.h"
#include "qt/application/QueuedCall.h"
#include "qt/application/SignalProxy.h"
#include "sdk/common/Exception.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace YarvoQt
{
    /// Holds one SDK object of type T for the API thread. Tasks receive the object by reference
    /// and run there one at a time, in posting order across all wrappers; their continuations run
    /// on the thread that built the wrapper (the GUI thread), in posting order. After `shutdown`
    /// nothing new is accepted and queued tasks are skipped; a running task finishes, continuations
    /// posted before still run, and the drained action runs exactly once. The SDK object is
    /// released on the API thread when the wrapper is destroyed.
    template<typename T>
    class ApiWrapper
    {
    public:
        ApiWrapper(ExecutionContextManager &manager, T &&object)
            : m_manager{ &manager }
            , m_object{ std::make_unique<T>(std::move(object)) }
        {
            manager.moveToApiThread(&m_signalProxy);
            QObject::connect(&m_signalProxy,
                             &SignalProxy::error,
                             &manager,
                             &ExecutionContextManager::onApiWrapperError,
                             Qt::AutoConnection);
        }

        ApiWrapper(const ApiWrapper &) = delete;
        ApiWrapper &operator=(const ApiWrapper &) = delete;

        /// The owner deletes the wrapper on the GUI thread once it is drained (or was never used).
        ~ApiWrapper()
        {
            // Released on the API thread; if that thread has stopped, when the manager discards
            // its queue.
            postCall(m_manager->apiThreadContext(), [object = std::move(m_object)] {});
        }

        /// Queues `task(T &)` to the API thread; dropped without running once shut down. Always
        /// queued, also when called from the API thread itself.
        template<typename Task>
        void runInApiThread(Task &&task)
        {
            if(!tryCountTask())
            {
                return;
            }
            postCall(m_manager->apiThreadContext(),
                     [this, task = std::forward<Task>(task)]() mutable { runTask(std::move(task)); });
        }

        /// Queues `continuation()` to the owner's thread; dropped when posted after `shutdown`. One
        /// posted before still runs while the wrapper drains: the owner deletes the model only in a
        /// later turn of the event loop, behind it. If the model is deleted first, it never runs.
        template<typename Continuation>
        void runInOwnerThread(Continuation &&continuation)
        {
            if(isStopping())
            {
                return;
            }
            postCall(&m_ownerContext, std::forward<Continuation>(continuation));
        }

        /// Like `runInOwnerThread`, but `continuation()` runs only if `run` is still the latest of
        /// `runs` by then: what a superseded run brings back never undoes a newer one. `runs`
        /// belongs to the owner and lives as long as it.
        template<typename Continuation>
        void runInOwnerThreadIfLatest(const LatestRun &runs, LatestRun::Number run, Continuation &&continuation)
        {
            runInOwnerThread([&runs, run, continuation = std::forward<Continuation>(continuation)]() mutable {
                if(runs.isLatest(run))
                {
                    continuation();
                }
            });
        }

        /// GUI thread. Stops accepting work and calls `onDrained` once no task is running or
        /// queued: at once on this thread if none is pending, else on the API thread when the last
        /// one has been counted down. Later calls are ignored.
        void shutdown(std::function<void()> onDrained)
        {
            if(isStopping())
            {
                return;
            }
            // Stored before the flag is published, so whoever sees the flag sees the action.
            m_onDrained = std::move(onDrained);
            const auto previous = m_state.fetch_or(stoppingBit, std::memory_order_acq_rel);
            if((previous & countMask) == 0)
            {
                drain();
            }
        }

        bool isStopping() const
        {
            return (m_state.load(std::memory_order_acquire) & stoppingBit) != 0;
        }

    protected:
        /// The SDK object itself, outside the API thread, for calls that the SDK allows from any
        /// thread while a task works with the object: the discovery thread lists the SDK
        /// application's cameras, the settings models query a camera's info on the GUI thread, and
        /// frames answer read-only queries of their immutable SDK frame. Tasks get it by
        /// reference; the lengthy calls and anything that changes the object go through a task.
        T &apiObject()
        {
            return *m_object;
        }

        const T &apiObject() const
        {
            return *m_object;
        }

    private:
        // The stopping flag and the pending-task count share one word, so exactly one side sees
        // the moment when both "stopping" and "nothing pending" hold, and only that side drains.
        static constexpr std::uint64_t stoppingBit = std::uint64_t{ 1 } << 63;
        static constexpr std::uint64_t countMask = stoppingBit - 1;

        /// Counts a new task unless stopping; the count never grows once the flag is set.
        bool tryCountTask()
        {
            auto state = m_state.load(std::memory_order_acquire);
            do
            {
                if(state & stoppingBit)
                {
                    return false;
                }
            } while(!m_state.compare_exchange_weak(state, state + 1, std::memory_order_acq_rel));
            return true;
        }

        /// API thread. After the count goes down the wrapper may be deleted by its owner at any
        /// moment, so nothing of it is touched after `onDrained`.
        void finishTask()
        {
            const auto previous = m_state.fetch_sub(1, std::memory_order_acq_rel);
            if(previous == (stoppingBit | 1))
            {
                drain();
            }
        }

        /// The action usually deletes this wrapper, so it runs from a local copy.
        void drain()
        {
            const auto onDrained = std::move(m_onDrained);
            onDrained();
        }

        template<typename Task>
        void runTask(Task &&queuedTask)
        {
            struct FinishGuard
            {
                ApiWrapper &wrapper;
                ~FinishGuard()
                {
                    wrapper.finishTask();
                }
            } finish{ *this };
            // Destroyed before the count goes down, on this thread.
            auto task = std::move(queuedTask);
            if(isStopping())
            {
                return;
            }
            try
            {
                task(*m_object);
            }
            catch(const std::exception &e)
            {
                emit m_signalProxy.error(QString::fromStdString(Yarvo::toString(e)));
            }
        }

        ExecutionContextManager *m_manager;
        std::unique_ptr<T> m_object;
        std::atomic<std::uint64_t> m_state{ 0 };
        std::function<void()> m_onDrained;
        SignalProxy m_signalProxy;
        CallContext m_ownerContext;
    };
} // namespace YarvoQt
