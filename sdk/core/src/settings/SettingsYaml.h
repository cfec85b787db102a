#pragma once

#include <string>

namespace Yarvo::Detail::SettingsTree
{
    /// The YAML document of a settings value (Settings or Settings2D) under its root key.
    template<typename Root>
    std::string settingsToYaml(const Root &settings);

    /// Reads a document written by settingsToYaml, running every node's check. Throws
    /// std::runtime_error that gives the line and column where YAML knows them.
    template<typename Root>
    Root settingsFromYaml(const std::string &text);

    /// Settings(path) and Settings2D(path): reads the file; errors name it.
    template<typename Root>
    Root loadSettingsFile(const std::string &path);

    /// save(path): writes the file atomically; errors name it.
    template<typename Root>
    void saveSettingsFile(const Root &settings, const std::string &path);
} // namespace Yarvo::Detail::SettingsTree

namespace Yarvo::Detail
{
    using SettingsTree::loadSettingsFile;
    using SettingsTree::saveSettingsFile;
    using SettingsTree::settingsFromYaml;
    using SettingsTree::settingsToYaml;
} // namespace Yarvo::Detail
