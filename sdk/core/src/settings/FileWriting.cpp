#include "sdk/core/src/settings/FileWriting.h"

#include <fmt/format.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

namespace Yarvo::Detail
{
    namespace
    {
        std::string errorText()
        {
            return std::strerror(errno);
        }

        int createUniqueFile(const std::string &path, std::string &temporaryPath)
        {
            static std::atomic<unsigned> counter{ 0 };
            for(int attempt = 0; attempt < 100; ++attempt)
            {
                temporaryPath = fmt::format("{}.tmp-{}-{}", path, ::getpid(), counter++);
                const int fd = ::open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
                if(fd >= 0 || errno != EEXIST)
                {
                    return fd;
                }
            }
            return -1;
        }

        bool writeAll(int fd, const std::string &content)
        {
            std::size_t written = 0;
            while(written < content.size())
            {
                const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
                if(n < 0 && errno == EINTR)
                {
                    continue;
                }
                if(n <= 0)
                {
                    return false;
                }
                written += static_cast<std::size_t>(n);
            }
            return true;
        }
    } // namespace

    void writeFileAtomically(const std::string &path, const std::string &content)
    {
        std::string temporaryPath;
        const int fd = createUniqueFile(path, temporaryPath);
        if(fd < 0)
        {
            throw std::runtime_error{ "Cannot create a file in the target's folder: " + errorText() };
        }
        const bool complete = writeAll(fd, content) && ::fsync(fd) == 0;
        const std::string writeError = complete ? std::string{} : errorText();
        if(::close(fd) != 0 || !complete)
        {
            const std::string error = complete ? errorText() : writeError;
            ::unlink(temporaryPath.c_str());
            throw std::runtime_error{ "Cannot write the file: " + error };
        }
        if(::rename(temporaryPath.c_str(), path.c_str()) != 0)
        {
            const std::string error = errorText();
            ::unlink(temporaryPath.c_str());
            throw std::runtime_error{ "Cannot replace the file: " + error };
        }
    }

    std::string readSmallFile(const std::string &path, std::size_t maxSize)
    {
        std::ifstream stream{ path, std::ios::binary };
        if(!stream)
        {
            throw std::runtime_error{ "Cannot open the file: " + errorText() };
        }
        std::string content;
        char buffer[65536];
        while(stream.read(buffer, sizeof buffer) || stream.gcount() > 0)
        {
            content.append(buffer, static_cast<std::size_t>(stream.gcount()));
            if(content.size() > maxSize)
            {
                throw std::runtime_error{ fmt::format("The file is larger than {} bytes", maxSize) };
            }
        }
        if(stream.bad())
        {
            throw std::runtime_error{ "Cannot read the file: " + errorText() };
        }
        return content;
    }
} // namespace Yarvo::Detail
