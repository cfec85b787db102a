/*
 * Picks the single message shown for a frame the views cannot draw in full.
 */
#include "qt/views/NotShownMessage.h"

#include "qt/frames/Frame3D.h"
#include "qt/views/FrameView3D.h"
#include "qt/views/TextureLimit.h"

namespace YarvoQt
{
    QString notShownMessage(const FrameBase &frame)
    {
        // Size is checked first, so a too-large 3D frame gets only that message, even if its box
        // is also broken.
        if(!fitsTextureLimit(frame))
        {
            return tooLargeToShowMessage(frame);
        }
        if(const auto *frame3D = qobject_cast<const Frame3D *>(&frame))
        {
            return roiBoxProblem(*frame3D);
        }
        return {};
    }
} // namespace YarvoQt
