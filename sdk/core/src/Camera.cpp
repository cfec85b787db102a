#include "Yarvo/Camera.h"

#include "sdk/common/Exception.h"
#include "sdk/core/src/CameraImpl.h"

namespace Yarvo
{
    namespace
    {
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

    Camera &Camera::connect()
    {
        checked(m_impl).connect();
        return *this;
    }

    void Camera::disconnect()
    {
        checked(m_impl).disconnect();
    }
} // namespace Yarvo
