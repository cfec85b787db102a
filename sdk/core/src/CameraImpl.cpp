/*
 * Implements one camera over a YarvoSim::CameraSpec: its connection state, status reporting,
 * injected failures, and captures that either render the simulated scene or replay a stored frame.
 * The spec, the presence flag, the connection state and the capture counter are shared under
 * m_mutex. Connect, disconnect and the captures take the lock to decide and snapshot, release it
 * to sleep through the configured delays and to render, then retake it only to record the outcome.
 * Status comes from statusLocked, which puts disappearance before the transient connection state
 * and that before the spec's own status; callers must hold the mutex when calling it.
 */
#include "sdk/core/src/CameraImpl.h"

#include "Yarvo/Version.h"
#include "sdk/common/Exception.h"
#include "sdk/core/sim/CameraModels.h"
#include "sdk/core/sim/Renderer.h"
#include "sdk/core/src/CaptureSettings.h"
#include "sdk/core/src/FrameData.h"
#include "sdk/core/src/Records.h"

#include <Yarvo/Limits.h>

#include <fmt/format.h>

#include <thread>

namespace Yarvo::Detail
{
    using YarvoSim::Status;

    namespace
    {
        FrameInfo newFrameInfo()
        {
            // Each frame is stamped with the current wall-clock time and the SDK version.
            return FrameInfo{ FrameInfo::TimeStamp{ std::chrono::system_clock::now() },
                              FrameInfo::SoftwareVersion::Core{ Version::sdkVersion() } };
        }

        /// Successive captures move the scene's one moving object a little.
        double scenePhase(std::uint64_t captureNumber)
        {
            // Example: capture 0 is at phase 0 and capture 3 at 1.05; the number comes from
            // m_captureCount, which each successful beginCapture advances by one.
            return 0.35 * static_cast<double>(captureNumber);
        }
    } // namespace

    CameraImpl::CameraImpl(YarvoSim::CameraSpec spec)
        : CameraImpl{ std::move(spec), nullptr }
    {}

    // A null replayedFrame makes a rendering camera. m_serialNumber is declared before m_spec, so
    // it is copied from spec before spec is moved from.
    CameraImpl::CameraImpl(YarvoSim::CameraSpec spec, std::shared_ptr<const FrameData> replayedFrame)
        : m_serialNumber{ spec.serialNumber }
        , m_replayedFrame{ std::move(replayedFrame) }
        , m_spec{ std::move(spec) }
    {}

    const std::string &CameraImpl::serialNumber() const
    {
        return m_serialNumber;
    }

    YarvoSim::CameraSpec CameraImpl::spec() const
    {
        std::lock_guard lock{ m_mutex };
        // Returns a copy, so the caller keeps a consistent snapshot after the lock is released.
        return m_spec;
    }

    void CameraImpl::modify(const std::function<void(YarvoSim::CameraSpec &)> &change)
    {
        std::lock_guard lock{ m_mutex };
        // The change runs under the mutex, so it must not call back into this camera: std::mutex
        // is not recursive.
        change(m_spec);
    }

    void CameraImpl::setPresent(bool present)
    {
        std::lock_guard lock{ m_mutex };
        m_present = present;
        // Leaving the world drops any connection, so a camera that comes back through
        // setPresent(true) starts at its spec status, not connected.
        if(!present)
        {
            m_connection = Connection::none;
        }
    }

    LeafTexts CameraImpl::infoTexts() const
    {
        // The injected failure is checked before the replay branch, so it applies to file cameras
        // too.
        throwIfFailing(YarvoSim::failInfo, "read the information of");
        if(m_replayedFrame)
        {
            return m_replayedFrame->cameraInfo;
        }
        // Built from a fresh spec snapshot, so changes made through modify show up on the next
        // call.
        return Sim::cameraInfoTexts(spec());
    }

    StateValues CameraImpl::state() const
    {
        throwIfFailing(YarvoSim::failState, "read the state of");
        std::lock_guard lock{ m_mutex };
        const Status status = statusLocked();
        std::optional<YarvoSim::InaccessibleReason> reason;
        // A reason is reported only with inaccessible; every other status gives none.
        if(status == Status::inaccessible)
        {
            reason = m_spec.inaccessibleReason;
        }
        return { status, reason, m_spec.ipv4Address };
    }

    Status CameraImpl::statusLocked() const
    {
        // Example: if a connected camera leaves the world, this reports disappeared, and
        // setPresent has already reset its connection to none.
        if(!m_present)
        {
            return Status::disappeared;
        }
        // With no connection activity, the camera reports whatever status its spec sets, such as
        // busy or available.
        switch(m_connection)
        {
            case Connection::connecting: return Status::connecting;
            case Connection::connected: return Status::connected;
            case Connection::disconnecting: return Status::disconnecting;
            case Connection::none: break;
        }
        return m_spec.status;
    }

    void CameraImpl::throwIfFailing(YarvoSim::Failure failure, const char *operation) const
    {
        std::lock_guard lock{ m_mutex };
        if((m_spec.failures & failure) != 0U)
        {
            throw Exceptions::Runtime{ fmt::format("Failed to {} camera {}: injected failure", operation, m_serialNumber) };
        }
    }

    void CameraImpl::connect()
    {
        std::chrono::milliseconds delay{};
        {
            std::lock_guard lock{ m_mutex };
            const auto refuse = [this](const char *reason) {
                return Exceptions::Runtime{ fmt::format("Failed to connect to camera {}: {}", m_serialNumber, reason) };
            };
            // An injected connect failure wins over every status check.
            if((m_spec.failures & YarvoSim::failConnect) != 0U)
            {
                throw refuse("injected failure");
            }
            switch(statusLocked())
            {
                // Already connected: returns without waiting through the delay again.
                case Status::connected: return;
                case Status::busy: throw refuse("the camera is in use by another process");
                case Status::firmwareUpdateRequired: throw refuse("the camera needs a firmware update");
                case Status::inaccessible: throw refuse("the camera is inaccessible");
                case Status::disappeared: throw refuse("the camera can no longer be found");
                case Status::updatingFirmware: throw refuse("the camera is updating its firmware");
                case Status::disconnecting: throw refuse("the camera is disconnecting");
                case Status::available:
                // A second caller that arrives while another is connecting also goes on and waits
                // its own delay.
                case Status::connecting: break;
            }
            m_connection = Connection::connecting;
            delay = m_spec.connectDelay;
        }
        // While the lock is released, other calls still run and see connecting.
        std::this_thread::sleep_for(delay);
        std::lock_guard lock{ m_mutex };
        // The camera may have left the world during the delay; setPresent(false) has then already
        // reset the connection to none.
        if(!m_present)
        {
            throw Exceptions::Runtime{ fmt::format(
                "Failed to connect to camera {}: the camera can no longer be found", m_serialNumber) };
        }
        m_connection = Connection::connected;
    }

    void CameraImpl::disconnect()
    {
        std::chrono::milliseconds delay{};
        {
            std::lock_guard lock{ m_mutex };
            if((m_spec.failures & YarvoSim::failDisconnect) != 0U)
            {
                throw Exceptions::Runtime{ fmt::format(
                    "Failed to disconnect camera {}: injected failure", m_serialNumber) };
            }
            // Disconnecting a camera that is not connected, including one that is still
            // connecting, does nothing.
            if(m_connection != Connection::connected)
            {
                return;
            }
            m_connection = Connection::disconnecting;
            // Disconnect waits the same delay that connect does.
            delay = m_spec.connectDelay;
        }
        std::this_thread::sleep_for(delay);
        std::lock_guard lock{ m_mutex };
        // The connection always ends as none, even if the camera disappeared during the delay.
        m_connection = Connection::none;
    }

    CameraImpl::CaptureTicket CameraImpl::beginCapture(YarvoSim::Failure failure, const char *operation)
    {
        std::lock_guard lock{ m_mutex };
        // Not connected is checked before the injected failure, so an unconnected camera reports
        // that instead.
        if(statusLocked() != Status::connected)
        {
            throw Exceptions::Runtime{ fmt::format(
                "Failed to {} with camera {}: the camera is not connected", operation, m_serialNumber) };
        }
        if((m_spec.failures & failure) != 0U)
        {
            throw Exceptions::Runtime{ fmt::format(
                "Failed to {} with camera {}: injected failure", operation, m_serialNumber) };
        }
        // The ticket copies the spec and takes the count before incrementing it. Concurrent
        // captures therefore get distinct numbers, and each renders from the spec as it was when
        // it began.
        return { m_spec, m_captureCount++ };
    }

    NeutralBalance CameraImpl::neutralBalance() const
    {
        if(m_replayedFrame)
        {
            return {}; // a replayed frame is not rendered
        }
        using Balance = Settings::Processing::Color::Balance;
        const CameraInfo camera = toCameraInfo(Sim::cameraInfoTexts(spec()));
        // Each channel's neutral value is the default that the settings give that balance node for
        // this camera's info.
        return { defaultValue(TypeTraits::TypeIdentity<Balance::Red>{}, camera).value(),
                 defaultValue(TypeTraits::TypeIdentity<Balance::Green>{}, camera).value(),
                 defaultValue(TypeTraits::TypeIdentity<Balance::Blue>{}, camera).value() };
    }

    std::shared_ptr<const FrameData> CameraImpl::capture3D(const Settings &settings)
    {
        // The settings are turned into parameters before the ticket is taken, so settings without
        // an acquisition throw without advancing the capture count.
        const Sim::CaptureParameters parameters = captureParameters(settings, neutralBalance());
        const CaptureTicket ticket = beginCapture(YarvoSim::failCapture3D, "capture a 3D frame");
        // The delay comes from the ticket's spec copy and runs without the lock.
        std::this_thread::sleep_for(ticket.spec.captureDelay);
        if(m_replayedFrame)
        {
            // A replay reuses the stored point cloud and camera info, but stamps the new settings
            // and time.
            return std::make_shared<const FrameData>(
                FrameData{ m_replayedFrame->pointCloud, settings, newFrameInfo(), m_replayedFrame->cameraInfo });
        }
        return std::make_shared<const FrameData>(FrameData{
            PointCloud{ Sim::renderPointCloud(ticket.spec.width, ticket.spec.height, parameters, scenePhase(ticket.number)) },
            settings,
            newFrameInfo(),
            Sim::cameraInfoTexts(ticket.spec) });
    }

    std::shared_ptr<const Frame2DData> CameraImpl::capture2D(const Settings2D &settings)
    {
        const Sim::CaptureParameters parameters = captureParameters(settings, neutralBalance());
        const CaptureTicket ticket = beginCapture(YarvoSim::failCapture2D, "capture a 2D frame");
        std::this_thread::sleep_for(ticket.spec.captureDelay);
        if(m_replayedFrame)
        {
            const PointCloud &cloud = m_replayedFrame->pointCloud;
            // A 2D capture from a replayed frame copies both colour images out of the stored point
            // cloud.
            return std::make_shared<const Frame2DData>(Frame2DData{
                cloud.copyImageRGBA(), cloud.copyImageSRGB(), settings, newFrameInfo(), m_replayedFrame->cameraInfo });
        }
        auto images = Sim::renderColorImages(ticket.spec.width, ticket.spec.height, parameters, scenePhase(ticket.number));
        return std::make_shared<const Frame2DData>(Frame2DData{
            std::move(images.linear), std::move(images.srgb), settings, newFrameInfo(), Sim::cameraInfoTexts(ticket.spec) });
    }
} // namespace Yarvo::Detail
