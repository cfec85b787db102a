/*
 * Small value types that name an export path, plus a layout for PLY, and save overloads that pick
 * the matching writer by format type. YDF is handed the whole frame data, while PLY, XYZ and PCD
 * are handed only the point cloud.
 */
#include "Yarvo/FileFormat.h"

#include "sdk/core/src/FrameFile.h"
#include "sdk/core/src/files/PointCloudExports.h"

namespace Yarvo::FileFormat
{
    YDF::YDF(std::string path)
        : m_path{ std::move(path) }
    {}

    const std::string &YDF::path() const
    {
        return m_path;
    }

    PLY::PLY(std::string path, Layout layout)
        : m_path{ std::move(path) }
        , m_layout{ layout }
    {}

    const std::string &PLY::path() const
    {
        return m_path;
    }

    PLY::Layout PLY::layout() const
    {
        return m_layout;
    }

    XYZ::XYZ(std::string path)
        : m_path{ std::move(path) }
    {}

    const std::string &XYZ::path() const
    {
        return m_path;
    }

    PCD::PCD(std::string path)
        : m_path{ std::move(path) }
    {}

    const std::string &PCD::path() const
    {
        return m_path;
    }
} // namespace Yarvo::FileFormat

namespace YARVO1078
{
    void save(const Yarvo::Frame &frame, const Yarvo::FileFormat::YDF &format)
    {
        // YDF gets the whole FrameData, the same form that loadFrameFile returns when a Frame is
        // read from a path.
        Yarvo::Detail::saveFrameFile(format.path(), frame.data());
    }

    void save(const Yarvo::Frame &frame, const Yarvo::FileFormat::PLY &format)
    {
        // Only the ordered layout passes true; any other layout passes false.
        Yarvo::Detail::writePly(format.path(), frame.pointCloud(), format.layout() == Yarvo::FileFormat::PLY::Layout::ordered);
    }

    void save(const Yarvo::Frame &frame, const Yarvo::FileFormat::XYZ &format)
    {
        Yarvo::Detail::writeXyz(format.path(), frame.pointCloud());
    }

    void save(const Yarvo::Frame &frame, const Yarvo::FileFormat::PCD &format)
    {
        Yarvo::Detail::writePcd(format.path(), frame.pointCloud());
    }
} // namespace YARVO1078
