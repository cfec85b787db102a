#pragma once

#include <Yarvo/Range.h>
#include <Yarvo/TypeTraits.h>

#include <set>

namespace Yarvo
{
    class CameraInfo;
}

// What each camera model allows and starts with, per settings node. The camera is named by its
// CameraInfo (its Model; its SerialNumber only for scripted limits, see YarvoSim/Limits.h).
// A camera model outside the known ones throws std::invalid_argument.
namespace Yarvo::Detail
{
    /// The valid range of a bounded node (the acquisition, colour and filter numbers of
    /// Settings, and the acquisition and colour numbers of Settings2D). It always lies inside the
    /// node's fixed check. A range that covers the whole value type (lowest to largest double,
    /// INT_MIN to INT_MAX, or 0 to 0 microseconds) means the camera sets no limit.
    template<typename Node>
    Range<typename Node::ValueType> validRange(TypeTraits::TypeIdentity<Node>, const CameraInfo &cameraInfo);

    /// The camera's default of any leaf of Settings or Settings2D, with its value set.
    template<typename Node>
    Node defaultValue(TypeTraits::TypeIdentity<Node>, const CameraInfo &cameraInfo);

    /// The enumerators of an enumeration node that the camera supports (Engine, the colour and
    /// reflection modes, Sampling/Color and Sampling/Pixel of Settings).
    template<typename Node>
    std::set<typename Node::ValueType> validValues(TypeTraits::TypeIdentity<Node>, const CameraInfo &cameraInfo);
} // namespace Yarvo::Detail
