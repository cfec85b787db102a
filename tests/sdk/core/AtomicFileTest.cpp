#include "Yarvo/FileFormat.h"
#include "Yarvo/Settings.h"
#include "sdk/common/Exception.h"
#include "sdk/core/src/files/AtomicFile.h"
#include "sdk/core/src/files/PointCloudExports.h"
#include "sdk/core/src/files/Ydf.h"
#include "tests/sdk/core/TestClouds.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/ThrownText.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <sys/resource.h>

namespace
{
    namespace fs = std::filesystem;
    using testing::HasSubstr;

    class AtomicFile : public testing::Test
    {
    protected:
        static std::string read(const fs::path &path)
        {
            std::ifstream in{ path, std::ios::binary };
            return { std::istreambuf_iterator<char>{ in }, {} };
        }

        static void writeText(const fs::path &path, const std::string &text)
        {
            Yarvo::Detail::saveAtomically(path.string(), [&text](const std::string &temporaryPath) {
                Yarvo::Detail::BinaryWriter writer{ temporaryPath };
                writer.put(text);
                writer.close();
            });
        }

        static int mode(const fs::path &path)
        {
            return static_cast<int>(fs::status(path).permissions());
        }

        std::size_t entries(const fs::path &in) const
        {
            return static_cast<std::size_t>(std::distance(fs::directory_iterator{ in }, fs::directory_iterator{}));
        }

        const YarvoTest::TemporaryFolder temporary;
        const fs::path folder = temporary.path();
    };

    /// The text of what the save threw, with its causes.

    // Refused for every user by the file's own permission bits: root may write anything.
    TEST_F(AtomicFile, AWriteProtectedFileIsRefusedAndKeptAsItWas)
    {
        const Yarvo::PointCloud cloud = YarvoTest::smallSceneCloud(8, 5);
        const std::vector<std::pair<std::string, std::function<void(const std::string &)>>> saves{
            { "settings.yml", [](const std::string &path) { Yarvo::Settings{}.save(path); } },
            { "frame.ydf", [&](const std::string &path) { Yarvo::Detail::writeYdf(path, { cloud, {}, {}, {} }); } },
            { "colors.png", [&](const std::string &path) { Yarvo::Detail::saveImageImpl(cloud.copyImageRGBA(), path); } },
            { "cloud.ply", [&](const std::string &path) { Yarvo::Detail::writePly(path, cloud, true); } },
        };
        for(const auto &[name, save] : saves)
        {
            const fs::path path = folder / name;
            std::ofstream{ path } << "old";
            fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
            EXPECT_THAT(YarvoTest::thrownText<std::exception>([&save = save, &path] { save(path.string()); }),
                        HasSubstr("Could not open the file for writing: Permission denied"))
                << name;
            EXPECT_TRUE(read(path) == "old") << name << " was replaced";
        }
        EXPECT_EQ(entries(folder), saves.size()) << "temporary files left behind";
    }

    TEST_F(AtomicFile, TheReplacedFileKeepsItsMode)
    {
        for(const int oldMode : { 0600, 0760 })
        {
            const fs::path path = folder / "private.yml";
            std::ofstream{ path } << "old";
            fs::permissions(path, static_cast<fs::perms>(oldMode));
            writeText(path, "new");
            EXPECT_EQ(read(path), "new");
            EXPECT_EQ(mode(path), oldMode) << std::oct << oldMode;
        }
    }

    TEST_F(AtomicFile, ALinkIsWrittenThroughAndStaysALink)
    {
        fs::create_directories(folder / "elsewhere");
        std::ofstream{ folder / "elsewhere" / "frame.ydf" } << "old";
        fs::create_symlink("elsewhere/frame.ydf", folder / "link.ydf");
        fs::create_symlink("link.ydf", folder / "link-to-link.ydf");
        fs::create_symlink("elsewhere/new.ydf", folder / "dangling.ydf");

        writeText(folder / "link-to-link.ydf", "new");
        writeText(folder / "dangling.ydf", "created");
        EXPECT_TRUE(fs::is_symlink(folder / "link.ydf"));
        EXPECT_TRUE(fs::is_symlink(folder / "link-to-link.ydf"));
        EXPECT_TRUE(fs::is_symlink(folder / "dangling.ydf"));
        EXPECT_EQ(read(folder / "elsewhere" / "frame.ydf"), "new");
        EXPECT_EQ(read(folder / "elsewhere" / "new.ydf"), "created");
        EXPECT_EQ(entries(folder), 4U);
        EXPECT_EQ(entries(folder / "elsewhere"), 2U);
    }

    // A file size limit fails writes the way a full disk does, for root too.
    TEST_F(AtomicFile, AFailedImageWriteNamesItsCause)
    {
        const auto image = YarvoTest::smallSceneCloud(194, 120).copyImageRGBA();
        rlimit previous{};
        ::getrlimit(RLIMIT_FSIZE, &previous);
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = previous;
        small.rlim_cur = 1000;
        ::setrlimit(RLIMIT_FSIZE, &small);
        for(const char *name : { "colors.png", "colors.bmp", "colors.jpg" })
        {
            const std::string path = (folder / name).string();
            EXPECT_THAT(YarvoTest::thrownText<std::exception>([&] { Yarvo::Detail::saveImageImpl(image, path); }), HasSubstr("File too large")) << name;
        }
        ::setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);
        EXPECT_EQ(entries(folder), 0U);
    }
} // namespace
