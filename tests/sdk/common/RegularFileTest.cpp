/*
 * Tests openRegularFile. A regular file, or a symbolic link to one, opens as a stream that reads
 * the whole content and knows its size. A missing path gives null with errno set to ENOENT, and
 * any other kind of file throws IO naming the path. The fixture gives each test its own temporary
 * folder.
 */
#include "sdk/common/Exception.h"
#include "sdk/common/RegularFile.h"
#include "tests/support/NotRegularFiles.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace
{
    namespace fs = std::filesystem;

    class RegularFile : public testing::Test
    {
    protected:
        const YarvoTest::TemporaryFolder temporary;
        // Declared after temporary, so it is initialised from a folder that already exists.
        const fs::path folder = temporary.path();
    };

    TEST_F(RegularFile, AFileOrALinkToOneReadsWholeWithItsSizeKnownAtOnce)
    {
        const auto file = folder / "data.bin";
        // The length is passed explicitly so the embedded null byte stays in the content.
        const std::string content{ "bytes\0and more", 14 };
        std::ofstream{ file, std::ios::binary } << content;
        fs::create_symlink(file, folder / "link.bin");
        for(const auto &path : { file, folder / "link.bin" })
        {
            const auto stream = Yarvo::Detail::openRegularFile(path.string());
            ASSERT_NE(stream, nullptr) << path;
            EXPECT_EQ(stream->size(), content.size());
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>{ *stream }, {}), content);
        }
    }

    TEST_F(RegularFile, AMissingFileGivesNothingWithTheSystemsReason)
    {
        // errno is cleared first, so the check sees the value left by the call.
        errno = 0;
        EXPECT_EQ(Yarvo::Detail::openRegularFile((folder / "missing").string()), nullptr);
        EXPECT_EQ(errno, ENOENT);
    }

    TEST_F(RegularFile, AnythingElseIsRefusedAtOnceWithoutWaitingForAWriter)
    {
        // The test's name requires each of these to be refused at once.
        for(const auto &[kind, path] : YarvoTest::notRegularFiles(folder, ".ydf"))
        {
            try
            {
                Yarvo::Detail::openRegularFile(path);
                ADD_FAILURE() << kind << " was opened";
            }
            catch(const Yarvo::Exceptions::IO &e)
            {
                EXPECT_EQ(std::string{ e.what() }, "'" + path + "' is not a regular file") << kind;
            }
        }
    }
} // namespace
