/*
 * Resolves the program's per-user and system directories from environment variables, checks paths
 * before they are used, and reads or writes whole files. Directory and regular-file tests go
 * through isDirectory and isRegularFile, which turn a failed status query into false, so a missing
 * path and an unreadable one look the same. Readers open through openForReading, which refuses
 * anything but a regular file, and readUpTo then grows its buffer chunk by chunk. Writers check
 * the target with requireRegularFileOrNothing before opening it. Environment lookups share
 * directoryFromEnvironment, so a variable that is set but names no directory fails rather than
 * falling back.
 */
#include "sdk/common/FileSystem.h"

#include "sdk/common/Exception.h"
#include "sdk/common/StringUtils.h"

#include <boost/filesystem/operations.hpp>
#include <boost/filesystem/path.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace Yarvo::Detail
{
    namespace
    {
        // Last path part, appended to both user base directories and to /usr/share.
        constexpr const char *makerFolder = "Yarvo";

        std::optional<std::string> environmentValue(const std::string &envName)
        {
            // The pointer getenv gives may be invalidated by later changes to the environment, so
            // it is copied into a string at once.
            const char *value = std::getenv(envName.c_str());
            if(value == nullptr)
            {
                return std::nullopt;
            }
            return std::string{ value };
        }

        [[noreturn]] void throwUnreadableVariable(const std::string &envName)
        {
            throw Exceptions::Runtime{ "Unable to read environment variable " + envName };
        }

        bool isDirectory(const boost::filesystem::path &path)
        {
            // The error_code overload reports a failed query as false instead of throwing.
            boost::system::error_code error;
            return boost::filesystem::is_directory(path, error);
        }

        /// Reads in chunks rather than trusting the size the file reports: a directory or a
        /// special file reports none that could be believed.
        template<typename Bytes>
        Bytes readUpTo(const std::string &path, std::size_t maxCount)
        {
            // Each pass grows the buffer by at most 64 KiB, so readFileText's unlimited count
            // never turns into one huge allocation.
            constexpr std::size_t chunkSize = 64 * 1024;
            const auto file = openForReading(path);
            std::istream &stream = *file;
            Bytes bytes;
            while(bytes.size() < maxCount && stream)
            {
                const std::size_t offset = bytes.size();
                // Example: maxCount 100000 reads 65536 and then 34464; a file of 1000 bytes gives
                // one read whose gcount of 1000 trims the buffer back, and the end-of-file state
                // ends the loop.
                const std::size_t wanted = std::min(chunkSize, maxCount - offset);
                bytes.resize(offset + wanted);
                stream.read(reinterpret_cast<char *>(&bytes[offset]), static_cast<std::streamsize>(wanted));
                bytes.resize(offset + static_cast<std::size_t>(stream.gcount()));
            }
            // Only bad counts as a read error; the fail and eof bits that a short final read sets
            // are the normal end.
            if(stream.bad())
            {
                throw Exceptions::IO{ fmt::format("Failed to read from file '{}'", path) };
            }
            return bytes;
        }
    } // namespace

    std::string configDirectory()
    {
        return (boost::filesystem::path{ userBaseDirectory("XDG_CONFIG_HOME", ".config") } / makerFolder).string();
    }

    std::string cacheDirectory()
    {
        return (boost::filesystem::path{ userBaseDirectory("XDG_CACHE_HOME", ".cache") } / makerFolder).string();
    }

    std::string systemDataDirectory()
    {
        return (boost::filesystem::path{ "/usr/share" } / makerFolder / "data").string();
    }

    std::string userBaseDirectory(const std::string &envName, const std::string &homeFolder)
    {
        // A set variable that names no directory throws inside this call rather than falling back
        // to HOME.
        if(auto directory = directoryFromEnvironment(envName))
        {
            return *directory;
        }
        // HOME must itself be an existing directory; the folder below it need not exist yet.
        if(const auto home = directoryFromEnvironment("HOME"))
        {
            return (boost::filesystem::path{ *home } / homeFolder).string();
        }
        throw Exceptions::Runtime{ "Cannot locate config directory. Environment variable " + envName
                                   + " or HOME must be set." };
    }

    std::optional<std::string> directoryFromEnvironment(const std::string &envName)
    {
        if(envName.empty())
        {
            throw Exceptions::ArgumentEmpty{ "envName" };
        }
        auto value = environmentValue(envName);
        // An unset variable passes through as no value; only a set one is checked.
        if(value && !isDirectory(*value))
        {
            throw Exceptions::Runtime{ fmt::format("{} points to non-existent directory '{}'", envName, *value) };
        }
        return value;
    }

    std::string requireDirectoryFromEnvironment(const std::string &envName)
    {
        auto directory = directoryFromEnvironment(envName);
        if(!directory)
        {
            throwUnreadableVariable(envName);
        }
        return *directory;
    }

    std::string pathFromEnvironment(const std::string &envName)
    {
        auto value = environmentValue(envName);
        if(!value)
        {
            throwUnreadableVariable(envName);
        }
        boost::system::error_code error;
        // A failed status query counts as not existing, so such a value is returned without the
        // directory check.
        if(boost::filesystem::exists(*value, error) && !isDirectory(*value))
        {
            throw Exceptions::Runtime{ envName + " points to " + *value + " which exists, but is not a directory" };
        }
        return *value;
    }

    void createDirectory(const std::string &path, bool acceptExisting)
    {
        // A path that exists but is not a directory is not caught here and goes on to
        // create_directories.
        if(isDirectory(path))
        {
            if(acceptExisting)
            {
                return;
            }
            throw Exceptions::IO{ "The directory '" + path + "' already exists" };
        }
        if(!boost::filesystem::create_directories(path))
        {
            throw Exceptions::IO{ "Failed to create directory '" + path + "'" };
        }
    }

    void requireFile(const std::string &path)
    {
        if(!isRegularFile(path))
        {
            throw Exceptions::IO{ "No such file: " + path };
        }
    }

    bool isRegularFile(const std::string &path)
    {
        boost::system::error_code error;
        return boost::filesystem::is_regular_file(path, error);
    }

    void requireDirectory(const std::string &path)
    {
        if(!isDirectory(path))
        {
            throw Exceptions::IO{ "No such directory: '" + path + "'" };
        }
    }

    void requireParentDirectory(const std::string &path)
    {
        const boost::filesystem::path parent = boost::filesystem::path{ path }.parent_path();
        // A bare name such as "file.txt" has an empty parent, meaning the current directory, so
        // nothing is checked.
        if(!parent.empty())
        {
            requireDirectory(parent.string());
        }
    }

    void requireRelativePath(const std::string &path)
    {
        // Example: "/etc/x" is refused, "data/x" passes.
        if(boost::filesystem::path{ path }.has_root_directory())
        {
            throw Exceptions::Runtime{ "Expected a relative path, you gave the absolute path: '" + path + "'" };
        }
    }

    std::string fileNameOf(std::string_view path)
    {
        const std::string text{ path };
        // Unlike lowerCaseExtension, this needs the file to exist.
        requireFile(text);
        return boost::filesystem::path{ text }.filename().string();
    }

    std::string lowerCaseExtension(std::string_view path)
    {
        // Example: "a/Photo.JPG" gives ".jpg", the dot kept; "a/README" gives an empty string.
        return toLower(boost::filesystem::path{ std::string{ path } }.extension().string());
    }

    std::ofstream openForWriting(const std::string &path, std::ios::openmode mode)
    {
        // Runs before the ofstream exists, so a pipe or a device is refused without ever being
        // opened.
        requireRegularFileOrNothing(path);
        std::ofstream stream{ path, mode };
        if(stream.fail() || !stream.is_open())
        {
            throw Exceptions::IO{ "Unable to open file '" + path + "' for writing!" };
        }
        return stream;
    }

    std::unique_ptr<RegularFileStream> openForReading(const std::string &path)
    {
        auto stream = openRegularFile(path);
        if(!stream)
        {
            throw Exceptions::IO{ fmt::format("Failed to open file '{}'", path) };
        }
        return stream;
    }

    void writeFile(const std::uint8_t *bytes, std::size_t count, const std::string &path)
    {
        // Checked first so that a missing folder is reported as such rather than as a failed open.
        requireParentDirectory(path);
        std::ofstream stream = openForWriting(path, std::ios::out | std::ios::binary | std::ios::trunc);
        stream.write(reinterpret_cast<const char *>(bytes), static_cast<std::streamsize>(count));
        stream.close();
        if(stream.fail())
        {
            throw Exceptions::IO{ "Failed to write to file '" + path + "'" };
        }
    }

    std::vector<std::uint8_t> readFileBytes(const std::string &path, std::size_t maxCount)
    {
        return readUpTo<std::vector<std::uint8_t>>(path, maxCount);
    }

    std::string readFileText(const std::string &path)
    {
        // The largest size_t means no limit: reading stops only at the end of the file.
        return readUpTo<std::string>(path, std::numeric_limits<std::size_t>::max());
    }
} // namespace Yarvo::Detail
