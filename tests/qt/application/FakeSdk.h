#pragma once

// A stand-in for an SDK object and for a model that wraps one: both write what happens to them,
// and on which thread, into a shared journal.

#include "qt/application/ApiWrapper.h"
#include "qt/application/ExecutionContextManager.h"
#include "qt/application/QueuedCall.h"

#include <QObject>
#include <QString>
#include <QTest>
#include <QThread>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace YarvoTest
{
    inline std::string currentThreadName()
    {
        return QThread::currentThread()->objectName().toStdString();
    }

    /// Entries "what@thread", in the order in which they happened.
    class Journal
    {
    public:
        void record(const std::string &what)
        {
            std::lock_guard lock{ m_mutex };
            m_entries.push_back(what + "@" + currentThreadName());
        }

        std::vector<std::string> entries() const
        {
            std::lock_guard lock{ m_mutex };
            return m_entries;
        }

        size_t size() const
        {
            std::lock_guard lock{ m_mutex };
            return m_entries.size();
        }

    private:
        mutable std::mutex m_mutex;
        std::vector<std::string> m_entries;
    };

    /// Lets a test hold a task on the API thread until it opens the gate.
    class Gate
    {
    public:
        void open()
        {
            std::lock_guard lock{ m_mutex };
            m_open = true;
            m_changed.notify_all();
        }

        void wait()
        {
            std::unique_lock lock{ m_mutex };
            m_changed.wait(lock, [this] { return m_open; });
        }

    private:
        std::mutex m_mutex;
        std::condition_variable m_changed;
        bool m_open = false;
    };

    struct FakeSdkObject
    {
        FakeSdkObject(std::shared_ptr<Journal> journal, std::string name)
            : journal{ std::move(journal) }
            , name{ std::move(name) }
        {}

        FakeSdkObject(FakeSdkObject &&) = default;

        ~FakeSdkObject()
        {
            if(journal)
            {
                journal->record("sdk " + name + " released");
            }
        }

        std::shared_ptr<Journal> journal;
        std::string name;
        int calls = 0;
    };

    class FakeModel : public QObject, public YarvoQt::ApiWrapper<FakeSdkObject>
    {
    public:
        FakeModel(YarvoQt::ExecutionContextManager &manager, std::shared_ptr<Journal> journal, std::string name)
            : YarvoQt::ApiWrapper<FakeSdkObject>{ manager, FakeSdkObject{ journal, name } }
            , m_journal{ std::move(journal) }
            , m_name{ std::move(name) }
        {}

        ~FakeModel() override
        {
            m_journal->record("model " + m_name + " deleted");
        }

    private:
        std::shared_ptr<Journal> m_journal;
        std::string m_name;
    };

    /// Runs `call` on the API thread and waits for it there, without running the GUI event loop.
    template<typename Call>
    void runOnApiThreadAndWait(YarvoQt::ExecutionContextManager &manager, Call call)
    {
        auto done = std::make_shared<Gate>();
        YarvoQt::postCall(manager.apiThreadContext(), [call = std::move(call), done] {
            call();
            done->open();
        });
        done->wait();
    }

    /// Runs the event loop until `done` holds; false after five seconds.
    template<typename Predicate>
    bool waitFor(Predicate done)
    {
        return QTest::qWaitFor(done, 5000);
    }
} // namespace YarvoTest
