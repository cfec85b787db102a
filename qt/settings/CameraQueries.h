#pragma once

#include "sdk/datamodel/CameraInfo.h"

#include <Yarvo/Camera.h>
#include <Yarvo/Limits.h>

#include <set>

// What a camera allows and starts with for one settings node. Every call reads the camera's info
// and asks the SDK again; nothing is cached, so a query reflects the camera as it is now.
namespace YarvoQt::Settings
{
    template<typename Node>
    Yarvo::Range<typename Node::ValueType> validRange(const Yarvo::Camera &camera)
    {
        return Yarvo::Detail::validRange(Yarvo::Detail::TypeTraits::TypeIdentity<Node>{}, camera.info());
    }

    template<typename Node>
    Node defaultValue(const Yarvo::Camera &camera)
    {
        return Yarvo::Detail::defaultValue(Yarvo::Detail::TypeTraits::TypeIdentity<Node>{}, camera.info());
    }

    template<typename Node>
    std::set<typename Node::ValueType> validValues(const Yarvo::Camera &camera)
    {
        return Yarvo::Detail::validValues(Yarvo::Detail::TypeTraits::TypeIdentity<Node>{}, camera.info());
    }
} // namespace YarvoQt::Settings
