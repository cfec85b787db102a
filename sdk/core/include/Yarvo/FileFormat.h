#pragma once

#include "Yarvo/Array2D.h"
#include "Yarvo/Color.h"
#include "Yarvo/Frame.h"

#include <string>

// The formats a 3D frame can be written in. Every file is written under a temporary name in the
// same folder and renamed when complete; a failure throws with the path in the message.
namespace Yarvo::FileFormat
{
    /// The SDK's own frame file (.ydf): everything the frame holds, read back bit for bit.
    class YDF
    {
    public:
        explicit YDF(std::string path);
        const std::string &path() const;

    private:
        std::string m_path;
    };

    /// PLY, binary little-endian: x y z float, red green blue uchar, nx ny nz float per vertex.
    class PLY
    {
    public:
        enum class Layout
        {
            /// All width x height points, NaN where there is no point.
            ordered = 0,
            /// Only the valid points.
            unordered = 1,
        };

        PLY(std::string path, Layout layout);
        const std::string &path() const;
        Layout layout() const;

    private:
        std::string m_path;
        Layout m_layout;
    };

    /// ASCII, one "x y z" line per valid point.
    class XYZ
    {
    public:
        explicit XYZ(std::string path);
        const std::string &path() const;

    private:
        std::string m_path;
    };

    /// PCD 0.7, binary, organised (width x height, NaN where there is no point), x y z rgb.
    class PCD
    {
    public:
        explicit PCD(std::string path);
        const std::string &path() const;

    private:
        std::string m_path;
    };
} // namespace Yarvo::FileFormat

namespace YARVO1078
{
    void save(const Yarvo::Frame &frame, const Yarvo::FileFormat::YDF &format);
    void save(const Yarvo::Frame &frame, const Yarvo::FileFormat::PLY &format);
    void save(const Yarvo::Frame &frame, const Yarvo::FileFormat::XYZ &format);
    void save(const Yarvo::Frame &frame, const Yarvo::FileFormat::PCD &format);
} // namespace YARVO1078

namespace Yarvo::Detail
{
    /// Writes a colour image; the path's extension (.png, .bmp, .jpg or .jpeg, any case) gives the type.
    void saveImageImpl(const Array2D<ColorRGBA> &image, const std::string &path);
    void saveImageImpl(const Array2D<ColorSRGB> &image, const std::string &path);
} // namespace Yarvo::Detail
