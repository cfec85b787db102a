/*
 * Tests the file-system helpers: the well-known directories from HOME and the XDG variables,
 * directories and paths named by environment variables, path checks, extensions, and whole-file
 * reads and writes. A fixture points HOME at a temporary folder holding file.txt and dir, and
 * names a path that does not exist. It clears the other variables through a ScopedEnvironment that
 * puts them back afterwards. Most checks compare the exact exception text, and pipes, devices and
 * folders are checked to be refused by both the readers and the writer.
 */
#include "sdk/common/Exception.h"
#include "sdk/common/FileSystem.h"
#include "tests/support/CapturingHooks.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/NotRegularFiles.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/ThrownText.h"

#include <boost/filesystem.hpp>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace
{
    using namespace Yarvo::Detail;
    using YarvoTest::thrownText;

    // The temporary stream closes at the end of the statement, so the content is on disk before
    // the next line reads it.
    void makeFile(const std::string &path, const std::string &content)
    {
        std::ofstream{ path, std::ios::binary } << content;
    }

    /// A temporary home folder holding a file and a directory, with the variables that name
    /// directories cleared; the environment is put back afterwards.
    class FileSystemHelpers : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            // set and unset return the environment, so the calls chain; clearing the XDG variables
            // and the test variable leaves HOME alone to decide the defaults.
            environment.set("HOME", home.path())
                .unset("XDG_CONFIG_HOME")
                .unset("XDG_CACHE_HOME")
                .unset("YARVO_TEST_DIRECTORY");
            makeFile(file, "content");
            boost::filesystem::create_directories(directory);
        }

        // Members are destroyed in reverse order, so environment is restored before the home
        // folder goes away; home must stay declared above file, directory and missing, whose
        // initialisers call it.
        YarvoTest::CapturingHooks hooks;
        YarvoTest::TemporaryFolder home;
        YarvoTest::ScopedEnvironment environment;
        const std::string file = home.path("file.txt");
        const std::string directory = home.path("dir");
        const std::string missing = home.path("missing");
    };
} // namespace

TEST_F(FileSystemHelpers, WellKnownDirectories)
{
    // Without XDG variables the defaults are .config/Yarvo and .cache/Yarvo under HOME, and the
    // system data directory is fixed.
    EXPECT_EQ(configDirectory(), home.path() + "/.config/Yarvo");
    EXPECT_EQ(cacheDirectory(), home.path() + "/.cache/Yarvo");
    EXPECT_EQ(systemDataDirectory(), "/usr/share/Yarvo/data");

    environment.set("XDG_CONFIG_HOME", directory).set("XDG_CACHE_HOME", directory);
    EXPECT_EQ(configDirectory(), directory + "/Yarvo");
    EXPECT_EQ(cacheDirectory(), directory + "/Yarvo");

    // An XDG variable that names a missing folder is an error, not a fallback to HOME.
    environment.set("XDG_CONFIG_HOME", missing);
    EXPECT_EQ(thrownText<Yarvo::Exceptions::Runtime>(configDirectory),
              "XDG_CONFIG_HOME points to non-existent directory '" + missing + "'");

    // With neither XDG_CACHE_HOME nor HOME set, cacheDirectory has nothing to build from and
    // throws.
    environment.unset("XDG_CACHE_HOME").unset("HOME");
    EXPECT_EQ(thrownText<Yarvo::Exceptions::Runtime>(cacheDirectory),
              "Cannot locate config directory. Environment variable XDG_CACHE_HOME or HOME must be set.");
}

TEST_F(FileSystemHelpers, DirectoriesAndPathsFromTheEnvironment)
{
    const std::string variable = "YARVO_TEST_DIRECTORY";
    // An unset variable gives an empty optional here but an error from the requiring and path
    // variants; an empty variable name is refused as ArgumentEmpty.
    EXPECT_EQ(directoryFromEnvironment(variable), std::nullopt);
    EXPECT_EQ(thrownText<Yarvo::Exceptions::Runtime>([&] { requireDirectoryFromEnvironment(variable); }),
              "Unable to read environment variable YARVO_TEST_DIRECTORY");
    EXPECT_EQ(thrownText<Yarvo::Exceptions::Runtime>([&] { pathFromEnvironment(variable); }),
              "Unable to read environment variable YARVO_TEST_DIRECTORY");
    EXPECT_EQ(thrownText<Yarvo::Exceptions::ArgumentEmpty>([] { directoryFromEnvironment(""); }),
              "Invalid parameter value { envName: empty }");

    environment.set(variable, directory);
    EXPECT_EQ(requireDirectoryFromEnvironment(variable), directory);
    EXPECT_EQ(pathFromEnvironment(variable), directory);

    // pathFromEnvironment accepts a path that does not exist yet, but both functions reject one
    // that exists as a file, each with its own message.
    environment.set(variable, missing);
    EXPECT_EQ(pathFromEnvironment(variable), missing);

    environment.set(variable, file);
    EXPECT_EQ(thrownText<Yarvo::Exceptions::Runtime>([&] { directoryFromEnvironment(variable); }),
              "YARVO_TEST_DIRECTORY points to non-existent directory '" + file + "'");
    EXPECT_EQ(thrownText<Yarvo::Exceptions::Runtime>([&] { pathFromEnvironment(variable); }),
              "YARVO_TEST_DIRECTORY points to " + file + " which exists, but is not a directory");
}

TEST_F(FileSystemHelpers, CreatingDirectories)
{
    const std::string nested = home.path("a/b/c");
    // The intermediate folders a and b are made too; the second argument decides whether an
    // existing directory is tolerated (true) or is an IO error (false).
    createDirectory(nested, false);
    EXPECT_TRUE(boost::filesystem::is_directory(nested));
    EXPECT_NO_THROW(createDirectory(nested, true));
    EXPECT_EQ(thrownText<Yarvo::Exceptions::IO>([&] { createDirectory(nested, false); }),
              "The directory '" + nested + "' already exists");
    // Creating below a regular file lets boost's filesystem_error through unwrapped.
    EXPECT_THROW(createDirectory(file + "/below", true), boost::filesystem::filesystem_error);
}

TEST_F(FileSystemHelpers, ChecksOnPaths)
{
    EXPECT_TRUE(isRegularFile(file));
    // A directory, a missing path and the empty string are all not regular files, and requireFile
    // and fileNameOf reject each with the same message.
    for(const std::string &notAFile : { directory, missing, std::string{} })
    {
        EXPECT_FALSE(isRegularFile(notAFile)) << notAFile;
        EXPECT_EQ(thrownText<Yarvo::Exceptions::IO>([&] { requireFile(notAFile); }), "No such file: " + notAFile);
        EXPECT_EQ(thrownText<Yarvo::Exceptions::IO>([&] { fileNameOf(notAFile); }), "No such file: " + notAFile);
    }
    EXPECT_EQ(fileNameOf(file), "file.txt");

    EXPECT_NO_THROW(requireDirectory(directory));
    EXPECT_EQ(thrownText<Yarvo::Exceptions::IO>([&] { requireDirectory(file); }), "No such directory: '" + file + "'");
    EXPECT_NO_THROW(requireParentDirectory(file));
    // A bare file name with no directory part is accepted.
    EXPECT_NO_THROW(requireParentDirectory("bare-name.txt"));
    EXPECT_EQ(thrownText<Yarvo::Exceptions::IO>([&] { requireParentDirectory(missing + "/x"); }),
              "No such directory: '" + missing + "'");

    EXPECT_NO_THROW(requireRelativePath("a/b"));
    EXPECT_EQ(thrownText<Yarvo::Exceptions::Runtime>([] { requireRelativePath("/a/b"); }),
              "Expected a relative path, you gave the absolute path: '/a/b'");
}

TEST(FileSystemPaths, LowerCaseExtension)
{
    // Only the final dot of the last component counts, and the result is lower-cased; a dot in a
    // folder name, '.' and '..' give no extension.
    const std::vector<std::pair<std::string, std::string>> cases{
        { "a/B.YML", ".yml" }, { "x.tar.Gz", ".gz" }, { "name", "" }, { "dir.d/name", "" }, { "..", "" }, { ".", "" },
    };
    for(const auto &[path, extension] : cases)
    {
        EXPECT_EQ(lowerCaseExtension(path), extension) << path;
    }
}

TEST_F(FileSystemHelpers, WritingAndReadingWholeFiles)
{
    const std::string target = home.path("out.bin");
    const std::vector<std::uint8_t> bytes{ 'a', 0, 'b', 0xFF, '\n' };
    // Pre-filling with longer content shows that writeFile truncates: reading back gives exactly
    // the five bytes.
    makeFile(target, "longer content than the bytes");
    writeFile(bytes.data(), bytes.size(), target);
    EXPECT_EQ(readFileBytes(target, 1000), bytes);
    // The second argument caps how many bytes are read: 1000 gives the five present, 3 gives the
    // first three and 0 gives none.
    EXPECT_EQ(readFileBytes(target, 3), (std::vector<std::uint8_t>{ 'a', 0, 'b' }));
    EXPECT_TRUE(readFileBytes(target, 0).empty());
    // Text reading keeps the NUL and 0xFF bytes as they are.
    EXPECT_EQ(readFileText(target), std::string(bytes.begin(), bytes.end()));

    const std::vector<std::uint8_t> large(200'000, 7);
    writeFile(large.data(), large.size(), target);
    // 200000 bytes read with a cap one above their count must come back whole.
    EXPECT_EQ(readFileBytes(target, large.size() + 1), large);
}

TEST_F(FileSystemHelpers, FailuresOfWholeFiles)
{
    const std::uint8_t byte = 1;
    const std::string inMissingFolder = missing + "/out.bin";
    EXPECT_EQ(thrownText<Yarvo::Exceptions::IO>([&] { writeFile(&byte, 1, inMissingFolder); }),
              "No such directory: '" + missing + "'");
    // The failed write leaves the missing folder uncreated.
    EXPECT_FALSE(boost::filesystem::exists(missing));
    const std::string belowAFile = file + "/out.bin";
    EXPECT_EQ(thrownText<Yarvo::Exceptions::IO>([&] { openForWriting(belowAFile, std::ios::out); }),
              "Unable to open file '" + belowAFile + "' for writing!");

    // The writer neither waits for a reader of a pipe nor writes to a device or a folder.
    for(const auto &[kind, notRegular] : YarvoTest::notRegularFiles(home.path(), ".bin"))
    {
        // Before C++20 a lambda cannot capture a structured binding, so the path is bound to a
        // plain reference first; the read loop below does the same.
        const std::string &path = notRegular;
        // The write runs under resultWithoutHanging with the path and must end in the
        // not-a-regular-file refusal.
        EXPECT_EQ(YarvoTest::resultWithoutHanging(
                      path, [&] { return thrownText<Yarvo::Exceptions::IO>([&] { writeFile(&byte, 1, path); }); }),
                  "'" + path + "' is not a regular file")
            << kind;
    }

    // A file that cannot be opened or read is an error for the text reader as for the byte reader,
    // never empty text.
    std::vector<std::pair<std::string, std::string>> unreadable{
        { missing, "Failed to open file '" + missing + "'" },
    };
    // Nor does a pipe make the reader wait for a writer.
    for(const auto &[kind, path] : YarvoTest::notRegularFiles(home.path(), ".txt"))
    {
        // Each non-regular path must be refused with the same message by both readers.
        unreadable.emplace_back(path, "'" + path + "' is not a regular file");
    }
    for(const auto &[unreadablePath, message] : unreadable)
    {
        const std::string &path = unreadablePath;
        // The text reader and the byte reader must throw the same IO message; neither may return
        // empty content for an unreadable path.
        EXPECT_EQ(thrownText<Yarvo::Exceptions::IO>([&] { readFileText(path); }), message);
        EXPECT_EQ(thrownText<Yarvo::Exceptions::IO>([&] { readFileBytes(path, 10); }), message);
    }
}
