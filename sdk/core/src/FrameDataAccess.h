#pragma once

#include "Yarvo/Frame.h"
#include "Yarvo/Frame2D.h"
#include "sdk/core/src/LeafTexts.h"

// Lets a source file read a frame's camera information texts without the frame data (and so
// without the settings types), keeping the data-model records in their own source files.
namespace Yarvo::Detail
{
    const LeafTexts &cameraInfoTextsOf(const Frame &frame);
    const LeafTexts &cameraInfoTextsOf(const Frame2D &frame);
} // namespace Yarvo::Detail
