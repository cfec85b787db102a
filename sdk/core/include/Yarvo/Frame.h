#pragma once

#include "Yarvo/FrameInfo.h"
#include "Yarvo/PointCloud.h"

#include <memory>
#include <string>

namespace Yarvo
{
    class CameraInfo;
    class Settings;

    namespace Detail
    {
        struct FrameData;
    }

    /// A captured or loaded 3D frame. Copies share one immutable frame, safe to read from any thread.
    class Frame
    {
    public:
        /// An empty frame.
        Frame();

        /// Reads a .ydf frame file; throws with the path in the message if it cannot.
        explicit Frame(const std::string &path);

        explicit Frame(std::shared_ptr<const Detail::FrameData> data);

        PointCloud pointCloud() const;

        /// The settings the frame was captured with; throws when it has none (see hasSettings).
        Settings settings() const;

        FrameInfo info() const;
        CameraInfo cameraInfo() const;

        /// Writes the frame as a .ydf file.
        void save(const std::string &path) const;

        const Detail::FrameData &data() const;

    private:
        std::shared_ptr<const Detail::FrameData> m_data;
    };

    /// Whether the frame carries the settings it was captured with (a file may have none).
    bool hasSettings(const Frame &frame);
} // namespace Yarvo
