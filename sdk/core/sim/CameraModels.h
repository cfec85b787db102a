#pragma once

#include "sdk/core/src/LeafTexts.h"

#include <YarvoSim/CameraSpec.h>

#include <string>

namespace Yarvo::Sim
{
    /// Whether `model` names one of the CameraInfo Model enumerators.
    bool isKnownModel(const std::string &model);

    /// The CameraInfo leaf texts of a simulated camera: model name, revision and user-data size
    /// come from its model.
    Detail::LeafTexts cameraInfoTexts(const YarvoSim::CameraSpec &camera);
} // namespace Yarvo::Sim
