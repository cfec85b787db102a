/*
 * Reads and writes the "__version__" entry of data-model YAML documents and raises the shared IO
 * and version errors. A reader calls parseYamlDocument, then readYamlVersion, and passes the
 * result to checkYamlSerializerVersion before reading the record. Writers call writeYamlVersion
 * while a map is open in the emitter.
 */
#include "sdk/common/YamlDocument.h"

#include "sdk/common/Exception.h"

#include <fmt/format.h>

#include <string>

namespace Yarvo::DataModel
{
    namespace
    {
        // IO when the entry is missing or is not a scalar; a scalar that is no unsigned number
        // fails inside as with yaml-cpp's conversion exception.
        std::uint64_t readVersionEntry(const YAML::Node &versionMap, const char *key)
        {
            const YAML::Node entry = versionMap[key];
            if(!entry.IsDefined() || !entry.IsScalar())
            {
                throw Exceptions::IO{ std::string{ versionKey } + " must contain " + key };
            }
            return entry.as<std::uint64_t>();
        }
    } // namespace

    void writeYamlVersion(YAML::Emitter &emitter, const YamlVersions &versions)
    {
        emitter << YAML::Key << versionKey << YAML::Value << YAML::BeginMap;
        emitter << YAML::Key << "serializer" << YAML::Value << versions.serializer;
        emitter << YAML::Key << "data" << YAML::Value << versions.data;
        emitter << YAML::EndMap;
    }

    void writeYamlVersion(YAML::Emitter &emitter, std::uint64_t serializerVersion, std::uint64_t dataVersion)
    {
        // The struct's fields run data then serializer, so the arguments are swapped to match that
        // order.
        writeYamlVersion(emitter, YamlVersions{ dataVersion, serializerVersion });
    }

    YAML::Node parseYamlDocument(std::istream &stream)
    {
        YAML::Node document = YAML::Load(stream);
        if(!document.IsMap())
        {
            throw Exceptions::IO{ "Failed to parse YAML. Top level node must be a map." };
        }
        return document;
    }

    YamlVersions readYamlVersion(const YAML::Node &document)
    {
        const YAML::Node version = document[versionKey];
        if(!version.IsDefined())
        {
            throw Exceptions::IO{ std::string{ "Missing " } + versionKey };
        }
        if(version.IsScalar())
        {
            // A bare number such as "__version__: 3" is the data version 3 under serializer
            // version 1.
            return YamlVersions{ version.as<std::uint64_t>(), yamlSerializerVersion };
        }
        if(!version.IsMap())
        {
            throw Exceptions::IO{ std::string{ versionKey } + " must be a map" };
        }
        // The data entry is read first, so a map missing both entries is reported as missing
        // "data".
        const std::uint64_t data = readVersionEntry(version, "data");
        const std::uint64_t serializer = readVersionEntry(version, "serializer");
        return YamlVersions{ data, serializer };
    }

    void checkYamlSerializerVersion(const YamlVersions &versions)
    {
        checkYamlSerializerVersion(versions.serializer);
    }

    void checkYamlSerializerVersion(std::uint64_t serializerVersion)
    {
        if(serializerVersion != yamlSerializerVersion)
        {
            throw Exceptions::InvalidVersion{ "yaml serializer",
                                              std::to_string(serializerVersion),
                                              std::to_string(yamlSerializerVersion) + " or older",
                                              "To read this data, a newer version of the software is required." };
        }
    }

    void throwUnknownYamlKey(const YAML::Node &key)
    {
        const std::string text = key.as<std::string>();
        const YAML::Mark mark = key.Mark();
        // yaml-cpp's Mark counts lines and columns from 0, hence the + 1 on both.
        const std::string position = fmt::format("line {} column {}", mark.line + 1, mark.column + 1);
        throw Exceptions::IO{ fmt::format("YAML document contains unknown key '{}' on {}.", text, position) };
    }
} // namespace Yarvo::DataModel
