#include "sdk/common/RegularFile.h"

#include "sdk/common/Exception.h"

#include <fmt/format.h>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Yarvo::Detail
{
    namespace
    {
        [[noreturn]] void throwNotRegularFile(const std::string &path)
        {
            throw Exceptions::IO{ fmt::format("'{}' is not a regular file", path) };
        }

        /// Closes the descriptor and gives nullptr, keeping the errno of the failure that led here.
        std::unique_ptr<RegularFileStream> closeAfterFailure(int descriptor)
        {
            const int error = errno;
            ::close(descriptor);
            errno = error;
            return nullptr;
        }
    } // namespace

    RegularFileStream::RegularFileStream(int descriptor, std::uint64_t size)
        : std::istream{ nullptr }
        , m_buffer{ descriptor, std::ios::in | std::ios::binary }
        , m_size{ size }
    {
        rdbuf(&m_buffer);
        if(!m_buffer.is_open())
        {
            setstate(std::ios::failbit);
        }
    }

    std::unique_ptr<RegularFileStream> openRegularFile(const std::string &path)
    {
        // Without O_NONBLOCK, opening a named pipe waits until something writes to it. The check is
        // made on the opened descriptor, so the file checked is the file read.
        const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if(descriptor < 0)
        {
            return nullptr;
        }
        struct stat status
        {};
        if(::fstat(descriptor, &status) != 0)
        {
            return closeAfterFailure(descriptor);
        }
        if(!S_ISREG(status.st_mode))
        {
            ::close(descriptor);
            throwNotRegularFile(path);
        }
        const int flags = ::fcntl(descriptor, F_GETFL);
        if(flags < 0 || ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != 0)
        {
            return closeAfterFailure(descriptor);
        }
        auto stream = std::make_unique<RegularFileStream>(descriptor, static_cast<std::uint64_t>(status.st_size));
        if(stream->fail())
        {
            // The buffer could not take the descriptor over, so it is still ours to close.
            return closeAfterFailure(descriptor);
        }
        return stream;
    }

    void requireRegularFileOrNothing(const std::string &path)
    {
        struct stat status
        {};
        if(::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
        {
            throwNotRegularFile(path);
        }
    }
} // namespace Yarvo::Detail
