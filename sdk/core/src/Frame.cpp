#include "Yarvo/Frame.h"

#include "Yarvo/FileFormat.h"
#include "sdk/common/Exception.h"
#include "sdk/core/src/FrameData.h"
#include "sdk/core/src/FrameFile.h"

namespace Yarvo
{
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

    FrameInfo Frame::info() const
    {
        return m_data->info;
    }

    void Frame::save(const std::string &path) const
    {
        YARVO1078::save(*this, FileFormat::YDF{ path });
    }

    const Detail::FrameData &Frame::data() const
    {
        return *m_data;
    }
} // namespace Yarvo
