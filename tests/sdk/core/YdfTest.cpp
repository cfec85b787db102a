/*
 * Exercises the frame-file writer and reader in Yarvo::Detail through whole files and in-memory
 * byte buffers. Each test writes a YdfContents built from a generated cloud, frame info, camera
 * info and optional settings text. It then reads the file back from disk, or re-parses a copy of
 * its bytes that may be cut short or patched. Files go to a per-process temporary folder that all
 * tests share, so each test uses its own file name.
 */
#include "sdk/common/Exception.h"
#include "sdk/core/src/files/Ydf.h"
#include "tests/sdk/core/TestClouds.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <vector>

using Yarvo::Detail::YdfContents;

namespace
{
    std::filesystem::path tempDir()
    {
        // Keying the folder on the process id keeps concurrent test processes from writing over
        // each other's files; create_directories does nothing when the folder already exists.
        auto dir = std::filesystem::temp_directory_path() / ("yarvo-ydf-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        return dir;
    }

    std::vector<std::uint8_t> readBytes(const std::filesystem::path &path)
    {
        std::ifstream in{ path, std::ios::binary };
        return { std::istreambuf_iterator<char>{ in }, {} };
    }

    template<typename T>
    bool sameBytes(const Yarvo::Array2D<T> &a, const Yarvo::Array2D<T> &b)
    {
        // Compares raw memory rather than element values, so NaN points, which never compare equal
        // with ==, still match when their bits were kept; dimensions are checked first so memcmp
        // only runs on equal sizes.
        return a.width() == b.width() && a.height() == b.height()
               && std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0;
    }

    YdfContents sampleContents(std::size_t width, std::size_t height, bool withSettings)
    {
        YdfContents contents;
        contents.pointCloud = YarvoTest::smallSceneCloud(width, height);
        // A fixed timestamp and core version make the written frame info the same on every run, so
        // it can be compared with ==.
        contents.info = Yarvo::FrameInfo{ Yarvo::FrameInfo::TimeStamp{ Yarvo::FrameInfo::TimeStamp::ValueType{
                                              std::chrono::nanoseconds{ 1709644029123456789 } } },
                                          Yarvo::FrameInfo::SoftwareVersion::Core{ "2.11.0+95829246-1" } };
        // ModelName is empty, so the round trip also covers a zero-length text.
        contents.cameraInfo = { { "Model", "yarvoBeta" }, { "SerialNumber", "22BTA0002" }, { "ModelName", "" } };
        if(withSettings)
        {
            // Set only when withSettings is true; otherwise settingsYaml keeps its
            // default-constructed value, and the reader must reproduce that too.
            contents.settingsYaml = "Settings:\n  Acquisitions: []\n";
        }
        return contents;
    }
} // namespace

TEST(Ydf, RoundTripsBitForBit)
{
    // Runs once with and once without settings text; both passes write to the same path, the
    // second overwriting the first.
    for(const bool withSettings : { true, false })
    {
        const auto path = (tempDir() / "frame.ydf").string();
        const YdfContents written = sampleContents(97, 60, withSettings);
        Yarvo::Detail::writeYdf(path, written);
        const YdfContents read = Yarvo::Detail::readYdf(path);

        const auto &a = written.pointCloud;
        const auto &b = read.pointCloud;
        // The streamed text appears only on failure, as a reminder that NaN coordinates are part
        // of the comparison.
        EXPECT_TRUE(sameBytes(a.copyPointsXYZW(), b.copyPointsXYZW())) << "NaN included";
        EXPECT_TRUE(sameBytes(a.copyNormalsXYZ(), b.copyNormalsXYZ()));
        EXPECT_TRUE(sameBytes(a.copySNRs(), b.copySNRs()));
        EXPECT_TRUE(sameBytes(a.copyImageRGBA(), b.copyImageRGBA()));
        EXPECT_TRUE(sameBytes(a.copyImageSRGB(), b.copyImageSRGB()));
        EXPECT_TRUE(read.info == written.info);
        EXPECT_EQ(read.cameraInfo, written.cameraInfo);
        EXPECT_EQ(read.settingsYaml, written.settingsYaml);
        // Guards the test's premise: if the generated scene had no NaN points, the bit-for-bit
        // checks above would not cover them.
        EXPECT_LT(YarvoTest::validPoints(b), b.width() * b.height()) << "the sample has NaN points";
    }
}

TEST(Ydf, ASavedEmptyCloudReadsBack)
{
    const auto path = (tempDir() / "empty.ydf").string();
    YdfContents empty;
    // A cloud built from default Data, zero by zero, must still produce a readable file.
    empty.pointCloud = Yarvo::PointCloud{ Yarvo::PointCloud::Data{} };
    Yarvo::Detail::writeYdf(path, empty);
    EXPECT_EQ(Yarvo::Detail::readYdf(path).pointCloud.width(), 0U);
}

TEST(Ydf, EveryTruncationIsAClearError)
{
    const auto path = tempDir() / "small.ydf";
    Yarvo::Detail::writeYdf(path.string(), sampleContents(8, 5, true));
    const auto bytes = readBytes(path);
    // The full buffer must parse, so each failure below comes from the cut and not from a bad
    // file.
    ASSERT_NO_THROW(Yarvo::Detail::readYdf(bytes.data(), bytes.size()));
    // Every prefix length from zero up to one byte short must throw std::runtime_error; the size
    // is streamed so a failing length is named.
    for(std::size_t size = 0; size < bytes.size(); ++size)
    {
        EXPECT_THROW(Yarvo::Detail::readYdf(bytes.data(), size), std::runtime_error) << size;
    }
}

TEST(Ydf, CorruptedFieldsAreRefusedBeforeAllocating)
{
    const auto path = tempDir() / "corrupt.ydf";
    Yarvo::Detail::writeYdf(path.string(), sampleContents(8, 5, false));
    const auto original = readBytes(path);

    // Section sizes and text and array lengths set to huge values must be refused, not allocated.
    struct Case
    {
        const char *what;
        std::size_t offset;
        std::uint64_t value;
        std::size_t width;
        const char *message;
    };
    // Layout the cases rely on: header fields at offsets 0, 8 and 12, then the first section, CAMI
    // in the messages, at byte 16 with its size at +4, a leaf count at +12 and its first text
    // length at +16.
    constexpr std::size_t firstSection = 16;
    const std::vector<Case> cases{
        { "magic", 0, 0x58, 1, "not a Yarvo frame file" },
        { "version", 8, 7, 4, "unsupported frame file version 7" },
        { "section count", 12, 100000, 4, "implausible number of sections" },
        { "section size", firstSection + 4, std::numeric_limits<std::uint64_t>::max(), 8, "section CAMI is cut short" },
        { "leaf count", firstSection + 12, 0xFFFFFFFF, 4, "section CAMI is shorter than its contents" },
        { "text length", firstSection + 16, 0xFFFFFFF0, 4, "a text in section CAMI is longer than the section" },
    };
    for(const auto &c : cases)
    {
        // Each case patches a fresh copy of the file, so the cases do not stack.
        auto bytes = original;
        // Copies the first width bytes of value over the field; on a little-endian host these are
        // its low-order bytes.
        std::memcpy(bytes.data() + c.offset, &c.value, c.width);
        try
        {
            Yarvo::Detail::readYdf(bytes.data(), bytes.size());
            ADD_FAILURE() << c.what << " was accepted";
        }
        catch(const std::runtime_error &e)
        {
            // Only a substring of the message is required, so extra context around it is allowed.
            EXPECT_NE(std::string{ e.what() }.find(c.message), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

TEST(Ydf, ACloudTooWideToReadBackIsNotWritten)
{
    // A single row 65536 wide; every channel gets that many default elements, so the cloud itself
    // is consistent.
    constexpr std::size_t width = 65536;
    Yarvo::PointCloud::Data data{ { width, 1, std::vector<Yarvo::PointXYZW>(width) },
                                  { width, 1, std::vector<Yarvo::NormalXYZ>(width) },
                                  { width, 1, std::vector<Yarvo::SNR>(width) },
                                  { width, 1, std::vector<Yarvo::ColorRGBA>(width) },
                                  { width, 1, std::vector<Yarvo::ColorSRGB>(width) } };
    YdfContents contents;
    contents.pointCloud = Yarvo::PointCloud{ std::move(data) };
    const auto path = tempDir() / "wide.ydf";
    EXPECT_THROW(Yarvo::Detail::writeYdf(path.string(), contents), Yarvo::Exceptions::IO);
    // The writer must refuse before creating the file, leaving nothing behind.
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(Ydf, FileErrorsNameThePath)
{
    const auto missing = (tempDir() / "missing.ydf").string();
    try
    {
        Yarvo::Detail::readYdf(missing);
        FAIL();
    }
    catch(const Yarvo::Exceptions::IO &e)
    {
        const auto text = Yarvo::toString(e);
        // The text from Yarvo::toString must contain both the path and the cause, checked
        // separately.
        EXPECT_NE(text.find("Failed loading frame file '" + missing + "'"), std::string::npos) << text;
        EXPECT_NE(text.find("could not open the file"), std::string::npos) << text;
    }
    // The parent folder is never created, so opening the file for writing fails.
    const auto unwritable = (tempDir() / "no-such-folder" / "frame.ydf").string();
    try
    {
        Yarvo::Detail::writeYdf(unwritable, sampleContents(4, 4, false));
        FAIL();
    }
    catch(const Yarvo::Exceptions::IO &e)
    {
        EXPECT_NE(Yarvo::toString(e).find("Failed saving '" + unwritable + "'"), std::string::npos);
    }
}
