// Many short lives of wrappers, with the shutdown racing the last task on the API thread: every
// wrapper must drain exactly once (a second drain would delete twice). Meant to run under the
// thread sanitizer as well.
#include "qt/application/ApiWrapperPtr.h"
#include "tests/qt/application/FakeSdk.h"

#include <gtest/gtest.h>

#include <atomic>

using namespace YarvoTest;

namespace
{
    /// Models die on the GUI thread, SDK objects on the API thread, whichever side drained.
    void expectEveryObjectReleasedOnItsThread(const Journal &journal)
    {
        // An entry counts as a model entry when it starts with "model". It must have been written
        // on the GUI thread; every other entry must have been written on the API thread.
        for(const auto &entry : journal.entries())
        {
            const bool model = entry.rfind("model", 0) == 0;
            // The thread name is the text after '@'.
            ASSERT_EQ(entry.substr(entry.find('@') + 1), model ? "guiThread" : "apiThread") << entry;
        }
    }

    struct Counters
    {
        std::atomic<int> drained{ 0 };
        std::atomic<int> tasks{ 0 };
    };
} // namespace

// In each cycle a model posts cycle % 3 tasks, each of which posts a continuation. Every even
// cycle sleeps cycle % 7 microseconds to shift the timing. The model is then handed to shutdown as
// a raw pointer, and the drain callback counts itself and deletes the model through del.
TEST(ApiWrapperStressTest, ShutdownRacingTheLastTaskDrainsEachWrapperExactlyOnce)
{
    YarvoQt::ExecutionContextManager manager;
    auto journal = std::make_shared<Journal>();
    constexpr int cycles = 1000;
    // The counters are held through unique_ptr because std::atomic cannot be moved. This also
    // keeps the address of each counter fixed while the vector grows, since the lambdas refer to
    // the counters.
    std::vector<std::unique_ptr<Counters>> counters;
    for(int cycle = 0; cycle < cycles; ++cycle)
    {
        counters.push_back(std::make_unique<Counters>());
        auto &counter = *counters.back();
        auto model = std::make_unique<FakeModel>(manager, journal, "A");
        for(int task = 0; task < cycle % 3; ++task)
        {
            model->runInApiThread([&counter, raw = model.get()](FakeSdkObject &) {
                ++counter.tasks;
                raw->runInOwnerThread([] {});
            });
        }
        if(cycle % 2 == 0)
        {
            QThread::usleep(cycle % 7);
        }
        auto *raw = model.release();
        raw->shutdown([&counter, &manager, raw] {
            ++counter.drained;
            YarvoQt::ApiWrapperPtr<FakeModel>::del(manager, raw);
        });
        QCoreApplication::processEvents();
    }
    // A cycle leaves two journal entries, the model's deletion and the SDK object's release, so
    // 1000 cycles give 2000 entries.
    ASSERT_TRUE(waitFor([&] { return journal->size() == 2 * cycles; }));
    // The extra wait gives a late second drain time to show up in a counter.
    QTest::qWait(20);
    for(const auto &counter : counters)
    {
        ASSERT_EQ(counter->drained, 1);
    }
    expectEveryObjectReleasedOnItsThread(*journal);
}

// Wrappers are reset by the vector's destructor at the end of each round. A wrapper has index % 4
// pending tasks (0 to 3), so some resets happen while tasks are queued or running.
TEST(ApiWrapperStressTest, ManyWrappersResetWhileTheirTasksRunAreAllDeletedOnce)
{
    auto journal = std::make_shared<Journal>();
    YarvoQt::ExecutionContextManager manager;
    constexpr int rounds = 50;
    constexpr int wrappers = 8;
    for(int round = 0; round < rounds; ++round)
    {
        std::vector<YarvoQt::ApiWrapperPtr<FakeModel>> models;
        for(int index = 0; index < wrappers; ++index)
        {
            models.emplace_back(manager, new FakeModel{ manager, journal, "M" });
            for(int task = 0; task < index % 4; ++task)
            {
                models.back()->runInApiThread([raw = models.back().get()](FakeSdkObject &object) {
                    ++object.calls;
                    raw->runInOwnerThread([] {});
                });
            }
        }
        QCoreApplication::processEvents();
    }
    // 2 entries per wrapper times 50 rounds times 8 wrappers gives 800.
    ASSERT_TRUE(waitFor([&] { return journal->size() == 2 * rounds * wrappers; }));
    QTest::qWait(20);
    // The count is checked again after the wait, because a double deletion would add entries past
    // 800.
    EXPECT_EQ(journal->size(), 2u * rounds * wrappers);
    expectEveryObjectReleasedOnItsThread(*journal);
}
