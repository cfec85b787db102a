// libFuzzer harness for the data-model document readers: any input, read as a YAML or a binary
// CameraInfo or CameraState document, either loads or is refused with the readers' own exceptions,
// and whatever loads is written and read back to the same document.
#include "sdk/common/DataModelFiles.h"
#include "sdk/common/Log.h"
#include "sdk/datamodel/CameraInfoVersions.h"
#include "sdk/datamodel/CameraStateVersions.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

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

    template<typename Record>
    void loadAndRoundTrip(const std::string &input, Yarvo::DataModel::FileFormat format)
    {
        Record record;
        try
        {
            std::istringstream stream{ input };
            Yarvo::DataModel::loadFromStream(stream, record, format);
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
        loadAndRoundTrip<Yarvo::CameraInfo>(input, format);
        loadAndRoundTrip<Yarvo::CameraState>(input, format);
    }
    return 0;
}
