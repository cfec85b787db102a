#include "sdk/core/src/FileCamera.h"

#include "sdk/core/src/FrameFile.h"

namespace Yarvo::Detail
{
    namespace
    {
        std::string leafText(const LeafTexts &texts, const std::string &path)
        {
            for(const auto &[leafPath, text] : texts)
            {
                if(leafPath == path)
                {
                    return text;
                }
            }
            return {};
        }
    } // namespace

    std::shared_ptr<CameraImpl> openFileCamera(const std::string &path)
    {
        auto frame = loadFrameFile(path);
        YarvoSim::CameraSpec spec;
        spec.model = leafText(frame->cameraInfo, "Model");
        spec.serialNumber = leafText(frame->cameraInfo, "SerialNumber");
        spec.firmwareVersion = leafText(frame->cameraInfo, "FirmwareVersion");
        spec.status = YarvoSim::Status::available;
        spec.width = frame->pointCloud.width();
        spec.height = frame->pointCloud.height();
        return std::make_shared<CameraImpl>(std::move(spec), std::move(frame));
    }
} // namespace Yarvo::Detail
