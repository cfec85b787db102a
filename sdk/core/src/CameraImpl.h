#pragma once

#include "sdk/core/src/CaptureSettings.h"
#include "sdk/core/src/LeafTexts.h"
#include "sdk/core/src/StateValues.h"

#include <YarvoSim/CameraSpec.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace Yarvo::Detail
{
    struct FrameData;
    struct Frame2DData;

    /// One camera: a simulated one that renders the scene, or a file camera that replays a frame.
    /// Every member may be called from several threads at once; the mutex guards the state, and
    /// nothing slow (delays, rendering) runs while it is held.
    class CameraImpl
    {
    public:
        explicit CameraImpl(YarvoSim::CameraSpec spec);
        CameraImpl(YarvoSim::CameraSpec spec, std::shared_ptr<const FrameData> replayedFrame);

        const std::string &serialNumber() const;

        YarvoSim::CameraSpec spec() const;
        void modify(const std::function<void(YarvoSim::CameraSpec &)> &change);
        /// A camera that left the world reports disappeared and refuses to connect or capture.
        void setPresent(bool present);

        LeafTexts infoTexts() const;
        StateValues state() const;

        void connect();
        void disconnect();

        std::shared_ptr<const FrameData> capture3D(const Settings &settings);
        std::shared_ptr<const Frame2DData> capture2D(const Settings2D &settings);

    private:
        enum class Connection
        {
            none,
            connecting,
            connected,
            disconnecting,
        };

        struct CaptureTicket
        {
            YarvoSim::CameraSpec spec;
            std::uint64_t number;
        };

        YarvoSim::Status statusLocked() const;
        void throwIfFailing(YarvoSim::Failure failure, const char *operation) const;
        CaptureTicket beginCapture(YarvoSim::Failure failure, const char *operation);
        NeutralBalance neutralBalance() const;

        const std::string m_serialNumber;
        const std::shared_ptr<const FrameData> m_replayedFrame;
        mutable std::mutex m_mutex;
        YarvoSim::CameraSpec m_spec;
        bool m_present = true;
        Connection m_connection = Connection::none;
        std::uint64_t m_captureCount = 0;
    };
} // namespace Yarvo::Detail
