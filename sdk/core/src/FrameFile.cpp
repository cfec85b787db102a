#include "sdk/core/src/FrameFile.h"

#include "sdk/core/src/files/Ydf.h"

namespace Yarvo::Detail
{
    std::shared_ptr<const FrameData> loadFrameFile(const std::string &path)
    {
        YdfContents contents = readYdf(path);
        return std::make_shared<const FrameData>(
            FrameData{ std::move(contents.pointCloud), contents.info, std::move(contents.cameraInfo) });
    }

    void saveFrameFile(const std::string &path, const FrameData &frame)
    {
        writeYdf(path, YdfContents{ frame.pointCloud, frame.info, frame.cameraInfo, std::nullopt });
    }
} // namespace Yarvo::Detail
