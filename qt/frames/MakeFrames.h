#pragma once

#include "qt/application/ApiWrapperPtr.h"
#include "qt/frames/Frame2D.h"
#include "qt/frames/Frame3D.h"

#include <Yarvo/Frame.h>
#include <Yarvo/Frame2D.h>
#include <Yarvo/PointCloud.h>
#include <Yarvo/Settings.h>

#include <QString>

#include <chrono>
#include <optional>
#include <string>

namespace YarvoQt
{
    /// What opening a frame file reads: the frame, its settings when the file holds them, and its
    /// point cloud.
    struct FrameFileContents
    {
        Yarvo::Frame frame;
        std::optional<Yarvo::Settings> settings;
        Yarvo::PointCloud pointCloud;
    };

    /// API thread: reads the frame file at `path` (local 8-bit encoding) and takes its parts.
    FrameFileContents readFrameFile(const std::string &path);

    /// A frame opened from the frame file at `filePath`, built from what was read there.
    ApiWrapperPtr<Frame3D> makeApiWrapperPtr(ExecutionContextManager &manager,
                                             FrameFileContents contents,
                                             const QString &filePath);

    /// A 3D capture with its settings and the time the capture took.
    ApiWrapperPtr<Frame3D> makeApiWrapperPtr(ExecutionContextManager &manager,
                                             Yarvo::Frame frame,
                                             std::chrono::microseconds captureTime);

    /// A 2D capture with its images, its settings and the time the capture took.
    ApiWrapperPtr<Frame2D> makeApiWrapperPtr(ExecutionContextManager &manager,
                                             Yarvo::Frame2D frame,
                                             std::chrono::microseconds captureTime);
} // namespace YarvoQt
