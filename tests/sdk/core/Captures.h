#pragma once

#include "Yarvo/Camera.h"

// Captures with settings built in their own source file, so that a test may use the data-model
// records without the settings types in the same file.
namespace YarvoTest
{
    /// One acquisition whose nodes are unset, plus a depth range when depthMax > 0.
    Yarvo::Frame capture3D(Yarvo::Camera &camera, double depthMax = 0.);
    Yarvo::Frame2D capture2D(Yarvo::Camera &camera);
    /// As capture2D, with the colour balance set to the camera's defaults and red scaled by redScale.
    Yarvo::Frame2D capture2DWithDefaultBalance(Yarvo::Camera &camera, double redScale);
} // namespace YarvoTest
