#include "sdk/core/src/files/AtomicFile.h"

#include "sdk/common/Exception.h"
#include "sdk/common/RegularFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Yarvo::Detail
{
    namespace
    {
        /// The longest name a file in folder may have. A file system that counts its limit in
        /// characters may report it in bytes larger than NAME_MAX (FAT): NAME_MAX bytes fit there too.
        std::size_t nameLimitIn(const std::filesystem::path &folder)
        {
            const long limit = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
            return limit > 0 ? std::min(static_cast<std::size_t>(limit), std::size_t{ NAME_MAX }) : NAME_MAX;
        }

        /// The bytes of name that fit in length, ending before a UTF-8 character that does not
        /// fit whole, so that a shortened name stays readable.
        std::size_t wholeCharactersIn(const std::string &name, std::size_t length)
        {
            if(length >= name.size())
            {
                return name.size();
            }
            const auto continues = [&name](std::size_t at) {
                return (static_cast<unsigned char>(name[at]) & 0xC0U) == 0x80U;
            };
            // At most three bytes continue a character; more mean the name is not UTF-8.
            for(int back = 0; back < 3 && length > 0 && continues(length); ++back)
            {
                --length;
            }
            return length;
        }

        /// A path of its own in path's folder: path's name and a mark unique to this save, the name
        /// shortened when both together would pass the folder's limit on a name.
        std::string temporaryPathFor(const std::string &path)
        {
            static std::atomic<unsigned> counter{ 0 };
            const std::filesystem::path target = path;
            const std::string name = target.filename().string();
            const std::string mark = fmt::format(".~{}-{}", ::getpid(), counter++);
            const std::size_t limit = nameLimitIn(target.parent_path());
            const std::size_t kept = wholeCharactersIn(name, limit > mark.size() ? limit - mark.size() : 0);
            return (target.parent_path() / (name.substr(0, kept) + mark)).string();
        }

        std::string errnoText(int error = errno)
        {
            return std::strerror(error);
        }

        [[noreturn]] void throwCannotOpen(int error)
        {
            throw std::runtime_error{ "Could not open the file for writing: " + errnoText(error) };
        }

        /// The file a link names, through every link on the way, so that the file is replaced and
        /// the link kept; any other path as it is.
        std::string writtenPath(const std::string &path)
        {
            namespace fs = std::filesystem;
            fs::path target = path;
            // The system's own limit of links followed on one lookup.
            for(int links = 0; fs::is_symlink(target); ++links)
            {
                if(links == 40)
                {
                    throwCannotOpen(ELOOP);
                }
                const fs::path linked = fs::read_symlink(target);
                target = linked.is_absolute() ? linked : target.parent_path() / linked;
            }
            return target.string();
        }

        /// The mode of the file about to be replaced, refused when it may not be written; nothing
        /// for a new file. A file without any write permission counts as protected also for root,
        /// whom the system lets write anything.
        std::optional<mode_t> replacedFileMode(const std::string &path)
        {
            struct stat status
            {};
            if(::stat(path.c_str(), &status) != 0)
            {
                return std::nullopt;
            }
            if(::access(path.c_str(), W_OK) != 0)
            {
                throwCannotOpen(errno);
            }
            if((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
            {
                throwCannotOpen(EACCES);
            }
            return status.st_mode & 07777;
        }

        /// Created before the writer opens it, private to its owner while the data goes in when
        /// it replaces a file (whose mode it takes at the end), else with the usual mode of a
        /// new file.
        void createTemporaryFile(const std::string &temporaryPath, bool replacing)
        {
            const mode_t mode = replacing ? 0600 : 0666;
            const int descriptor = ::open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
            if(descriptor < 0)
            {
                throwCannotOpen(errno);
            }
            ::close(descriptor);
        }

        /// Gives the written file its final mode and puts its data on the disk, so that the rename
        /// never leaves an empty or partial file after a crash.
        void completeOnDisk(const std::string &temporaryPath, std::optional<mode_t> mode)
        {
            const int descriptor = ::open(temporaryPath.c_str(), O_RDONLY | O_CLOEXEC);
            if(descriptor < 0)
            {
                throw std::runtime_error{ "Could not complete the file: " + errnoText() };
            }
            const bool done = (!mode || ::fchmod(descriptor, *mode) == 0) && ::fsync(descriptor) == 0;
            const int error = errno;
            ::close(descriptor);
            if(!done)
            {
                throw std::runtime_error{ "Could not complete the file: " + errnoText(error) };
            }
        }
    } // namespace

    void saveAtomically(const std::string &path, const std::function<void(const std::string &)> &write)
    {
        std::string temporaryPath;
        try
        {
            requireRegularFileOrNothing(path);
            const std::string target = writtenPath(path);
            const std::optional<mode_t> mode = replacedFileMode(target);
            const std::string created = temporaryPathFor(target);
            createTemporaryFile(created, mode.has_value());
            temporaryPath = created;
            write(temporaryPath);
            completeOnDisk(temporaryPath, mode);
            if(std::rename(temporaryPath.c_str(), target.c_str()) != 0)
            {
                throw std::runtime_error{ "Could not rename the written file: " + errnoText() };
            }
        }
        catch(const std::exception &)
        {
            if(!temporaryPath.empty())
            {
                std::remove(temporaryPath.c_str());
            }
            std::throw_with_nested(Exceptions::IO{ fmt::format("Failed saving '{}'", path) });
        }
    }

    BinaryWriter::BinaryWriter(const std::string &path)
        : m_file{ std::fopen(path.c_str(), "wb") }
    {
        if(m_file == nullptr)
        {
            throwCannotOpen(errno);
        }
        std::setvbuf(m_file, nullptr, _IOFBF, 1U << 20U);
    }

    BinaryWriter::~BinaryWriter()
    {
        if(m_file != nullptr)
        {
            std::fclose(m_file);
        }
    }

    void BinaryWriter::write(const void *data, std::size_t size)
    {
        if(size != 0 && std::fwrite(data, 1, size, m_file) != size)
        {
            throw std::runtime_error{ "Could not write the file: " + errnoText() };
        }
    }

    void BinaryWriter::close()
    {
        std::FILE *file = m_file;
        m_file = nullptr;
        const bool flushed = std::fflush(file) == 0;
        const int error = errno;
        const bool closed = std::fclose(file) == 0;
        if(!flushed || !closed)
        {
            throw std::runtime_error{ "Could not complete the file: " + errnoText(flushed ? errno : error) };
        }
    }
} // namespace Yarvo::Detail
