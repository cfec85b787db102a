#pragma once

#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>

namespace Yarvo::Detail
{
    /// Calls write with a temporary path in the same folder as path (as the file a link names:
    /// the link stays), puts the data on the disk and renames the temporary file to the path. A
    /// replaced file keeps its mode; one without write permission is refused, and so is anything
    /// but a regular file (a pipe, a device, a folder), before anything is written. A failure removes
    /// the temporary file and throws Exceptions::IO naming path, with the cause nested, so a good
    /// file is never replaced by a partial one.
    void saveAtomically(const std::string &path, const std::function<void(const std::string &temporaryPath)> &write);

    /// A buffered binary file for writing; every failure throws std::runtime_error.
    class BinaryWriter
    {
    public:
        explicit BinaryWriter(const std::string &path);
        ~BinaryWriter();
        BinaryWriter(const BinaryWriter &) = delete;
        BinaryWriter &operator=(const BinaryWriter &) = delete;

        void write(const void *data, std::size_t size);

        template<typename T>
        void put(const T &value)
        {
            write(&value, sizeof(T));
        }

        void put(const std::string &text)
        {
            write(text.data(), text.size());
        }

        /// Flushes and closes, reporting any error the writes left behind.
        void close();

    private:
        std::FILE *m_file;
    };
} // namespace Yarvo::Detail
