/*
 * Builds the QML-side 3D and 2D frame wrappers from SDK frames that were either read from a frame
 * file or just captured. Opening a file takes two steps: readFrameFile pulls the settings and
 * point cloud out of the file's frame, and the matching makeApiWrapperPtr wraps them. A capture is
 * split and wrapped in one call. A frame from a file carries its path and no capture time, a
 * captured frame the capture time and no path.
 */
#include "qt/frames/MakeFrames.h"

#include <Yarvo/Settings.h>
#include <Yarvo/Settings2D.h>

namespace YarvoQt
{
    FrameFileContents readFrameFile(const std::string &path)
    {
        Yarvo::Frame frame{ path };
        std::optional<Yarvo::Settings> settings;
        // Settings are read only when the frame holds them; otherwise the optional stays empty.
        if(Yarvo::hasSettings(frame))
        {
            settings = frame.settings();
        }
        Yarvo::PointCloud pointCloud = frame.pointCloud();
        // The settings and point cloud are read before the frame is moved into the result.
        return { std::move(frame), std::move(settings), std::move(pointCloud) };
    }

    ApiWrapperPtr<Frame3D> makeApiWrapperPtr(ExecutionContextManager &manager,
                                             FrameFileContents contents,
                                             const QString &filePath)
    {
        // Only the file path is set; the capture time is std::nullopt.
        return { manager,
                 new Frame3D{ manager, std::move(contents.frame), std::move(contents.settings), contents.pointCloud,
                              filePath, std::nullopt } };
    }

    ApiWrapperPtr<Frame3D> makeApiWrapperPtr(ExecutionContextManager &manager,
                                             Yarvo::Frame frame,
                                             std::chrono::microseconds captureTime)
    {
        // Settings are read without the hasSettings check that the file path makes.
        Yarvo::Settings settings = frame.settings();
        const Yarvo::PointCloud pointCloud = frame.pointCloud();
        return { manager, new Frame3D{ manager, std::move(frame), std::move(settings), pointCloud, std::nullopt, captureTime } };
    }

    ApiWrapperPtr<Frame2D> makeApiWrapperPtr(ExecutionContextManager &manager,
                                             Yarvo::Frame2D frame,
                                             std::chrono::microseconds captureTime)
    {
        // The images and settings are read before the frame is moved into the wrapper, and the 2D
        // frame gets no file path.
        auto imageRGBA = frame.imageRGBA();
        auto imageSRGB = frame.imageSRGB();
        auto settings = frame.settings();
        return { manager,
                 new Frame2D{ manager, std::move(frame), std::move(imageRGBA), std::move(imageSRGB), std::move(settings),
                              std::nullopt, captureTime } };
    }
} // namespace YarvoQt
