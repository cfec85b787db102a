/*
 * Camera is a thin handle over a shared Detail::CameraImpl. Each member checks that the handle
 * points at a camera, forwards to the impl, and converts the result into a public type: info,
 * state, Frame or Frame2D.
 */
#include "Yarvo/Camera.h"

#include "sdk/common/Exception.h"
#include "sdk/core/src/CameraImpl.h"
#include "sdk/core/src/Records.h"

namespace Yarvo
{
    namespace
    {
        // A handle built from a null pointer has no impl; every member goes through here, so such
        // a handle throws Logic instead of dereferencing null.
        Detail::CameraImpl &checked(const std::shared_ptr<Detail::CameraImpl> &impl)
        {
            if(!impl)
            {
                throw Exceptions::Logic{ "This Yarvo::Camera handle refers to no camera" };
            }
            return *impl;
        }
    } // namespace

    Camera::Camera(std::shared_ptr<Detail::CameraImpl> impl)
        : m_impl{ std::move(impl) }
    {}

    CameraInfo Camera::info() const
    {
        return Detail::toCameraInfo(checked(m_impl).infoTexts());
    }

    CameraState Camera::state() const
    {
        return Detail::toCameraState(checked(m_impl).state());
    }

    Camera &Camera::connect()
    {
        checked(m_impl).connect();
        // Returning the handle lets a connect be chained straight into a capture.
        return *this;
    }

    void Camera::disconnect()
    {
        checked(m_impl).disconnect();
    }

    Frame Camera::capture(const Settings &settings)
    {
        return Frame{ checked(m_impl).capture3D(settings) };
    }

    Frame2D Camera::capture(const Settings2D &settings)
    {
        return Frame2D{ checked(m_impl).capture2D(settings) };
    }
} // namespace Yarvo
