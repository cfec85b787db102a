/*
 * Builds a CameraInfo for 3D and 2D frames alike by replaying the frame's stored leaf texts
 * through toCameraInfo.
 */
#include "sdk/core/src/FrameDataAccess.h"
#include "sdk/core/src/Records.h"

namespace Yarvo
{
    CameraInfo Frame::cameraInfo() const
    {
        return Detail::toCameraInfo(Detail::cameraInfoTextsOf(*this));
    }

    CameraInfo Frame2D::cameraInfo() const
    {
        return Detail::toCameraInfo(Detail::cameraInfoTextsOf(*this));
    }
} // namespace Yarvo
