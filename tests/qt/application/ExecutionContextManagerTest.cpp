#include "qt/application/ApiWrapperPtr.h"
#include "tests/qt/application/FakeSdk.h"
#include "tests/support/CapturedQtMessages.h"

#include <gtest/gtest.h>
#include <gmock/gmock.h>

using namespace YarvoTest;
using testing::ElementsAre;

TEST(ExecutionContextManagerTest, ApiThreadContextRunsOnTheNamedApiThread)
{
    YarvoQt::ExecutionContextManager manager;
    EXPECT_EQ(manager.ownerThreadContext(), &manager);
    std::string threadName;
    runOnApiThreadAndWait(manager, [&] { threadName = currentThreadName(); });
    EXPECT_EQ(threadName, "apiThread");
}

TEST(ExecutionContextManagerTest, DestroyingTheManagerRunsWhatWasQueuedBeforeStoppingTheThread)
{
    auto journal = std::make_shared<Journal>();
    {
        YarvoQt::ExecutionContextManager manager;
        for(const auto name : { "first", "second" })
        {
            YarvoQt::postCall(manager.apiThreadContext(), [journal, name] {
                QThread::msleep(10);
                journal->record(name);
            });
        }
    }
    EXPECT_THAT(journal->entries(), ElementsAre("first@apiThread", "second@apiThread"));
}

// The end of the program: the application shuts down its own wrapper, stops the thread and then
// deletes the models; their SDK objects wait in the stopped queue until the manager goes, and are
// released in the order in which they were queued, the application's last.
TEST(ExecutionContextManagerTest, SdkObjectsOfModelsDeletedAfterStopAreReleasedWithTheManagerInQueueOrder)
{
    auto journal = std::make_shared<Journal>();
    auto manager = std::make_unique<YarvoQt::ExecutionContextManager>();
    auto application = std::make_unique<FakeModel>(*manager, journal, "application");
    YarvoQt::ApiWrapperPtr<FakeModel> camera{ *manager, new FakeModel{ *manager, journal, "camera" } };
    YarvoQt::ApiWrapperPtr<FakeModel> frame{ *manager, new FakeModel{ *manager, journal, "frame" } };
    auto gate = std::make_shared<Gate>();
    application->runInApiThread([gate](FakeSdkObject &) { gate->wait(); });
    application->runInApiThread([journal](FakeSdkObject &) { journal->record("skipped"); });

    application->shutdown([] {});
    gate->open();
    manager->stopThread();
    frame.reset();
    camera.reset();
    application.reset();
    EXPECT_THAT(journal->entries(),
                ElementsAre("model frame deleted@guiThread",
                            "model camera deleted@guiThread",
                            "model application deleted@guiThread"));

    manager.reset();
    EXPECT_THAT(journal->entries(),
                ElementsAre("model frame deleted@guiThread",
                            "model camera deleted@guiThread",
                            "model application deleted@guiThread",
                            "sdk frame released@guiThread",
                            "sdk camera released@guiThread",
                            "sdk application released@guiThread"));
}

// A frame released while its last task runs is handed back to the GUI thread by that task. When
// the end of the program stops the thread before the GUI loop has run again, the frame still goes
// before the manager, and its SDK object joins the queue ahead of the application's.
TEST(ExecutionContextManagerTest, AModelHandedBackByItsLastTaskIsDeletedWhenTheThreadStops)
{
    YarvoTest::CapturedQtMessages messages;
    auto journal = std::make_shared<Journal>();
    auto manager = std::make_unique<YarvoQt::ExecutionContextManager>();
    auto application = std::make_unique<FakeModel>(*manager, journal, "application");
    YarvoQt::ApiWrapperPtr<FakeModel> frame{ *manager, new FakeModel{ *manager, journal, "frame" } };
    auto gate = std::make_shared<Gate>();
    auto entered = std::make_shared<std::atomic<bool>>(false);
    frame->runInApiThread([gate, entered](FakeSdkObject &) {
        *entered = true;
        gate->wait();
    });
    ASSERT_TRUE(waitFor([&] { return entered->load(); }));
    frame.reset();
    gate->open();

    application->shutdown([] {});
    manager->stopThread();
    EXPECT_THAT(journal->entries(), ElementsAre("model frame deleted@guiThread"));
    application.reset();
    manager.reset();
    EXPECT_THAT(journal->entries(),
                ElementsAre("model frame deleted@guiThread",
                            "model application deleted@guiThread",
                            "sdk frame released@guiThread",
                            "sdk application released@guiThread"));
    EXPECT_TRUE(messages.warnings().isEmpty()) << messages.warnings().join('\n').toStdString();
}
