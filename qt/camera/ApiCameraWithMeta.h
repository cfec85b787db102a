#pragma once

#include "sdk/datamodel/CameraInfo.h"
#include "sdk/datamodel/CameraState.h"

#include <Yarvo/Camera.h>

namespace YarvoQt
{
    /// One discovered camera: the SDK handle (copies share the camera) with its info and state as
    /// read when it was found.
    struct ApiCameraWithMeta
    {
        /// Reads the info and the state on the calling thread.
        explicit ApiCameraWithMeta(Yarvo::Camera camera);

        Yarvo::Camera camera;
        Yarvo::CameraInfo info;
        Yarvo::CameraState state;
    };
} // namespace YarvoQt
