/*
 * Tests saveAtomically, and every SDK writer built on it, against the files it may meet: a
 * write-protected file, a pipe, a folder or a device, a chain of links, names of the longest
 * length the folder allows, and a file size limit. Each case checks that a refused save leaves the
 * target as it was and leaves no temporary file behind, which the tests detect by counting folder
 * entries. saveAtomically takes a target path and a callback that writes to a temporary path in
 * the same folder; the tests expect that temporary name to hold '.~' after a kept start of the
 * target name.
 */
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

#include <climits>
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
            // Reads the whole file in binary mode, so bytes are compared unchanged.
            std::ifstream in{ path, std::ios::binary };
            return { std::istreambuf_iterator<char>{ in }, {} };
        }

        static void writeText(const fs::path &path, const std::string &text)
        {
            // The callback writes only to the temporary path it is given, and the tests read the
            // target afterwards.
            Yarvo::Detail::saveAtomically(path.string(), [&text](const std::string &temporaryPath) {
                Yarvo::Detail::BinaryWriter writer{ temporaryPath };
                writer.put(text);
                writer.close();
            });
        }

        static int mode(const fs::path &path)
        {
            // The permission bits as an int, so they compare with octal literals.
            return static_cast<int>(fs::status(path).permissions());
        }

        std::size_t entries(const fs::path &in) const
        {
            // Counts the entries directly in a folder, used to detect temporary files left behind.
            return static_cast<std::size_t>(std::distance(fs::directory_iterator{ in }, fs::directory_iterator{}));
        }

        /// Every kind of file the SDK writes, by a file name with its extension.
        std::vector<std::pair<std::string, std::function<void(const std::string &)>>> everySave() const
        {
            // Seven savers over six extensions, since both kinds of settings write .yml. The frame
            // and image savers use the fixture's cloud.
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

        /// The longest name the folder holds: lead, as many fillers as fit before extension, 'x' for
        /// the bytes left over, and extension.
        std::string longestName(const std::string &lead, const std::string &filler, const std::string &extension) const
        {
            const auto length = static_cast<std::size_t>(::pathconf(folder.c_str(), _PC_NAME_MAX));
            std::string name = lead;
            // Example with a 255-byte limit, filler 'settings' and '.yml': fillers are added while
            // the name would still fit, stopping at 248 bytes, and then 255 - 248 - 4 = 3 'x'
            // bytes make exactly 255.
            while(name.size() + filler.size() + extension.size() <= length)
            {
                name += filler;
            }
            return name + std::string(length - name.size() - extension.size(), 'x') + extension;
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
            // The file is read-only for owner, group and others, so opening it for writing fails
            // unless the test runs as root.
            fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
            EXPECT_THAT(YarvoTest::thrownText<std::exception>([&save = save, &path] { save(path.string()); }),
                        HasSubstr("Could not open the file for writing: Permission denied"))
                << name;
            // The original text must survive the refused save.
            EXPECT_TRUE(read(path) == "old") << name << " was replaced";
        }
        // Only the seven protected files may remain.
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
            // After each refusal the pipe and the folder still exist as the same kinds of entry.
            EXPECT_EQ(fs::status(folder / ("pipe" + extension)).type(), fs::file_type::fifo) << name;
            EXPECT_TRUE(fs::is_directory(folder / ("folder" + extension))) << name;
        }
        // The device used must still be a character device.
        EXPECT_TRUE(fs::is_character_file("/dev/zero"));
        // Three entries remain for each of the six distinct extensions.
        EXPECT_EQ(entries(folder), 3 * 6U) << "temporary files left behind"; // .yml serves both settings
    }

    TEST_F(AtomicFile, TheReplacedFileKeepsItsMode)
    {
        for(const int oldMode : { 0600, 0760 })
        {
            const fs::path path = folder / "private.yml";
            std::ofstream{ path } << "old";
            // The new file must keep both the private mode and the mode with group bits.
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
        // A chain of two links, and a link to a file that does not exist yet, check that saves
        // follow links to their final target.
        fs::create_symlink("link.ydf", folder / "link-to-link.ydf");
        fs::create_symlink("elsewhere/new.ydf", folder / "dangling.ydf");

        writeText(folder / "link-to-link.ydf", "new");
        writeText(folder / "dangling.ydf", "created");
        // The links remain links, and the data lands in their targets, including the newly created
        // new.ydf.
        EXPECT_TRUE(fs::is_symlink(folder / "link.ydf"));
        EXPECT_TRUE(fs::is_symlink(folder / "link-to-link.ydf"));
        EXPECT_TRUE(fs::is_symlink(folder / "dangling.ydf"));
        EXPECT_EQ(read(folder / "elsewhere" / "frame.ydf"), "new");
        EXPECT_EQ(read(folder / "elsewhere" / "new.ydf"), "created");
        // No temporary files remain in either folder: four entries here and two in elsewhere.
        EXPECT_EQ(entries(folder), 4U);
        EXPECT_EQ(entries(folder / "elsewhere"), 2U);
    }

    TEST_F(AtomicFile, EveryFileTakesTheLongestNameTheFolderHolds)
    {
        // The test relies on NAME_MAX being the folder's real limit.
        ASSERT_EQ(::pathconf(folder.c_str(), _PC_NAME_MAX), NAME_MAX);
        for(const auto &[name, save] : everySave())
        {
            const fs::path kind = name;
            const fs::path path = folder / longestName("", kind.stem().string(), kind.extension().string());
            // Each save runs twice, once creating the file and once replacing it.
            for(const char *when : { "new", "replacing" })
            {
                EXPECT_NO_THROW(save(path.string())) << name << ", " << when;
                EXPECT_TRUE(fs::is_regular_file(path) && fs::file_size(path) > 0) << name << ", " << when;
            }
            // The file is removed so the final count can expect an empty folder.
            fs::remove(path);
        }
        EXPECT_EQ(entries(folder), 0U) << "temporary files left behind";
    }

    // Whatever its length, the temporary file's name stays within the folder's limit, keeps the
    // start of the name it stands for, whole characters of it, and differs from one save to the next.
    TEST_F(AtomicFile, TheTemporaryNameFitsTheFolderAndKeepsWholeCharacters)
    {
        const std::string threeBytes = "\xe7\x9b\xae"; // one character in UTF-8
        for(const std::string lead : { "", "a", "ab" })
        {
            // Example with lead 'a': three-byte fillers grow the name to 253 bytes, and two 'x'
            // bytes bring it to 255. The temporary name must shorten this without splitting a
            // filler.
            const std::string name = longestName(lead, threeBytes, "");
            const fs::path path = folder / name;
            std::vector<std::string> temporaryNames;
            for(int save = 0; save < 2; ++save)
            {
                Yarvo::Detail::saveAtomically(path.string(), [&](const std::string &temporaryPath) {
                    temporaryNames.push_back(fs::path{ temporaryPath }.filename().string());
                    EXPECT_EQ(fs::path{ temporaryPath }.parent_path(), folder);
                    std::ofstream{ temporaryPath } << "data";
                });
            }
            ASSERT_EQ(temporaryNames.size(), 2U);
            // Two saves of the same target must use different temporary names.
            EXPECT_NE(temporaryNames[0], temporaryNames[1]);
            for(const std::string &temporaryName : temporaryNames)
            {
                EXPECT_LE(temporaryName.size(), name.size()) << temporaryName;
                const std::size_t kept = temporaryName.find(".~");
                ASSERT_NE(kept, std::string::npos) << temporaryName;
                // More than half of the original name must be kept before '.~'.
                EXPECT_GT(kept, name.size() / 2) << temporaryName;
                EXPECT_EQ(name.compare(0, kept, temporaryName, 0, kept), 0) << temporaryName;
                // The kept part after the lead must be a whole number of three-byte characters, so
                // no UTF-8 character is cut.
                EXPECT_EQ((kept - lead.size()) % threeBytes.size(), 0U) << "a character cut: " << temporaryName;
            }
            EXPECT_EQ(read(path), "data");
        }
        // One file remains for each lead, and there are no temporary files.
        EXPECT_EQ(entries(folder), 3U);
    }

    TEST_F(AtomicFile, AFailedImageWriteNamesItsCause)
    {
        const auto image = YarvoTest::smallSceneCloud(194, 120).copyImageRGBA();
        {
            // A 1000-byte file size limit, held only within this block, which each image format's
            // file is expected to exceed.
            const YarvoTest::FileSizeLimit smallDisk{ 1000 };
            for(const char *name : { "colors.png", "colors.bmp", "colors.jpg" })
            {
                const std::string path = (folder / name).string();
                EXPECT_THAT(YarvoTest::thrownText<std::exception>([&] { Yarvo::Detail::saveImageImpl(image, path); }), HasSubstr("File too large")) << name;
            }
        }
        // The failed writes left neither a target nor a temporary file.
        EXPECT_EQ(entries(folder), 0U);
    }
} // namespace
