#include "sdk/core/src/settings/FileWriting.h"

#include "sdk/core/src/files/AtomicFile.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace Yarvo::Detail
{
    namespace
    {
        std::string errorText()
        {
            return std::strerror(errno);
        }
    } // namespace

    void writeFileAtomically(const std::string &path, const std::string &content)
    {
        saveAtomically(path, [&content](const std::string &temporaryPath) {
            BinaryWriter writer{ temporaryPath };
            writer.put(content);
            writer.close();
        });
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
