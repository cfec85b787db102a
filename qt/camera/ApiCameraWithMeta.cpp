/*
 * Builds a discovered-camera record: the SDK handle is moved in first, then its info and state are
 * read from it.
 */
#include "qt/camera/ApiCameraWithMeta.h"

namespace YarvoQt
{
    ApiCameraWithMeta::ApiCameraWithMeta(Yarvo::Camera sdkCamera)
        : camera{ std::move(sdkCamera) }
        , info{ camera.info() }
        , state{ camera.state() }
    {}
} // namespace YarvoQt
