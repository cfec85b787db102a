/*
 * Frame is a handle to immutable FrameData held through a shared pointer. It is built empty,
 * loaded from a file, or wrapped around the data a capture produced. Its accessors return copies
 * of the parts.
 */
#include "Yarvo/Frame.h"

#include "Yarvo/FileFormat.h"
#include "sdk/common/Exception.h"
#include "sdk/core/src/FrameData.h"
#include "sdk/core/src/FrameFile.h"
#include "sdk/core/src/FrameDataAccess.h"

namespace Yarvo
{
    // A default frame owns an empty FrameData instead of a null pointer.
    Frame::Frame()
        : m_data{ std::make_shared<const Detail::FrameData>() }
    {}

    Frame::Frame(const std::string &path)
        : m_data{ Detail::loadFrameFile(path) }
    {}

    Frame::Frame(std::shared_ptr<const Detail::FrameData> data)
        : m_data{ std::move(data) }
    {}

    PointCloud Frame::pointCloud() const
    {
        return m_data->pointCloud;
    }

    Settings Frame::settings() const
    {
        // Settings are optional in FrameData, so asking a frame without them throws Logic;
        // hasSettings lets callers check first.
        if(!m_data->settings)
        {
            throw Exceptions::Logic{ "This frame holds no settings" };
        }
        return *m_data->settings;
    }

    FrameInfo Frame::info() const
    {
        return m_data->info;
    }

    void Frame::save(const std::string &path) const
    {
        // Saving by path always writes the YDF format.
        YARVO1078::save(*this, FileFormat::YDF{ path });
    }

    const Detail::FrameData &Frame::data() const
    {
        return *m_data;
    }

    namespace Detail
    {
        const LeafTexts &cameraInfoTextsOf(const Frame &frame)
        {
            return frame.data().cameraInfo;
        }
    } // namespace Detail

    bool hasSettings(const Frame &frame)
    {
        return frame.data().settings.has_value();
    }
} // namespace Yarvo
