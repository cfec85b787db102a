// libFuzzer harness for the data-model document readers: any input, read as a YAML or a binary
// CameraInfo or CameraState document from a stream, and as a binary document from a file with its
// checksum made to match (so that the fields behind it are reached), either loads or is refused
// with the readers' own exceptions, and whatever loads is written and read back to the same document.
#include "sdk/common/BinaryDocument.h"
#include "sdk/common/DataModelFiles.h"
#include "sdk/common/FileSystem.h"
#include "sdk/common/Log.h"
#include "sdk/datamodel/CameraInfoVersions.h"
#include "sdk/datamodel/CameraStateVersions.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace
{
    class SilentLogger : public Yarvo::Log::Logger
    {
    public:
        void log(int, const char *, int, const std::string &) override {}
    };

    template<typename Record>
    std::string written(const Record &record, Yarvo::DataModel::FileFormat format)
    {
        std::ostringstream stream;
        Yarvo::DataModel::saveToStream(record, stream, format);
        return stream.str();
    }

    /// A file of its own for this process, removed at exit.
    class InputFile
    {
    public:
        InputFile()
            : path{ "/tmp/yarvo-fuzz-datamodel-" + std::to_string(::getpid()) + ".bin" }
        {}

        ~InputFile()
        {
            std::remove(path.c_str());
        }

        /// Writes the input with the CRC-16 of bytes 6 to the end in header bytes 4 and 5.
        void writeWithMatchingChecksum(std::vector<std::uint8_t> bytes) const
        {
            if(bytes.size() >= Yarvo::DataModel::binaryHeaderSize)
            {
                Yarvo::Checksums::Crc16 crc;
                for(std::size_t index = 6; index < bytes.size(); ++index)
                {
                    crc.update(bytes[index]);
                }
                bytes[4] = static_cast<std::uint8_t>(crc.value() & 0xFF);
                bytes[5] = static_cast<std::uint8_t>(crc.value() >> 8);
            }
            Yarvo::Detail::writeFile(bytes.data(), bytes.size(), path);
        }

        const std::string path;
    };

    template<typename Record, typename Load>
    void loadAndRoundTrip(Load load, Yarvo::DataModel::FileFormat format)
    {
        Record record;
        try
        {
            load(record);
        }
        catch(const Yarvo::Exception &)
        {
            return;
        }
        catch(const YAML::Exception &)
        {
            return;
        }
        const std::string document = written(record, format);
        Record readBack;
        std::istringstream stream{ document };
        Yarvo::DataModel::loadFromStream(stream, readBack, format);
        if(written(readBack, format) != document)
        {
            std::abort();
        }
    }
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static SilentLogger logger;
    Yarvo::Log::loggerPtr = &logger;
    const std::string input(reinterpret_cast<const char *>(data), size);
    for(const auto format : { Yarvo::DataModel::FileFormat::yaml, Yarvo::DataModel::FileFormat::binary })
    {
        const auto fromStream = [&input, format](auto &record) {
            std::istringstream stream{ input };
            Yarvo::DataModel::loadFromStream(stream, record, format);
        };
        loadAndRoundTrip<Yarvo::CameraInfo>(fromStream, format);
        loadAndRoundTrip<Yarvo::CameraState>(fromStream, format);
    }

    static const InputFile file;
    file.writeWithMatchingChecksum({ data, data + size });
    const auto fromFile = [](auto &record) {
        Yarvo::DataModel::readDocument(Yarvo::DataModel::BinaryDocument{ file.path, Yarvo::Checksums::CRC::crc16 }, record);
    };
    loadAndRoundTrip<Yarvo::CameraInfo>(fromFile, Yarvo::DataModel::FileFormat::binary);
    loadAndRoundTrip<Yarvo::CameraState>(fromFile, Yarvo::DataModel::FileFormat::binary);
    return 0;
}
