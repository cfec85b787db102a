#pragma once

#include "qt/treemodel/Container.h"

#include <Yarvo/FrameInfo.h>

#include <QObject>
#include <QString>

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>

namespace Yarvo
{
    class CameraInfo;
}

namespace YarvoQt
{
    /// Adds "Capture Time" in whole milliseconds, such as "1235 ms" for 1234567 microseconds.
    void addCaptureTimeRow(TreeModel::Container *container, std::chrono::microseconds captureTime);

    /// Local date, time and zone abbreviation, such as "2024-03-05 14:07:09 CET"; "N/A" when the
    /// time cannot be converted to local time.
    QString captureTimestampText(std::chrono::system_clock::time_point timeStamp);

    /// The "Frame Info" tree: the capture time when there is one, and the size of the image or
    /// point cloud under `sizeLabel`. Its root's parent is `frame`.
    std::unique_ptr<TreeModel::Container> makeFrameInfoTree(QObject *frame,
                                                            const std::optional<std::chrono::microseconds> &captureTime,
                                                            const char *sizeLabel,
                                                            std::size_t width,
                                                            std::size_t height);

    /// The "File Info" tree of a 3D frame that belongs to a file. Its root's parent is `frame`.
    std::unique_ptr<TreeModel::Container> makeFileInfoTree(QObject *frame,
                                                           const QString &fileName,
                                                           const Yarvo::FrameInfo &info,
                                                           const Yarvo::CameraInfo &cameraInfo,
                                                           bool hasSettings);
} // namespace YarvoQt
