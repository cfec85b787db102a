#pragma once

#include <yaml-cpp/yaml.h>

#include <cstdint>
#include <istream>

// What every data-model YAML document shares: the "__version__" entry before the record, the
// top-level check of a parsed document and the error for a key that a reader does not know.
namespace Yarvo::DataModel
{
    inline constexpr std::uint64_t yamlSerializerVersion = 1;
    inline constexpr const char *versionKey = "__version__";

    struct YamlVersions
    {
        std::uint64_t data;
        std::uint64_t serializer;
    };

    /// Emits "__version__" with a block map of "serializer" and then "data" into an open map.
    void writeYamlVersion(YAML::Emitter &emitter, const YamlVersions &versions);
    void writeYamlVersion(YAML::Emitter &emitter, std::uint64_t serializerVersion, std::uint64_t dataVersion);

    /// The stream as one YAML document; IO unless its top level is a map. Syntax errors are
    /// yaml-cpp's own exceptions.
    YAML::Node parseYamlDocument(std::istream &stream);

    /// The version entry of a parsed document. A plain scalar is the data version of serializer 1.
    YamlVersions readYamlVersion(const YAML::Node &document);

    /// InvalidVersion unless the serializer version is 1.
    void checkYamlSerializerVersion(const YamlVersions &versions);
    void checkYamlSerializerVersion(std::uint64_t serializerVersion);

    /// IO naming the key and its line and column, counted from 1. A key that is no valid node (the
    /// result of a failed lookup) gives yaml-cpp's InvalidNode instead.
    [[noreturn]] void throwUnknownYamlKey(const YAML::Node &key);
} // namespace Yarvo::DataModel
