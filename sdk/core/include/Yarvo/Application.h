#pragma once

#include "Yarvo/Camera.h"
#include "Yarvo/ComputeDevice.h"

#include <memory>
#include <string>
#include <vector>

namespace Yarvo
{
    namespace Detail
    {
        class ApplicationImpl;
    }

    /// The SDK's entry point. While any copy lives, the SDK's log hook and event sink are
    /// installed; the last copy to go clears them. Copies share one application.
    class Application
    {
    public:
        /// Throws Yarvo::Exceptions::InvalidVersion unless version is this library's own version.
        explicit Application(const std::string &version);

        /// Every camera the simulated world lists, in its fixed order, then the file cameras
        /// that a handle still keeps alive.
        std::vector<Camera> cameras() const;

        /// A camera that replays the frame of a .yfc file on every capture.
        Camera createFileCamera(const std::string &path) const;

        ComputeDevice computeDevice() const;

    private:
        std::shared_ptr<Detail::ApplicationImpl> m_impl;
    };
} // namespace Yarvo
