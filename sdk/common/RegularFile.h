#pragma once

#include <ext/stdio_filebuf.h>

#include <cstdint>
#include <istream>
#include <memory>
#include <string>

// Opening a user-given path for reading, and checking one for writing. Only a regular file is read
// or written: a named pipe would wait for the other end for ever, and a folder or a device is no
// document.
namespace Yarvo::Detail
{
    /// A binary input stream over a file that was a regular file when it was opened.
    class RegularFileStream : public std::istream
    {
    public:
        /// Takes the open descriptor over.
        RegularFileStream(int descriptor, std::uint64_t size);

        /// The size of the file when it was opened, known before anything is read.
        std::uint64_t size() const
        {
            return m_size;
        }

    private:
        __gnu_cxx::stdio_filebuf<char> m_buffer;
        std::uint64_t m_size;
    };

    /// Opens the path (or the file a link names) for reading without ever waiting. Anything but a
    /// regular file is refused at once with Exceptions::IO "'<path>' is not a regular file". A path
    /// that cannot be opened gives nullptr with errno telling why, so that each reader words that
    /// failure its own way.
    std::unique_ptr<RegularFileStream> openRegularFile(const std::string &path);

    /// For writers: refuses a path that names, itself or through links, anything but a regular
    /// file with Exceptions::IO "'<path>' is not a regular file"; a path that names nothing passes.
    /// Opening a named pipe to write would wait for a reader for ever, and a folder or a device
    /// must neither be written to nor replaced by a file.
    void requireRegularFileOrNothing(const std::string &path);
} // namespace Yarvo::Detail
