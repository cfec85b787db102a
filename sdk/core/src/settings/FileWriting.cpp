/*
 * File helpers for settings files: writeFileAtomically hands saveAtomically a callback that writes
 * the whole content to the temporary path it is given, and readSmallFile reads a regular file
 * whole while holding it to a byte limit. The limit is checked on the reported size before reading
 * and again as data arrives; failures become std::runtime_error carrying the errno text.
 */
#include "sdk/core/src/settings/FileWriting.h"

#include "sdk/common/RegularFile.h"
#include "sdk/core/src/files/AtomicFile.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace Yarvo::Detail
{
    namespace
    {
        std::string errorText()
        {
            // Reads errno at once, so it must be called right after the failing call, before
            // anything else can change errno.
            return std::strerror(errno);
        }
    } // namespace

    void writeFileAtomically(const std::string &path, const std::string &content)
    {
        saveAtomically(path, [&content](const std::string &temporaryPath) {
            BinaryWriter writer{ temporaryPath };
            writer.put(content);
            // Closed inside the callback so that all content has been written to the temporary
            // file before the callback returns.
            writer.close();
        });
    }

    std::string readSmallFile(const std::string &path, std::size_t maxSize)
    {
        const auto stream = openRegularFile(path);
        if(!stream)
        {
            throw std::runtime_error{ "Cannot open the file: " + errorText() };
        }
        // Built once and used for both the size check before reading and the growth check during
        // it.
        const std::string tooLarge = fmt::format("The file is larger than {} bytes", maxSize);
        // Refused unread: reading a file that large costs its size in memory before anything is checked.
        if(stream->size() > maxSize)
        {
            throw std::runtime_error{ tooLarge };
        }
        std::string content;
        // Sized from the reported file size, which the check above has already limited to maxSize.
        content.reserve(static_cast<std::size_t>(stream->size()));
        char buffer[65536];
        // The gcount test keeps the last, shorter block: read() fails on it yet stores its bytes.
        // Example: a 70000-byte file gives one full 65536-byte block, then a failing read with
        // gcount 4464, then a failing read with gcount 0 that ends the loop.
        while(stream->read(buffer, sizeof buffer) || stream->gcount() > 0)
        {
            content.append(buffer, static_cast<std::size_t>(stream->gcount()));
            // The file may have grown since it was opened.
            if(content.size() > maxSize)
            {
                throw std::runtime_error{ tooLarge };
            }
        }
        // Reaching end of file sets failbit, which is expected here; only badbit counts as a read
        // error.
        if(stream->bad())
        {
            throw std::runtime_error{ "Cannot read the file: " + errorText() };
        }
        return content;
    }
} // namespace Yarvo::Detail
