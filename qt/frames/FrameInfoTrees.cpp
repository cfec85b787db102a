/*
 * Builds the read-only trees shown in a frame's info panels: frame info, with capture time and
 * size, and file info, with name, capture timestamp, camera and SDK version. Helpers format a
 * capture duration in milliseconds and a timestamp in local time. The trees are returned owned by
 * the caller, with the frame passed along to the container factory.
 */
#include "qt/frames/FrameInfoTrees.h"

#include "qt/frames/InfoTexts.h"
#include "qt/treemodel/TreeBuilding.h"

#include "sdk/datamodel/CameraInfo.h"

#include <ctime>
#include <iomanip>
#include <sstream>

namespace YarvoQt
{
    namespace
    {
        // Every row added through here uses addSettingsInfoLeaf with the same fixed trailing
        // arguments.
        void addRow(TreeModel::Container *container, const char *label, QString value)
        {
            TreeModel::addSettingsInfoLeaf(container, QString::fromLatin1(label), std::move(value), false, 0);
        }
    } // namespace

    void addCaptureTimeRow(TreeModel::Container *container, std::chrono::microseconds captureTime)
    {
        // Microseconds to milliseconds, shown with no decimals; for example 250000 µs gives 250.0
        // and is shown as "250 ms".
        const float milliseconds = static_cast<float>(captureTime.count()) / 1000.F;
        TreeModel::makeTreeLeaf(container,
                                "Capture Time",
                                fixedText(static_cast<double>(milliseconds), 0) + QStringLiteral(" ms"),
                                false);
    }

    QString captureTimestampText(std::chrono::system_clock::time_point timeStamp)
    {
        // Whole seconds, truncated toward zero.
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(timeStamp.time_since_epoch());
        const auto time = static_cast<std::time_t>(seconds.count());
        std::tm local{};
        // localtime_r writes into the caller's std::tm instead of a shared static buffer; on
        // failure the row shows the not-available text.
        if(localtime_r(&time, &local) == nullptr)
        {
            return notAvailableText;
        }
        std::ostringstream text;
        // Formats as date, then time, then the local time-zone abbreviation.
        text << std::put_time(&local, "%Y-%m-%d %H:%M:%S %Z");
        // A failed stream also falls back to the not-available text, so no partial string is
        // shown.
        if(!text)
        {
            return notAvailableText;
        }
        return QString::fromStdString(text.str());
    }

    std::unique_ptr<TreeModel::Container> makeFrameInfoTree(QObject *frame,
                                                            const std::optional<std::chrono::microseconds> &captureTime,
                                                            const char *sizeLabel,
                                                            std::size_t width,
                                                            std::size_t height)
    {
        auto root = TreeModel::makeTreeContainer(frame, "Frame Info");
        // The capture-time row appears only when a capture time is known; the size row always
        // does.
        if(captureTime)
        {
            addCaptureTimeRow(root.get(), *captureTime);
        }
        // For example, width 1944 and height 1200 give "1944 x 1200".
        TreeModel::makeTreeLeaf(root.get(),
                                sizeLabel,
                                QString::number(width) + QStringLiteral(" x ") + QString::number(height),
                                false);
        return root;
    }

    std::unique_ptr<TreeModel::Container> makeFileInfoTree(QObject *frame,
                                                           const QString &fileName,
                                                           const Yarvo::FrameInfo &info,
                                                           const Yarvo::CameraInfo &cameraInfo,
                                                           bool hasSettings)
    {
        auto root = TreeModel::makeTreeContainer(frame, "File Info");
        TreeModel::makeTreeLeaf(root.get(), "File Name", fileName, false);
        // value() is called without a check, so the timestamp is taken as always present in the
        // frame info.
        addRow(root.get(), "Captured", captureTimestampText(info.get<Yarvo::FrameInfo::TimeStamp>().value()));
        const auto &serialNumber = cameraInfo.get<Yarvo::CameraInfo::SerialNumber>();
        // An empty serial number hides both camera rows, the model as well as the serial number.
        if(!serialNumber.value().empty())
        {
            addRow(root.get(), "Camera Model", upperCaseFirst(cameraInfo.get<Yarvo::CameraInfo::ModelName>().toString()));
            addRow(root.get(), "Camera Serial Number", upperCaseFirst(serialNumber.toString()));
        }
        // The SDK version row is shown only for frames that carry settings.
        if(hasSettings)
        {
            addRow(root.get(),
                   "Yarvo SDK Version",
                   upperCaseFirst(info.get<Yarvo::FrameInfo::SoftwareVersion::Core>().toString()));
        }
        return root;
    }
} // namespace YarvoQt
