#include "Yarvo/FileFormat.h"
#include "Yarvo/Settings.h"
#include "Yarvo/Settings2D.h"
#include "sdk/common/Exception.h"
#include "sdk/core/src/files/AtomicFile.h"
#include "sdk/core/src/files/PointCloudExports.h"
#include "sdk/core/src/files/Ydf.h"
#include "tests/sdk/core/TestClouds.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/NotRegularFiles.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/ThrownText.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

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

        /// Every kind of file the SDK writes, by a file name with its extension.
        std::vector<std::pair<std::string, std::function<void(const std::string &)>>> everySave() const
        {
            return {
                { "settings.yml", [](const std::string &path) { Yarvo::Settings{}.save(path); } },
                { "settings2d.yml", [](const std::string &path) { Yarvo::Settings2D{}.save(path); } },
                { "frame.ydf", [this](const std::string &path) { Yarvo::Detail::writeYdf(path, { cloud, {}, {}, {} }); } },
                { "colors.png", [this](const std::string &path) { Yarvo::Detail::saveImageImpl(cloud.copyImageRGBA(), path); } },
                { "cloud.ply", [this](const std::string &path) { Yarvo::Detail::writePly(path, cloud, true); } },
                { "cloud.xyz", [this](const std::string &path) { Yarvo::Detail::writeXyz(path, cloud); } },
                { "cloud.pcd", [this](const std::string &path) { Yarvo::Detail::writePcd(path, cloud); } },
            };
        }

        const YarvoTest::TemporaryFolder temporary;
        const fs::path folder = temporary.path();
        const Yarvo::PointCloud cloud = YarvoTest::smallSceneCloud(8, 5);
    };

    // Refused for every user by the file's own permission bits: root may write anything.
    TEST_F(AtomicFile, AWriteProtectedFileIsRefusedAndKeptAsItWas)
    {
        const auto saves = everySave();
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

    // A pipe would otherwise be replaced by a file, and a device too when the user may write to its
    // folder, as root may: so root does not try the device, whose loss a fault would cost the machine.
    TEST_F(AtomicFile, AnythingButARegularFileIsRefusedAndKeptAsItWas)
    {
        for(const auto &[name, save] : everySave())
        {
            const std::string extension = fs::path{ name }.extension().string();
            for(const auto &[kind, path] : YarvoTest::notRegularFiles(folder, extension))
            {
                if(std::string{ kind } == "device" && ::geteuid() == 0)
                {
                    continue;
                }
                EXPECT_THAT(YarvoTest::thrownText<std::exception>([&save = save, &path = path] { save(path); }),
                            HasSubstr("'" + path + "' is not a regular file"))
                    << name << " to a " << kind;
            }
            EXPECT_EQ(fs::status(folder / ("pipe" + extension)).type(), fs::file_type::fifo) << name;
            EXPECT_TRUE(fs::is_directory(folder / ("folder" + extension))) << name;
        }
        EXPECT_TRUE(fs::is_character_file("/dev/zero"));
        EXPECT_EQ(entries(folder), 3 * 6U) << "temporary files left behind"; // .yml serves both settings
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

    TEST_F(AtomicFile, AFailedImageWriteNamesItsCause)
    {
        const auto image = YarvoTest::smallSceneCloud(194, 120).copyImageRGBA();
        {
            const YarvoTest::FileSizeLimit smallDisk{ 1000 };
            for(const char *name : { "colors.png", "colors.bmp", "colors.jpg" })
            {
                const std::string path = (folder / name).string();
                EXPECT_THAT(YarvoTest::thrownText<std::exception>([&] { Yarvo::Detail::saveImageImpl(image, path); }), HasSubstr("File too large")) << name;
            }
        }
        EXPECT_EQ(entries(folder), 0U);
    }
} // namespace
