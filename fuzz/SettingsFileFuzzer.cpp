// libFuzzer harness for the settings-file reader: any input either loads or is refused with an
// exception, and whatever loads is written and read back to the same text.
#include "sdk/core/src/settings/SettingsYaml.h"

#include <Yarvo/Settings.h>
#include <Yarvo/Settings2D.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace
{
    template<typename Root>
    void loadAndRoundTrip(const std::string &text)
    {
        Root settings;
        try
        {
            settings = Yarvo::Detail::settingsFromYaml<Root>(text);
        }
        catch(const std::runtime_error &)
        {
            return;
        }
        const std::string written = Yarvo::Detail::settingsToYaml(settings);
        if(Yarvo::Detail::settingsToYaml(Yarvo::Detail::settingsFromYaml<Root>(written)) != written)
        {
            std::abort();
        }
    }
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    loadAndRoundTrip<Yarvo::Settings>(text);
    loadAndRoundTrip<Yarvo::Settings2D>(text);
    return 0;
}
