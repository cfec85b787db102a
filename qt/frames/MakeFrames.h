#pragma once

#include "qt/application/ApiWrapperPtr.h"
#include "qt/frames/Frame2D.h"
#include "qt/frames/Frame3D.h"

#include <Yarvo/Frame.h>
#include <Yarvo/Frame2D.h>

#include <QString>

#include <chrono>

namespace YarvoQt
{
    /// A frame opened from a frame file at `filePath`, with its settings when the file holds them.
    ApiWrapperPtr<Frame3D> makeApiWrapperPtr(ExecutionContextManager &manager, Yarvo::Frame frame, const QString &filePath);

    /// A 3D capture with its settings and the time the capture took.
    ApiWrapperPtr<Frame3D> makeApiWrapperPtr(ExecutionContextManager &manager,
                                             Yarvo::Frame frame,
                                             std::chrono::microseconds captureTime);

    /// A 2D capture with its images, its settings and the time the capture took.
    ApiWrapperPtr<Frame2D> makeApiWrapperPtr(ExecutionContextManager &manager,
                                             Yarvo::Frame2D frame,
                                             std::chrono::microseconds captureTime);
} // namespace YarvoQt
