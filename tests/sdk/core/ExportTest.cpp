/*
 * Checks the point-cloud and image exporters by writing into a per-process temporary folder and
 * reading the bytes back. A 97 by 60 render of the simulated scene feeds every test. PLY, XYZ and
 * PCD output are checked against its points, header fields and per-record sizes, and PCL's
 * converter reads the PLY and PCD files when it is installed. PNG and BMP images must decode to
 * the exact sRGB pixels. A failed save must throw an IO exception naming the path and leave
 * neither the target nor any name containing ".~" behind.
 */
#include "Yarvo/FileFormat.h"
#include "sdk/common/Exception.h"
#include "sdk/core/src/files/PointCloudExports.h"
#include "tests/sdk/core/TestClouds.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace
{
    namespace fs = std::filesystem;

    // Keyed by process id so that test processes running at once do not share files;
    // create_directories does nothing when the folder already exists, and nothing here removes it.
    fs::path tempDir()
    {
        auto dir = fs::temp_directory_path() / ("yarvo-export-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        return dir;
    }

    std::string readText(const fs::path &path)
    {
        std::ifstream in{ path, std::ios::binary };
        // Reads the whole file as bytes; binary mode keeps line endings and the binary payload
        // unchanged.
        return { std::istreambuf_iterator<char>{ in }, {} };
    }

    /// The header of a PLY or PCD file: everything up to and including its end marker line.
    std::string headerOf(const std::string &file, const std::string &endMarker)
    {
        // Gives an empty string when the marker is absent, so a test that asserts a non-empty
        // header stops there instead of measuring a wrong payload.
        const auto end = file.find(endMarker);
        return end == std::string::npos ? std::string{} : file.substr(0, end + endMarker.size());
    }

    bool hasLine(const std::string &text, const std::string &line)
    {
        // The leading newline lets the first line match, and the trailing one stops "element
        // vertex 58" from matching when "element vertex 5" is asked for.
        return ("\n" + text).find("\n" + line + "\n") != std::string::npos;
    }

    bool noTemporaryFilesIn(const fs::path &dir)
    {
        for(const auto &entry : fs::directory_iterator{ dir })
        {
            // Any name containing ".~" counts as a file left over from an interrupted write.
            if(entry.path().filename().string().find(".~") != std::string::npos)
            {
                return false;
            }
        }
        return true;
    }

    /// Runs one of PCL's command-line tools; false when they are not installed.
    bool pclToolsInstalled()
    {
        // Only the presence of this one executable is checked.
        return fs::exists("/usr/bin/pcl_converter");
    }

    int run(const std::string &command)
    {
        // The tool's output is discarded; the result is std::system's status, which the caller
        // compares with 0.
        return std::system((command + " > /dev/null 2>&1").c_str());
    }

    /// The value of a header field ("POINTS", "WIDTH") of an ASCII or binary PCD file.
    std::string pcdField(const std::string &file, const std::string &field)
    {
        std::istringstream in{ file };
        std::string line;
        while(std::getline(in, line))
        {
            // rfind from position 0 is a starts-with test, and the trailing space keeps "WIDTH"
            // from matching a longer key. The first matching line wins, and an absent field gives
            // an empty string.
            if(line.rfind(field + " ", 0) == 0)
            {
                return line.substr(field.size() + 1);
            }
        }
        return {};
    }
} // namespace

class Export : public testing::Test
{
protected:
    // Members are initialised in declaration order, so cloud exists before all and valid read it;
    // here all is 97 * 60 = 5820.
    const Yarvo::PointCloud cloud = YarvoTest::smallSceneCloud(97, 60);
    const std::size_t all = cloud.width() * cloud.height();
    const std::size_t valid = YarvoTest::validPoints(cloud);
    const fs::path dir = tempDir();
};

TEST_F(Export, PlyHeadersAndSizesFollowTheLayout)
{
    struct Case
    {
        bool ordered;
        std::size_t vertices;
    };
    // Some points must be invalid, or the ordered and unordered files would hold the same vertex
    // count and the test could not tell the layouts apart.
    ASSERT_LT(valid, all);
    for(const Case c : { Case{ true, all }, Case{ false, valid } })
    {
        const auto path = dir / (c.ordered ? "ordered.ply" : "unordered.ply");
        Yarvo::Detail::writePly(path.string(), cloud, c.ordered);
        const std::string file = readText(path);
        const std::string header = headerOf(file, "end_header\n");
        EXPECT_EQ(header.rfind("ply\nformat binary_little_endian 1.0\n", 0), 0U);
        EXPECT_TRUE(hasLine(header, "element vertex " + std::to_string(c.vertices))) << header;
        EXPECT_TRUE(hasLine(header, "property float x"));
        EXPECT_TRUE(hasLine(header, "property uchar red"));
        EXPECT_TRUE(hasLine(header, "property float nz"));
        // 27 bytes per vertex fits three float coordinates, three uchar colours and three float
        // normals: 12 + 3 + 12.
        EXPECT_EQ(file.size(), header.size() + c.vertices * 27);

        // The first record of an unordered file is the first valid point.
        const auto points = cloud.copyPointsXYZW();
        // The ordered case takes the first point whatever its z; the unordered case takes the
        // first whose z is not NaN.
        const auto *first = std::find_if(points.begin(), points.end(), [&](const auto &p) {
            return c.ordered || !std::isnan(p.z);
        });
        float x = 0.F;
        std::memcpy(&x, file.data() + header.size(), sizeof x);
        // Compared as bytes, not with ==, so a NaN x written for an invalid point in the ordered
        // file still matches.
        EXPECT_TRUE(std::memcmp(&x, &first->x, sizeof x) == 0);
    }
    EXPECT_TRUE(noTemporaryFilesIn(dir));
}

TEST_F(Export, XyzHasOneLinePerValidPoint)
{
    const auto path = dir / "points.xyz";
    Yarvo::Detail::writeXyz(path.string(), cloud);
    std::istringstream in{ readText(path) };
    std::string line;
    std::size_t lines = 0;
    const auto points = cloud.copyPointsXYZW();
    const auto *p = points.begin();
    while(std::getline(in, line))
    {
        // The file holds only valid points, so invalid ones in the cloud are stepped over to keep
        // the two in step.
        while(std::isnan(p->z))
        {
            ++p;
        }
        float x = 0.F;
        float y = 0.F;
        float z = 0.F;
        std::istringstream fields{ line };
        fields >> x >> y >> z;
        ASSERT_TRUE(fields) << line;
        // Exact float equality means each value must be printed with enough digits to read back to
        // the same float.
        EXPECT_EQ(x, p->x);
        EXPECT_EQ(z, p->z) << "shortest text that reads back exactly";
        ++p;
        ++lines;
    }
    EXPECT_EQ(lines, valid);
}

TEST_F(Export, PcdIsOrganisedBinary)
{
    const auto path = dir / "cloud.pcd";
    Yarvo::Detail::writePcd(path.string(), cloud);
    const std::string file = readText(path);
    const std::string header = headerOf(file, "DATA binary\n");
    ASSERT_FALSE(header.empty());
    EXPECT_TRUE(hasLine(header, "VERSION 0.7"));
    EXPECT_EQ(pcdField(header, "WIDTH"), std::to_string(cloud.width()));
    EXPECT_EQ(pcdField(header, "HEIGHT"), std::to_string(cloud.height()));
    EXPECT_EQ(pcdField(header, "POINTS"), std::to_string(all));
    // The payload is 16 bytes for every point, invalid ones included, since the file keeps the
    // full width by height grid.
    EXPECT_EQ(file.size(), header.size() + all * 16);
}

TEST_F(Export, PclReadsOurPlyAndPcdFiles)
{
    if(!pclToolsInstalled())
    {
        GTEST_SKIP() << "PCL's command-line tools (pcl-tools) are not installed";
    }
    struct Case
    {
        const char *name;
        std::function<void(const std::string &)> write;
        std::size_t points;
    };
    const std::vector<Case> cases{
        { "unordered.ply", [&](const std::string &p) { Yarvo::Detail::writePly(p, cloud, false); }, valid },
        { "ordered.ply", [&](const std::string &p) { Yarvo::Detail::writePly(p, cloud, true); }, all },
        { "organised.pcd", [&](const std::string &p) { Yarvo::Detail::writePcd(p, cloud); }, all },
    };
    for(const auto &c : cases)
    {
        const auto source = dir / c.name;
        const auto converted = dir / (std::string{ c.name } + ".ascii.pcd");
        c.write(source.string());
        // Paths are single-quoted for the shell. pcl_converter must exit with 0 and write an ASCII
        // PCD whose POINTS field is the expected count.
        ASSERT_EQ(run("pcl_converter -f ascii '" + source.string() + "' '" + converted.string() + "'"), 0) << c.name;
        const std::string ascii = readText(converted);
        EXPECT_EQ(pcdField(ascii, "POINTS"), std::to_string(c.points)) << c.name;
        EXPECT_TRUE(hasLine(ascii, "DATA ascii")) << c.name;
    }
}

TEST_F(Export, ColourImagesDecodeToTheFramePixels)
{
    const auto srgb = cloud.copyImageSRGB();
    for(const char *name : { "colors.png", "colors.BMP" })
    {
        const auto path = dir / name;
        // PNG and BMP are lossless, so after conversion to RGBA8888 each row must equal the source
        // bytes; the upper-case "BMP" extension must work as well.
        Yarvo::Detail::saveImageImpl(srgb, path.string());
        QImage image{ QString::fromStdString(path.string()) };
        ASSERT_FALSE(image.isNull()) << name;
        image = image.convertToFormat(QImage::Format_RGBA8888);
        ASSERT_EQ(static_cast<std::size_t>(image.width()), srgb.width());
        ASSERT_EQ(static_cast<std::size_t>(image.height()), srgb.height());
        for(std::size_t row = 0; row < srgb.height(); ++row)
        {
            // Only width * 4 bytes of each scan line are compared, so any padding QImage adds at
            // the end of a row is ignored.
            EXPECT_EQ(std::memcmp(image.constScanLine(static_cast<int>(row)), srgb.data() + row * srgb.width(), srgb.width() * 4), 0)
                << name << " row " << row;
        }
    }
    const auto jpg = dir / "colors.jpg";
    // JPEG is lossy, so the test only checks that the file decodes.
    Yarvo::Detail::saveImageImpl(cloud.copyImageRGBA(), jpg.string());
    EXPECT_FALSE(QImage{ QString::fromStdString(jpg.string()) }.isNull()) << "lossy, but readable";
}

TEST_F(Export, FailuresNameThePathAndLeaveNothingBehind)
{
    const std::string unsupported = (dir / "colors.tiff").string();
    const std::string missingFolder = (dir / "missing" / "cloud.ply").string();
    const std::vector<std::pair<std::string, std::function<void()>>> cases{
        { unsupported, [&] { Yarvo::Detail::saveImageImpl(cloud.copyImageRGBA(), unsupported); } },
        { missingFolder, [&] { Yarvo::Detail::writePly(missingFolder, cloud, true); } },
    };
    // Each write must throw; reaching ADD_FAILURE means it returned normally.
    for(const auto &[path, write] : cases)
    {
        try
        {
            write();
            ADD_FAILURE() << path;
        }
        catch(const Yarvo::Exceptions::IO &e)
        {
            EXPECT_NE(Yarvo::toString(e).find("Failed saving '" + path + "'"), std::string::npos) << Yarvo::toString(e);
        }
    }
    // A failed save must leave neither the target file nor a temporary file.
    EXPECT_FALSE(fs::exists(unsupported));
    EXPECT_TRUE(noTemporaryFilesIn(dir));
}
