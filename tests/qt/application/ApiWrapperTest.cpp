/*
 * Checks how FakeModel wrappers run tasks on the shared API thread and continuations on the GUI
 * thread, how shutdown drains pending work exactly once, and how a task's exception is reported.
 * The fixture has three helpers. post queues a task that counts calls on the SDK object and then
 * posts a continuation. blockApiThread holds the API thread behind a gate so later posts stay
 * queued. drainAndDelete deletes a model once it is drained. CapturedWarnings collects Qt warnings
 * so the logged error text can be compared.
 */
#include "tests/qt/application/FakeSdk.h"

#include "qt/application/ApiWrapperPtr.h"

#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <QSignalSpy>
#include <QtGlobal>

#include <atomic>
#include <stdexcept>

using namespace YarvoTest;
using testing::ElementsAre;

namespace
{
    class ApiWrapperTest : public testing::Test
    {
    protected:
        std::shared_ptr<Journal> journal = std::make_shared<Journal>();
        YarvoQt::ExecutionContextManager manager;

        /// Posts a task that records its name and the object's call number, and whose
        /// continuation records the name again.
        void post(FakeModel &model, const std::string &name)
        {
            model.runInApiThread([this, &model, name](FakeSdkObject &object) {
                // calls counts per SDK object, which is why the second task on model A is logged
                // as A#2.
                ++object.calls;
                journal->record("task " + name + " " + object.name + "#" + std::to_string(object.calls));
                model.runInOwnerThread([this, name] { journal->record("continuation " + name); });
            });
        }

        /// Holds the API thread in a task until the returned gate opens; returns once it runs.
        std::shared_ptr<Gate> blockApiThread(FakeModel &model, const std::string &name)
        {
            auto gate = std::make_shared<Gate>();
            auto entered = std::make_shared<std::atomic<bool>>(false);
            model.runInApiThread([this, gate, entered, name](FakeSdkObject &) {
                *entered = true;
                gate->wait();
                journal->record("task " + name + " finished");
            });
            // EXPECT is used rather than ASSERT because ASSERT macros can only be used in
            // functions that return void.
            EXPECT_TRUE(waitFor([&] { return entered->load(); }));
            return gate;
        }

        void drainAndDelete(std::unique_ptr<FakeModel> model)
        {
            bool drained = false;
            // The callback only sets the flag. The model is deleted when the unique_ptr goes out
            // of scope at the end of this function, on the calling thread.
            model->shutdown([&] { drained = true; });
            ASSERT_TRUE(waitFor([&] { return drained; }));
        }
    };

    /// Installs a Qt message handler that keeps the warnings, and puts back the previous one.
    class CapturedWarnings
    {
    public:
        // The handler lambda captures nothing, so it can convert to the QtMessageHandler function
        // pointer. That is why the captured lines live in a function-local static rather than in a
        // member.
        CapturedWarnings()
        {
            // Lines left over from an earlier test are dropped.
            lines().clear();
            m_previous = qInstallMessageHandler(
                [](QtMsgType type, const QMessageLogContext &, const QString &message) {
                    if(type == QtWarningMsg)
                    {
                        lines().push_back(message);
                    }
                });
        }

        ~CapturedWarnings()
        {
            qInstallMessageHandler(m_previous);
        }

        static QStringList &lines()
        {
            static QStringList captured;
            return captured;
        }

    private:
        QtMessageHandler m_previous;
    };
} // namespace

// Both wrappers share one API thread, so their tasks interleave in global posting order (A#1, B#1,
// A#2, B#2) rather than running per wrapper.
TEST_F(ApiWrapperTest, TasksOfTwoWrappersRunInPostingOrderOnApiThreadAndContinuationsOnGuiThread)
{
    FakeModel first{ manager, journal, "A" };
    FakeModel second{ manager, journal, "B" };
    post(first, "1");
    post(second, "2");
    post(first, "3");
    post(second, "4");
    // Four tasks and four continuations make 8 entries.
    ASSERT_TRUE(waitFor([&] { return journal->size() == 8; }));

    std::vector<std::string> tasks;
    std::vector<std::string> continuations;
    for(const auto &entry : journal->entries())
    {
        (entry.rfind("task", 0) == 0 ? tasks : continuations).push_back(entry);
    }
    EXPECT_THAT(tasks,
                ElementsAre("task 1 A#1@apiThread",
                            "task 2 B#1@apiThread",
                            "task 3 A#2@apiThread",
                            "task 4 B#2@apiThread"));
    EXPECT_THAT(continuations,
                ElementsAre("continuation 1@guiThread",
                            "continuation 2@guiThread",
                            "continuation 3@guiThread",
                            "continuation 4@guiThread"));
}

TEST_F(ApiWrapperTest, TaskPostedFromTheApiThreadIsQueuedBehindEarlierTasks)
{
    FakeModel model{ manager, journal, "A" };
    // The gate keeps "outer" and "second" queued together, so "inner", posted while "outer" runs,
    // lands behind "second".
    auto gate = blockApiThread(model, "first");
    model.runInApiThread([&](FakeSdkObject &) {
        journal->record("outer begins");
        model.runInApiThread([&](FakeSdkObject &) { journal->record("inner"); });
        journal->record("outer ends");
    });
    model.runInApiThread([&](FakeSdkObject &) { journal->record("second"); });
    gate->open();
    ASSERT_TRUE(waitFor([&] { return journal->size() == 5; }));
    EXPECT_THAT(journal->entries(),
                ElementsAre("task first finished@apiThread",
                            "outer begins@apiThread",
                            "outer ends@apiThread",
                            "second@apiThread",
                            "inner@apiThread"));
}

TEST_F(ApiWrapperTest, SdkObjectIsReleasedOnApiThreadAndModelOnGuiThread)
{
    auto model = std::make_unique<FakeModel>(manager, journal, "A");
    post(*model, "1");
    ASSERT_TRUE(waitFor([&] { return journal->size() == 2; }));
    // The model's deletion comes after the continuation and before the SDK release, because the
    // release is queued to the API thread.
    drainAndDelete(std::move(model));
    ASSERT_TRUE(waitFor([&] { return journal->size() == 4; }));
    EXPECT_THAT(journal->entries(),
                ElementsAre("task 1 A#1@apiThread",
                            "continuation 1@guiThread",
                            "model A deleted@guiThread",
                            "sdk A released@apiThread"));
}

TEST_F(ApiWrapperTest, ShutdownWithNothingPendingDrainsAtOnceOnTheCallingThread)
{
    FakeModel model{ manager, journal, "A" };
    int drainedCount = 0;
    std::string drainedOn;
    // With nothing queued or running, the drain callback runs synchronously, on the thread that
    // called shutdown.
    model.shutdown([&] {
        ++drainedCount;
        drainedOn = currentThreadName();
    });
    EXPECT_EQ(drainedCount, 1);
    EXPECT_EQ(drainedOn, "guiThread");
    // A second shutdown must not drain again, even after pending events are processed.
    model.shutdown([&] { ++drainedCount; });
    QCoreApplication::processEvents();
    EXPECT_EQ(drainedCount, 1);
}

TEST_F(ApiWrapperTest, ShutdownWhileOneRunsAndOneQueuedSkipsTheQueuedOneAndDrainsOnceOnApiThread)
{
    FakeModel model{ manager, journal, "A" };
    auto gate = blockApiThread(model, "running");
    post(model, "queued");

    std::atomic<int> drainedCount{ 0 };
    // A task is still running, so the drain is deferred until it ends and then runs on the API
    // thread.
    model.shutdown([&] {
        ++drainedCount;
        journal->record("drained");
    });
    EXPECT_EQ(drainedCount, 0);
    gate->open();
    ASSERT_TRUE(waitFor([&] { return drainedCount == 1; }));
    // The extra wait lets a second drain show itself before the count is checked again.
    QTest::qWait(20);
    EXPECT_EQ(drainedCount, 1);
    // The queued post left no entry, neither task nor continuation.
    EXPECT_THAT(journal->entries(), ElementsAre("task running finished@apiThread", "drained@apiThread"));
}

TEST_F(ApiWrapperTest, WorkPostedAfterShutdownIsDroppedUnrunAndAContinuationPostedBeforeRuns)
{
    FakeModel model{ manager, journal, "A" };
    auto gate = blockApiThread(model, "running");
    // Queued before the shutdown and not yet run.
    model.runInOwnerThread([&] { journal->record("continuation before shutdown"); });
    model.shutdown([&] { journal->record("drained"); });

    auto taskCaptures = std::make_shared<int>(0);
    model.runInApiThread([&, taskCaptures](FakeSdkObject &) { journal->record("task after shutdown"); });
    // use_count back at 1 shows the lambda, and the shared_ptr copy it holds, was destroyed during
    // the post call itself.
    EXPECT_EQ(taskCaptures.use_count(), 1) << "a dropped task is destroyed at once";
    model.runInOwnerThread([&] { journal->record("continuation after shutdown"); });

    gate->open();
    // The order is not checked, because the GUI continuation and the API thread entries race with
    // each other.
    ASSERT_TRUE(waitFor([&] { return journal->size() == 3; }));
    QTest::qWait(20);
    EXPECT_THAT(journal->entries(),
                testing::UnorderedElementsAre("continuation before shutdown@guiThread",
                                              "task running finished@apiThread",
                                              "drained@apiThread"));
}

TEST_F(ApiWrapperTest, ContinuationATaskPostedBeforeShutdownRunsBeforeTheDrainedModelIsDeleted)
{
    YarvoQt::ApiWrapperPtr<FakeModel> model{ manager, new FakeModel{ manager, journal, "A" } };
    auto gate = std::make_shared<Gate>();
    auto posted = std::make_shared<std::atomic<bool>>(false);
    // The task posts its continuation and then blocks, so reset happens while the continuation is
    // still queued.
    model->runInApiThread([&, gate, posted, raw = model.get()](FakeSdkObject &) {
        raw->runInOwnerThread([&] { journal->record("continuation"); });
        *posted = true;
        gate->wait();
    });
    // Without running the GUI thread's events, so the continuation is still queued.
    while(!*posted)
    {
        QThread::msleep(1);
    }
    // reset is called while the task is blocked and the continuation has not run, so the deletion
    // must wait for both.
    model.reset();
    gate->open();
    ASSERT_TRUE(waitFor([&] { return journal->size() == 3; }));
    // The continuation posted before reset runs before the model is deleted.
    EXPECT_THAT(journal->entries(),
                ElementsAre("continuation@guiThread", "model A deleted@guiThread", "sdk A released@apiThread"));
}

TEST_F(ApiWrapperTest, ContinuationStillQueuedWhenTheModelIsDeletedNeverRuns)
{
    auto model = std::make_unique<FakeModel>(manager, journal, "A");
    model->runInApiThread([&, raw = model.get()](FakeSdkObject &) {
        raw->runInOwnerThread([&] { journal->record("continuation"); });
    });
    // Waits for the task without letting the GUI thread run the continuation.
    runOnApiThreadAndWait(manager, [] {});
    // The model is deleted directly, not through ApiWrapperPtr, while its continuation is still
    // queued on the GUI thread.
    model.reset();
    QTest::qWait(20);
    // There is no continuation entry, so the queued continuation was dropped with the model.
    EXPECT_THAT(journal->entries(), ElementsAre("model A deleted@guiThread", "sdk A released@apiThread"));
}

TEST_F(ApiWrapperTest, ThrowingTaskGivesOneLoggedErrorWithNestedTextAndTheWrapperStaysUsable)
{
    CapturedWarnings warnings;
    QSignalSpy errors{ &manager, &YarvoQt::ExecutionContextManager::error };
    FakeModel model{ manager, journal, "A" };
    std::string expectedText;
    model.runInApiThread([&](FakeSdkObject &) {
        try
        {
            try
            {
                // The inner exception becomes the nested cause of the runtime_error thrown in the
                // catch block below.
                throw std::out_of_range{ "inner cause" };
            }
            catch(...)
            {
                std::throw_with_nested(std::runtime_error{ "Failed connecting" });
            }
        }
        catch(const std::exception &e)
        {
            // The expected text is computed from the same exception, so the test only needs it to
            // contain both messages, not a fixed format.
            expectedText = Yarvo::toString(e);
            // The exception is rethrown so that the wrapper, not the task, handles it.
            throw;
        }
    });
    post(model, "after");
    ASSERT_TRUE(waitFor([&] { return journal->size() == 2; }));
    QTest::qWait(20);

    // Exactly one error signal is expected for the one failing task.
    ASSERT_EQ(errors.count(), 1);
    const auto text = errors.at(0).at(0).toString();
    EXPECT_EQ(text.toStdString(), expectedText);
    EXPECT_TRUE(text.contains("Failed connecting") && text.contains("inner cause")) << text.toStdString();
    // Exactly one Qt warning is expected, and it carries the same text behind a fixed prefix.
    EXPECT_EQ(warnings.lines(), QStringList{ "Application error occurred: " + text });
    // The later task still runs and logs A#1, because the throwing task never incremented calls.
    EXPECT_THAT(journal->entries(), ElementsAre("task after A#1@apiThread", "continuation after@guiThread"));

    bool drained = false;
    model.shutdown([&] { drained = true; });
    // shutdown drains at once only if nothing is pending, so the failed task must have been
    // removed from the pending count.
    EXPECT_TRUE(drained) << "the failed task was counted down";
}
