/*
 * Tests the thread that scans for cameras in a loop against a simulated world of cameras. It
 * checks what a pass puts into the result the GUI takes, how takeScanResult hands over only the
 * newest unread result, and how scanNow and requestStop cut a wait short. It also checks which
 * wait the last pass chooses, the default waits from nextWait, and the thread's name. Each fixture
 * test sets the world first, then calls start, then waits for passes to end.
 */
#include "qt/camera/CamerasScannerThread.h"

#include <Yarvo/Application.h>
#include <Yarvo/Version.h>
#include <YarvoSim/World.h>

#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <QElapsedTimer>
#include <QTest>

using YarvoQt::CamerasScannerThread;
using namespace std::chrono_literals;

namespace
{
    // Builds a simulated camera that differs from the others only by serial number and status; the
    // other fields are fixed so results can be compared by serial alone.
    YarvoSim::CameraSpec cameraSpec(const std::string &serialNumber, YarvoSim::Status status = YarvoSim::Status::available)
    {
        YarvoSim::CameraSpec spec;
        spec.model = "yarvoBeta";
        spec.serialNumber = serialNumber;
        spec.firmwareVersion = "2.11.0";
        spec.ipv4Address = "172.28.60.5";
        spec.status = status;
        return spec;
    }

    std::vector<std::string> serialNumbers(const CamerasScannerThread::ScanResult &result)
    {
        std::vector<std::string> serials;
        for(const auto &camera : result.cameras)
        {
            // value() requires every scanned camera to carry a serial number; the simulated world
            // always sets one.
            serials.push_back(camera.info.get<Yarvo::CameraInfo::SerialNumber>().value());
        }
        return serials;
    }

    // All three waits are an hour, so within a test a pass after the first happens only when
    // scanNow asks for it.
    constexpr CamerasScannerThread::Waits neverByItself{ 1h, 1h, 1h };

    class CamerasScannerThreadTest : public testing::Test
    {
    protected:
        CamerasScannerThreadTest()
        {
            // Two available cameras are the default world; tests that need another world replace
            // it before start.
            YarvoSim::setWorld({ cameraSpec("A1"), cameraSpec("B2") });
        }

        ~CamerasScannerThreadTest() override
        {
            // The scanner is destroyed first, which stops its thread, so that no pass can run
            // against a world that is being cleared.
            scanner.reset();
            YarvoSim::setWorld({});
        }

        /// Starts a scanner whose passes, errors and scanning flags the test can follow.
        void start(CamerasScannerThread::Waits waits)
        {
            scanner = std::make_unique<CamerasScannerThread>(&application, waits);
            // Counted on the scanner thread (no context object: a direct call), so a test can wait
            // for passes without letting the GUI thread handle their notifications.
            QObject::connect(scanner.get(), &CamerasScannerThread::camerasUpdated, [this] { ++passes; });
            // A failed pass also counts as an ended pass, so waitForPasses does not hang when a
            // scan errors.
            QObject::connect(scanner.get(), &CamerasScannerThread::error, [this] { ++passes; });
            // With receiver as context these slots are queued to the GUI thread, so errors and
            // scanningFlags only fill while the test handles events, for example in QTest::qWait
            // or qWaitFor.
            QObject::connect(scanner.get(), &CamerasScannerThread::error, &receiver, [this](const QString &message) {
                errors.push_back(message);
            });
            QObject::connect(scanner.get(), &CamerasScannerThread::scanningForCamerasChanged, &receiver, [this](bool scanning) {
                scanningFlags.push_back(scanning);
            });
            scanner->start();
        }

        /// Waits on the GUI thread, without handling events, until `count` passes have ended.
        bool waitForPasses(int count)
        {
            QElapsedTimer timer;
            timer.start();
            // Plain sleeping keeps queued notifications on hold; gives up after 5000 ms and
            // returns false, which the ASSERTs turn into a test failure rather than a hang.
            while(passes < count && timer.elapsed() < 5000)
            {
                QThread::msleep(1);
            }
            return passes >= count;
        }

        Yarvo::Application application{ Yarvo::Version::sdkVersion() };
        QObject receiver;
        std::unique_ptr<CamerasScannerThread> scanner;
        std::atomic<int> passes{ 0 };
        QStringList errors;
        std::vector<bool> scanningFlags;
    };
} // namespace

TEST_F(CamerasScannerThreadTest, ResultHoldsTheCamerasInSdkOrderWithInfoStateAndCamerasYml)
{
    // Only the camera at index 1 is busy, so the status check on cameras[1] also shows that the
    // SDK order is kept.
    YarvoSim::setWorld({ cameraSpec("A1"), cameraSpec("B2", YarvoSim::Status::busy) }, YarvoSim::CamerasYml{ "/etc/Cameras.yml", 2 });
    start(neverByItself);
    ASSERT_TRUE(waitForPasses(1));

    const auto result = scanner->takeScanResult();
    ASSERT_TRUE(result.has_value());
    EXPECT_THAT(serialNumbers(*result), testing::ElementsAre("A1", "B2"));
    EXPECT_EQ(result->cameras[1].state.get<Yarvo::CameraState::Status>().value(),
              Yarvo::CameraState::Status::ValueType::busy);
    EXPECT_TRUE(result->camerasYmlInfo.present);
    EXPECT_EQ(result->camerasYmlInfo.numberOfCameras, 2u);
    EXPECT_EQ(result->camerasYmlInfo.path, "/etc/Cameras.yml");
}

TEST_F(CamerasScannerThreadTest, ScanNowDuringAWaitStartsTheNextPassAtOnce)
{
    start(neverByItself);
    ASSERT_TRUE(waitForPasses(1));
    // Handles events for 20 ms so the first pass's queued notifications arrive and the thread has
    // time to settle into its hour-long wait before scanNow.
    QTest::qWait(20);
    YarvoSim::setWorld({ cameraSpec("C3") });
    emit scanner->scanNow();
    ASSERT_TRUE(waitForPasses(2));
    EXPECT_THAT(serialNumbers(scanner->takeScanResult().value()), testing::ElementsAre("C3"));
    // Each pass sends true when it begins and false when it ends, so two passes give four flags.
    ASSERT_TRUE(QTest::qWaitFor([&] { return scanningFlags.size() == 4; }));
    EXPECT_THAT(scanningFlags, testing::ElementsAre(true, false, true, false));
}

TEST_F(CamerasScannerThreadTest, TwoPassesBeforeTheGuiTakesGiveTheNewestThenNothing)
{
    start(neverByItself);
    ASSERT_TRUE(waitForPasses(1));
    QTest::qWait(20);
    YarvoSim::setWorld({ cameraSpec("C3") });
    emit scanner->scanNow();
    ASSERT_TRUE(waitForPasses(2));

    const auto newest = scanner->takeScanResult();
    ASSERT_TRUE(newest.has_value());
    EXPECT_THAT(serialNumbers(*newest), testing::ElementsAre("C3"));
    // Taking a result clears it, so a second take yields nullopt and not an empty list of cameras.
    EXPECT_FALSE(scanner->takeScanResult().has_value()) << "a taken result must not read as an empty scan";
}

TEST_F(CamerasScannerThreadTest, EmptyWorldGivesAnEmptyResultNotNothing)
{
    YarvoSim::setWorld({});
    start(neverByItself);
    ASSERT_TRUE(waitForPasses(1));
    const auto result = scanner->takeScanResult();
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->cameras.empty());
    // setWorld was given no CamerasYml here, so present is false.
    EXPECT_FALSE(result->camerasYmlInfo.present);
}

TEST_F(CamerasScannerThreadTest, FailingScanEmitsErrorAndKeepsThePreviousResult)
{
    start(neverByItself);
    ASSERT_TRUE(waitForPasses(1));
    QTest::qWait(20);
    // Only B2's state read is made to fail, which fails the whole pass while A1 is still scanned.
    YarvoSim::setFailures("B2", YarvoSim::failState);
    emit scanner->scanNow();
    ASSERT_TRUE(waitForPasses(2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !errors.empty(); }));

    EXPECT_EQ(errors.size(), 1);
    EXPECT_FALSE(errors.front().isEmpty());
    const auto kept = scanner->takeScanResult();
    ASSERT_TRUE(kept.has_value());
    // The first pass's result was never taken and the failing pass did not replace it.
    EXPECT_THAT(serialNumbers(*kept), testing::ElementsAre("A1", "B2"));
}

TEST_F(CamerasScannerThreadTest, StopWhileWaitingReturnsPromptly)
{
    start(neverByItself);
    ASSERT_TRUE(waitForPasses(1));
    QElapsedTimer timer;
    timer.start();
    // requestStop returns only once the thread has finished, and it must interrupt the hour-long
    // wait to do so within 2000 ms.
    scanner->requestStop();
    EXPECT_LT(timer.elapsed(), 2000);
    EXPECT_TRUE(scanner->isFinished());
}

TEST_F(CamerasScannerThreadTest, StopRequestedBeforeStartScansNothing)
{
    // Uses the default waits; the stop is requested before the thread runs.
    scanner = std::make_unique<CamerasScannerThread>(&application);
    scanner->requestStop();
    scanner->start();
    ASSERT_TRUE(scanner->wait(2000));
    // No pass ran, so there is no result to take.
    EXPECT_FALSE(scanner->takeScanResult().has_value());
}

// The thread keeps to the wait that the last pass chose: in each case only the wait that should
// be chosen is long, so a pass repeats by itself only if a short one was chosen.
TEST_F(CamerasScannerThreadTest, TheLastPassChoosesTheWait)
{
    struct Case
    {
        const char *name;
        unsigned failures;
        bool connect;
        CamerasScannerThread::Waits waits;
        bool expectRepeats;
    };
    const Case cases[] = {
        { "no camera connected", 0, false, { 10ms, 1h, 1h }, true },
        { "a camera connected", 0, true, { 10ms, 1h, 10ms }, false },
        { "scan failed", YarvoSim::failInfo, false, { 10ms, 10ms, 1h }, false },
    };
    for(const auto &c : cases)
    {
        SCOPED_TRACE(c.name);
        YarvoSim::setWorld({ cameraSpec("A1") });
        if(c.connect)
        {
            // Connecting before start makes the first pass see a connected camera.
            application.cameras().front().connect();
        }
        YarvoSim::setFailures("A1", c.failures);
        // passes is reset per case; start replaces the scanner and its connections.
        passes = 0;
        start(c.waits);
        // 300 ms fit many 10 ms waits but no hour-long one, so three or more passes show a short
        // wait was chosen and exactly one shows a long one.
        QThread::msleep(300);
        if(c.expectRepeats)
        {
            EXPECT_GE(passes, 3);
        }
        else
        {
            EXPECT_EQ(passes, 1);
        }
        // Stops this case's thread before the next case changes the world.
        scanner.reset();
    }
}

TEST(CamerasScannerThreadWaits, DefaultsAndChoice)
{
    const CamerasScannerThread::Waits defaults;
    // With both flags false the first default, 3000 ms, is chosen.
    EXPECT_EQ(CamerasScannerThread::nextWait(defaults, false, false), 3000ms);
    EXPECT_EQ(CamerasScannerThread::nextWait(defaults, false, true), 7000ms);
    // Whenever the first flag is set the result is 10000 ms, whatever the second flag says.
    EXPECT_EQ(CamerasScannerThread::nextWait(defaults, true, false), 10000ms);
    EXPECT_EQ(CamerasScannerThread::nextWait(defaults, true, true), 10000ms);
}

TEST(CamerasScannerThreadNaming, ThreadIsNamed)
{
    // A null application is enough here, since the thread is never started.
    CamerasScannerThread scanner{ nullptr };
    EXPECT_EQ(scanner.objectName(), "camerasScannerThread");
}
