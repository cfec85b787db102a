/*
 * Checks how ApiWrapperPtr<FakeModel> deletes its model when it is reset. Each fake object writes
 * to the shared journal, and every entry ends with the name of the thread it was written on.
 * makeModel gives a freshly allocated model to the pointer together with the manager. The tests
 * cover an empty pointer, a reset with nothing pending, a reset while a task runs, and a move.
 */
#include "qt/application/ApiWrapperPtr.h"
#include "tests/qt/application/FakeSdk.h"

#include <gtest/gtest.h>
#include <gmock/gmock.h>

using namespace YarvoTest;
using testing::Contains;
using testing::ElementsAre;

namespace
{
    class ApiWrapperPtrTest : public testing::Test
    {
    protected:
        std::shared_ptr<Journal> journal = std::make_shared<Journal>();
        YarvoQt::ExecutionContextManager manager;

        YarvoQt::ApiWrapperPtr<FakeModel> makeModel(const std::string &name)
        {
            return { manager, new FakeModel{ manager, journal, name } };
        }
    };
} // namespace

TEST_F(ApiWrapperPtrTest, DefaultBuiltIsEmptyAndResetsWithoutEffect)
{
    YarvoQt::ApiWrapperPtr<FakeModel> empty;
    EXPECT_FALSE(empty);
    empty.reset();
    EXPECT_EQ(journal->size(), 0u);
}

TEST_F(ApiWrapperPtrTest, ResetOnGuiThreadWithNothingPendingDeletesBeforeReturning)
{
    auto model = makeModel("A");
    model.reset();
    EXPECT_THAT(journal->entries(), Contains("model A deleted@guiThread"));
    // The model is gone before reset returns, but its SDK object is released later on the API
    // thread, so the test waits for that second entry.
    ASSERT_TRUE(waitFor([&] { return journal->size() == 2; }));
    EXPECT_EQ(journal->entries().back(), "sdk A released@apiThread");
}

TEST_F(ApiWrapperPtrTest, ResetWhileATaskRunsDeletesOnGuiThreadAfterTheTaskAndSkipsQueuedOnes)
{
    auto model = makeModel("A");
    auto gate = std::make_shared<Gate>();
    auto entered = std::make_shared<std::atomic<bool>>(false);
    model->runInApiThread([&, gate, entered](FakeSdkObject &) {
        *entered = true;
        gate->wait();
        journal->record("running task finished");
    });
    model->runInApiThread([&](FakeSdkObject &) { journal->record("queued task"); });
    ASSERT_TRUE(waitFor([&] { return entered->load(); }));

    model.reset();
    // No entry yet: the running task keeps the deletion waiting, so reset returns without deleting
    // anything.
    EXPECT_EQ(journal->size(), 0u) << "the running task holds the model";
    gate->open();
    ASSERT_TRUE(waitFor([&] { return journal->size() == 3; }));
    // There is no "queued task" entry, so the task queued behind the running one is skipped. The
    // model is deleted only after the running task ends.
    EXPECT_THAT(journal->entries(),
                ElementsAre("running task finished@apiThread", "model A deleted@guiThread", "sdk A released@apiThread"));
}

TEST_F(ApiWrapperPtrTest, MovedPointerKeepsTheDrainingDeleter)
{
    auto model = makeModel("A");
    YarvoQt::ApiWrapperPtr<FakeModel> holder;
    // Move assignment must carry the deleter along with the object, or reset on holder would not
    // delete on the GUI thread.
    holder = std::move(model);
    holder.reset();
    EXPECT_THAT(journal->entries(), Contains("model A deleted@guiThread"));
}
