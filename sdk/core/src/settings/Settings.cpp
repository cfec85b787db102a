/*
 * Gives Settings and Settings2D their file constructor and save method by delegating to the shared
 * YAML templates, so both types use the same file format, size limit and error texts.
 */
#include <Yarvo/Settings.h>
#include <Yarvo/Settings2D.h>

#include "sdk/core/src/settings/SettingsYaml.h"

namespace Yarvo
{
    // The delegating constructor has the whole value loaded before this object is built, so a
    // failed load throws and no partly filled object is left.
    Settings::Settings(const std::string &fileName)
        : Settings{ Detail::loadSettingsFile<Settings>(fileName) }
    {}

    void Settings::save(const std::string &fileName) const
    {
        Detail::saveSettingsFile(*this, fileName);
    }

    Settings2D::Settings2D(const std::string &fileName)
        : Settings2D{ Detail::loadSettingsFile<Settings2D>(fileName) }
    {}

    void Settings2D::save(const std::string &fileName) const
    {
        Detail::saveSettingsFile(*this, fileName);
    }
} // namespace Yarvo
