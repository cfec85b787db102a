/*
 * Tests how a Camera's status, address and inaccessible reason follow the states the SDK reports,
 * and how these interact with connect, disconnect and firmware-update operations that are still in
 * progress. CameraTest builds one Camera directly on a simulated SDK camera, with its own
 * ExecutionContextManager, and collects that manager's errors. A parameterised table gives the
 * expected status for each pair of current status and SDK status. StaleScanTest runs one real
 * discovery pass on a scanner thread to show that states read before an operation are ignored and
 * states read after it are applied.
 */
#include "tests/support/CapturedQtMessages.h"
#include "tests/qt/application/ApplicationHarness.h"

#include "qt/camera/Camera.h"
#include "qt/camera/CamerasScannerThread.h"

#include "sdk/datamodel/CameraState.h"

#include <Yarvo/Version.h>
#include <YarvoSim/Firmware.h>

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <optional>

using YarvoQt::Camera;
using YarvoTest::ApplicationHarness;
using YarvoTest::runUntil;
using YarvoTest::simCamera;
using SdkStatus = Yarvo::CameraState::Status::ValueType;
using SdkReason = Yarvo::CameraState::InaccessibleReason::ValueType;

namespace
{
    // The result always carries a status and an address. The inaccessible reason is set only when
    // one is given, so std::nullopt leaves it unset.
    Yarvo::CameraState stateWith(SdkStatus status,
                                 std::optional<SdkReason> reason = std::nullopt,
                                 const std::string &address = "192.168.1.10")
    {
        Yarvo::CameraState state;
        state.set(Yarvo::CameraState::Status{ status }, Yarvo::CameraState::Network::IPV4::Address{ address });
        if(reason)
        {
            state.set(Yarvo::CameraState::InaccessibleReason{ *reason });
        }
        return state;
    }

    /// One camera built directly, without discovery, so that nothing but the test changes it.
    class CameraTest : public testing::Test
    {
    protected:
        // Members are initialised in declaration order. The harness is built first, then sdk, then
        // sdkCamera from sdk's first camera, then the manager, so the Camera can be given all of
        // them. Both frame callbacks do nothing, so frames are never shown.
        explicit CameraTest(YarvoSim::CameraSpec spec = simCamera("A1"))
            : harness{ { spec } }
            , sdkCamera{ sdk.cameras().front() }
            , camera{ manager,
                      new Camera{ manager,
                                  harness.application.get(),
                                  sdkCamera,
                                  sdkCamera.info(),
                                  sdkCamera.state(),
                                  [](YarvoQt::ApiWrapperPtr<YarvoQt::Frame2D>) {},
                                  [](YarvoQt::ApiWrapperPtr<YarvoQt::Frame3D>) {} } }
        {
            // Every error message the manager emits is collected, so a test can check their count
            // and text.
            QObject::connect(&manager, &YarvoQt::ExecutionContextManager::error, [this](const QString &message) {
                errors << message;
            });
        }

        /// Applies a state as if the SDK had just reported it.
        void applyState(const Yarvo::CameraState &state)
        {
            // Each applied state is stamped with the current time, so no stored operation time can
            // make it look out of date.
            camera->updateFromApiState(state, YarvoQt::StatusClock::now());
        }

        /// Brings the camera to `status` the way the program does. Connecting and Disconnecting
        /// hold only until the GUI thread runs the connect or disconnect task's results.
        void bringTo(Camera::CameraStatus status)
        {
            // Available needs no step because the simulated camera starts in that status. Statuses
            // not listed here fail the test.
            switch(status)
            {
                case Camera::Available: return;
                case Camera::Busy: applyState(stateWith(SdkStatus::busy)); return;
                case Camera::FirmwareUpdateRequired:
                    applyState(stateWith(SdkStatus::firmwareUpdateRequired));
                    return;
                case Camera::Inaccessible: applyState(stateWith(SdkStatus::inaccessible)); return;
                case Camera::Disappeared: applyState(stateWith(SdkStatus::disappeared)); return;
                case Camera::Connected:
                    camera->connect();
                    // ASSERT_TRUE inside a void helper only leaves the helper, so the caller's
                    // next assertion on the status still catches a failure.
                    ASSERT_TRUE(runUntil([this] { return camera->cameraStatus() == Camera::Connected; }));
                    return;
                case Camera::Connecting: camera->connect(); return;
                case Camera::Disconnecting: camera->disconnect(); return;
                default: FAIL() << "not reachable here: " << status;
            }
        }

        /// Lets the tasks posted so far finish, so the camera is released without pending work.
        void settle()
        {
            ASSERT_TRUE(runUntil([this] {
                return camera->cameraStatus() != Camera::Connecting && camera->cameraStatus() != Camera::Disconnecting;
            }));
        }

        ApplicationHarness harness;
        Yarvo::Application sdk{ Yarvo::Version::sdkVersion() };
        Yarvo::Camera sdkCamera;
        YarvoQt::ExecutionContextManager manager;
        YarvoQt::ApiWrapperPtr<Camera> camera;
        QStringList errors;
    };

    struct StatusRow
    {
        Camera::CameraStatus current;
        /// The status after a state with each SDK status, in the SDK's order: inaccessible, busy,
        /// firmwareUpdateRequired, updatingFirmware, available, connecting, connected,
        /// disconnecting, disappeared.
        std::array<Camera::CameraStatus, 9> after;
    };

    // These short names keep the table rows readable.
    constexpr auto I = Camera::Inaccessible;
    constexpr auto B = Camera::Busy;
    constexpr auto F = Camera::FirmwareUpdateRequired;
    constexpr auto A = Camera::Available;
    constexpr auto C = Camera::Connected;
    constexpr auto D = Camera::Disappeared;
    constexpr auto Cing = Camera::Connecting;
    constexpr auto Ding = Camera::Disconnecting;

    const StatusRow statusTable[] = {
        { A, { I, B, F, A, A, A, A, A, D } },
        { B, { I, B, F, B, A, B, B, B, D } },
        { F, { I, B, F, F, A, F, F, F, D } },
        { I, { I, B, F, I, A, I, I, I, D } },
        { D, { I, B, F, D, A, D, D, D, D } },
        { C, { I, B, F, C, A, C, C, C, D } },
        { Cing, { Cing, Cing, Cing, Cing, Cing, Cing, Cing, Cing, Cing } },
        { Ding, { Ding, Ding, Ding, Ding, Ding, Ding, Ding, Ding, Ding } },
    };

    class CameraStatusTable
        : public CameraTest
        , public testing::WithParamInterface<StatusRow>
    {};

    TEST_P(CameraStatusTable, SdkStateReplacesOnlyStatusesThatNoOperationHolds)
    {
        const StatusRow &row = GetParam();
        // The loop index is cast to the SDK status, so it relies on the SDK's enum values being 0
        // to 8 in the order the table uses.
        for(std::size_t sdkStatus = 0; sdkStatus < row.after.size(); ++sdkStatus)
        {
            // Each pass starts by bringing the camera to the row's status again, because the
            // previous pass may have moved it.
            bringTo(row.current);
            ASSERT_EQ(camera->cameraStatus(), row.current);
            applyState(stateWith(static_cast<SdkStatus>(sdkStatus), SdkReason::ipInMultipleLocalSubnets, "10.9.8.7"));
            EXPECT_EQ(camera->cameraStatus(), row.after[sdkStatus]) << "SDK status " << sdkStatus;
            // Address and reason follow the SDK even where the status stays.
            EXPECT_EQ(camera->networkIpv4Address(), "10.9.8.7");
            EXPECT_EQ(camera->inaccessibleReason(), Camera::IpInMultipleLocalSubnets);
            // settle() lets a pending connect or disconnect finish. Applying "available" and
            // disconnecting any connected camera then leave the camera in a known state for the
            // next pass.
            settle();
            applyState(stateWith(SdkStatus::available));
            if(camera->cameraStatus() == Camera::Connected)
            {
                camera->disconnect();
                settle();
            }
        }
        EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    }

    INSTANTIATE_TEST_SUITE_P(CurrentStatuses, CameraStatusTable, testing::ValuesIn(statusTable));

    TEST_F(CameraTest, InaccessibleReasonsMapByTheirSdkValuesAndUnsetMeansNone)
    {
        // Each SDK reason is applied in turn, and each gives a different Camera reason, so each
        // application is a change.
        const std::pair<SdkReason, Camera::InaccessibleReason> reasons[] = {
            { SdkReason::ipConflictWithAnotherCamera, Camera::IpConflictWithAnotherCamera },
            { SdkReason::ipConflictWithLocalNetworkAdapter, Camera::IpConflictWithLocalNetworkAdapter },
            { SdkReason::ipNotInLocalSubnet, Camera::IpNotInLocalSubnet },
            { SdkReason::ipInMultipleLocalSubnets, Camera::IpInMultipleLocalSubnets },
        };
        QSignalSpy reasonChanges{ camera.get(), &Camera::inaccessibleReasonChanged };
        for(const auto &[sdkReason, reason] : reasons)
        {
            applyState(stateWith(SdkStatus::inaccessible, sdkReason));
            EXPECT_EQ(camera->inaccessibleReason(), reason);
        }
        applyState(stateWith(SdkStatus::inaccessible, std::nullopt));
        EXPECT_EQ(camera->inaccessibleReason(), Camera::InaccessibleReasonNone);
        // Five changes: one for each of the four reasons, and one for going back to none when the
        // reason is unset.
        EXPECT_EQ(reasonChanges.count(), 5);
        EXPECT_EQ(camera->cameraStatusString(), "Inaccessible");
    }

    TEST_F(CameraTest, AStateRefreshThatFailsChangesNothingAndReportsTheError)
    {
        // A known busy status and address are set first. The failed refresh must leave them and
        // must emit no change signals.
        applyState(stateWith(SdkStatus::busy, std::nullopt, "10.1.1.1"));
        QSignalSpy statusChanges{ camera.get(), &Camera::cameraStatusChanged };
        QSignalSpy addressChanges{ camera.get(), &Camera::networkIpv4AddressChanged };
        QSignalSpy reasonChanges{ camera.get(), &Camera::inaccessibleReasonChanged };

        YarvoSim::setFailures("A1", YarvoSim::failState);
        camera->refreshApiState();
        ASSERT_TRUE(runUntil([this] { return !errors.isEmpty(); }));
        YarvoTest::runFor(50);
        EXPECT_EQ(errors, QStringList{ "Failed to read the state of camera A1: injected failure" });
        EXPECT_EQ(camera->cameraStatus(), Camera::Busy);
        EXPECT_EQ(camera->networkIpv4Address(), "10.1.1.1");
        // A failed read of the state emits no status, address or reason change.
        EXPECT_EQ(statusChanges.count() + addressChanges.count() + reasonChanges.count(), 0);

        // Readable again: the refresh applies the SDK's state.
        YarvoSim::setFailures("A1", 0);
        // The simulator's failures were reset to 0, so this refresh reads the state successfully.
        camera->refreshApiState();
        ASSERT_TRUE(runUntil([this] { return camera->cameraStatus() == Camera::Available; }));
        // The SDK's address replaces the one set at the start of the test.
        EXPECT_EQ(camera->networkIpv4Address(), "192.168.1.10");
    }

    TEST_F(CameraTest, ConnectOnACameraTheSdkHasConnectedWarnsAndEndsConnected)
    {
        YarvoTest::CapturedQtMessages messages;
        // The SDK camera is connected directly, so the Camera still holds Available when connect()
        // is called.
        sdkCamera.connect();
        QSignalSpy captureStatusChanges{ camera.get(), &Camera::captureStatusChanged };
        camera->connect();
        EXPECT_EQ(camera->cameraStatus(), Camera::Connecting);
        ASSERT_TRUE(runUntil([this] { return camera->cameraStatus() == Camera::Connected; }));
        // The warning is logged through Qt's message handler and the connect still ends Connected.
        EXPECT_TRUE(messages.contains("  connect() called, but API camera object is already connected."));
        EXPECT_EQ(camera->captureStatus(), Camera::Idle);
        EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
        // Disconnecting and settling leave no task pending when the fixture is destroyed.
        camera->disconnect();
        settle();
    }

    TEST_F(CameraTest, DisconnectOnAnUnconnectedCameraWarnsAndEndsAvailable)
    {
        YarvoTest::CapturedQtMessages messages;
        camera->disconnect();
        // disconnect() sets Disconnecting at once, even on a camera that was never connected.
        EXPECT_EQ(camera->cameraStatus(), Camera::Disconnecting);
        ASSERT_TRUE(runUntil([this] { return camera->cameraStatus() == Camera::Available; }));
        EXPECT_TRUE(messages.contains("  disconnect() called, but API camera object is not connected."));
        EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    }

    class FailingConnectTest : public CameraTest
    {
    protected:
        // The simulated camera's connect is set to fail, so the fixture's camera cannot connect.
        static YarvoSim::CameraSpec failingCamera()
        {
            auto spec = simCamera("A1");
            spec.failures = YarvoSim::failConnect;
            return spec;
        }

        FailingConnectTest()
            : CameraTest{ failingCamera() }
        {}
    };

    /// One pass of discovery over the world, as the GUI thread would take it.
    YarvoQt::CamerasScannerThread::ScanResult scanOnce(Yarvo::Application &sdk)
    {
        using namespace std::chrono_literals;
        // The scanner runs on a thread of its own with the test's SDK application, and this
        // function takes its first result.
        YarvoQt::CamerasScannerThread scanner{ &sdk, { 1h, 1h, 1h } };
        std::atomic<bool> scanned{ false };
        // No context object: set on the scanner thread.
        QObject::connect(&scanner, &YarvoQt::CamerasScannerThread::camerasUpdated, [&scanned] { scanned = true; });
        scanner.start();
        EXPECT_TRUE(runUntil([&scanned] { return scanned.load(); }));
        // value() throws std::bad_optional_access if the scanner has no result to hand over.
        return scanner.takeScanResult().value();
    }

    struct StaleScanRow
    {
        const char *name;
        YarvoSim::Status discovered;
        // Pointer to the Camera operation the test runs between the two scans.
        void (Camera::*operation)();
    };

    // The row's name is printed in gtest output in place of the raw bytes of the struct.
    void PrintTo(const StaleScanRow &row, std::ostream *out)
    {
        *out << row.name;
    }

    class StaleScanTest
        : public CameraTest
        , public testing::WithParamInterface<StaleScanRow>
    {
    protected:
        StaleScanTest()
            : CameraTest{ simCamera("A1", GetParam().discovered) }
        {
            // Update stages last 1 ms, so the firmware-update case reaches Connected quickly. The
            // destructor restores 150 ms.
            YarvoSim::setFirmwareUpdateStageDuration(std::chrono::milliseconds{ 1 });
        }

        ~StaleScanTest() override
        {
            YarvoSim::setFirmwareUpdateStageDuration(std::chrono::milliseconds{ 150 });
        }
    };

    // Discovery reads states on a thread of its own, and the GUI thread handles the result later:
    // a state read before an operation, handled once the operation is done, is out of date.
    TEST_P(StaleScanTest, AScanReadBeforeAnOperationDoesNotUndoTheStatusItEndedIn)
    {
        // The scan is read before the operation starts, so its statesReadAt is earlier than the
        // operation. The operation is then run through the row's member pointer.
        const auto before = scanOnce(sdk);
        ASSERT_EQ(before.cameras.size(), 1U);
        (camera.get()->*GetParam().operation)();
        ASSERT_TRUE(runUntil([this] { return camera->cameraStatus() == Camera::Connected; }));

        // This scan shows the status from before the operation but was read earlier than the
        // operation ended, so the camera keeps Connected.
        camera->updateFromApiState(before.cameras.front().state, before.statesReadAt);
        EXPECT_EQ(camera->cameraStatus(), Camera::Connected);

        // A scan read after the operation still counts: here the camera was disconnected behind
        // the program's back.
        sdkCamera.disconnect();
        // The scan is read after the SDK-side disconnect, so its time is later than the operation
        // and its available state is applied.
        const auto after = scanOnce(sdk);
        ASSERT_EQ(after.cameras.size(), 1U);
        camera->updateFromApiState(after.cameras.front().state, after.statesReadAt);
        EXPECT_EQ(camera->cameraStatus(), Camera::Available);
        EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    }

    INSTANTIATE_TEST_SUITE_P(Operations,
                             StaleScanTest,
                             testing::Values(StaleScanRow{ "Connect", YarvoSim::Status::available, &Camera::connect },
                                             StaleScanRow{ "FirmwareUpdate",
                                                           YarvoSim::Status::firmwareUpdateRequired,
                                                           &Camera::updateFirmware }),
                             [](const testing::TestParamInfo<StaleScanRow> &info) { return info.param.name; });

    TEST_F(FailingConnectTest, FailedSdkConnectEndsAvailableWithOneError)
    {
        QSignalSpy statusChanges{ camera.get(), &Camera::cameraStatusChanged };
        camera->connect();
        // The wait needs both the error and Available, because they can arrive in either order.
        ASSERT_TRUE(runUntil([this] { return !errors.isEmpty() && camera->cameraStatus() == Camera::Available; }));
        // The extra 50 ms would let a second error from the same failed connect appear before the
        // count is checked.
        YarvoTest::runFor(50);
        EXPECT_EQ(errors.size(), 1);
        EXPECT_EQ(camera->cameraStatus(), Camera::Available);
    }
} // namespace
