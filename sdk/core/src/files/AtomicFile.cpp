#include "sdk/core/src/files/AtomicFile.h"

#include "sdk/common/Exception.h"

#include <fmt/format.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <unistd.h>

namespace Yarvo::Detail
{
    namespace
    {
        std::string temporaryPathFor(const std::string &path)
        {
            static std::atomic<unsigned> counter{ 0 };
            return fmt::format("{}.~{}-{}", path, ::getpid(), counter++);
        }

        std::string errnoText()
        {
            return std::strerror(errno);
        }
    } // namespace

    void saveAtomically(const std::string &path, const std::function<void(const std::string &)> &write)
    {
        const std::string temporaryPath = temporaryPathFor(path);
        try
        {
            write(temporaryPath);
            if(std::rename(temporaryPath.c_str(), path.c_str()) != 0)
            {
                throw std::runtime_error{ "Could not rename the written file: " + errnoText() };
            }
        }
        catch(const std::exception &)
        {
            std::remove(temporaryPath.c_str());
            std::throw_with_nested(Exceptions::IO{ fmt::format("Failed saving '{}'", path) });
        }
    }

    BinaryWriter::BinaryWriter(const std::string &path)
        : m_file{ std::fopen(path.c_str(), "wb") }
    {
        if(m_file == nullptr)
        {
            throw std::runtime_error{ "Could not open the file for writing: " + errnoText() };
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
        const bool closed = std::fclose(file) == 0;
        if(!flushed || !closed)
        {
            throw std::runtime_error{ "Could not complete the file: " + errnoText() };
        }
    }
} // namespace Yarvo::Detail
