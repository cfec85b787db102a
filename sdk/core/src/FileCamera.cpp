/*
 * Builds file cameras from a loaded frame. The frame's camera info is a list of path and text
 * pairs, read and rewritten by linear search. The copy handed to the camera gets a serial number
 * of its own before a spec is derived from it.
 */
#include "sdk/core/src/FileCamera.h"

#include "sdk/core/src/FrameData.h"

#include <algorithm>

namespace Yarvo::Detail
{
    namespace
    {
        const char *const serialNumberPath = "SerialNumber";

        std::string leafText(const LeafTexts &texts, const std::string &path)
        {
            const auto leaf = std::find_if(texts.begin(), texts.end(), [&path](const auto &t) { return t.first == path; });
            // A missing path gives an empty string, which callers of frameSerialNumber take to
            // mean a frame without a serial number.
            return leaf == texts.end() ? std::string{} : leaf->second;
        }

        void setLeafText(LeafTexts &texts, const std::string &path, const std::string &text)
        {
            const auto leaf = std::find_if(texts.begin(), texts.end(), [&path](const auto &t) { return t.first == path; });
            if(leaf == texts.end())
            {
                // A path that is not present yet is appended, so a frame without a SerialNumber
                // still gets one.
                texts.emplace_back(path, text);
                return;
            }
            leaf->second = text;
        }
    } // namespace

    std::string frameSerialNumber(const FrameData &frame)
    {
        return leafText(frame.cameraInfo, serialNumberPath);
    }

    std::string fileCameraSerialNumber(const std::string &frameSerialNumber, std::uint64_t number)
    {
        const std::string own = "F" + std::to_string(number);
        // Example: number 3 with frame serial "X" gives "X-F3"; with an empty serial it gives
        // "F3".
        return frameSerialNumber.empty() ? own : frameSerialNumber + "-" + own;
    }

    std::shared_ptr<CameraImpl> makeFileCamera(const FrameData &frame, const std::string &serialNumber)
    {
        // The frame is copied, so the caller's frame keeps its own serial number.
        auto replayed = std::make_shared<FrameData>(frame);
        setLeafText(replayed->cameraInfo, serialNumberPath, serialNumber);
        YarvoSim::CameraSpec spec;
        spec.model = leafText(replayed->cameraInfo, "Model");
        spec.serialNumber = serialNumber;
        spec.firmwareVersion = leafText(replayed->cameraInfo, "FirmwareVersion");
        // A file camera starts available and takes the size of the replayed point cloud.
        spec.status = YarvoSim::Status::available;
        spec.width = replayed->pointCloud.width();
        spec.height = replayed->pointCloud.height();
        return std::make_shared<CameraImpl>(std::move(spec), std::move(replayed));
    }
} // namespace Yarvo::Detail
