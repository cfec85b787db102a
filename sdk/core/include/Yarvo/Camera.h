#pragma once

#include "Yarvo/Frame.h"
#include "Yarvo/Frame2D.h"

#include <memory>

// The records and settings are declared only: include sdk/datamodel/CameraInfo.h,
// sdk/datamodel/CameraState.h, Yarvo/Settings.h and Yarvo/Settings2D.h where they are used.
namespace Yarvo
{
    class CameraInfo;
    class CameraState;
    class Settings;
    class Settings2D;

    namespace Detail
    {
        class CameraImpl;
    }

    /// One camera of the simulated world, or a file camera. Copies share the camera; its state
    /// sits behind its own mutex, so any thread may call any member at once, and so may the
    /// firmware, capture assistant and calibration calls that take the camera.
    class Camera
    {
    public:
        /// A handle to no camera; every call but the copy throws.
        Camera() = default;
        explicit Camera(std::shared_ptr<Detail::CameraImpl> impl);

        CameraInfo info() const;
        CameraState state() const;

        /// Throws when the camera is busy, needs a firmware update, is inaccessible or has gone.
        Camera &connect();
        void disconnect();

        /// Throws unless the camera is connected. Unset nodes take the camera's defaults.
        Frame capture(const Settings &settings);
        Frame2D capture(const Settings2D &settings);

    private:
        std::shared_ptr<Detail::CameraImpl> m_impl;
    };
} // namespace Yarvo
