/*
 * Holds the out-of-line helpers of the YAML data-model reader and writer: scalar extraction, the
 * load, upgrade and missing-node log lines, the precision chosen for doubles, and the entry point
 * that turns a stream into a root node with its checked versions. readYamlDocument logs, parses,
 * reads the version entry and checks the serializer version in that order. A document with an
 * unsupported serializer is therefore refused before any record is read from it.
 */
#include "sdk/common/DataModelUpgrade.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <sstream>

namespace Yarvo::DataModel
{
    namespace Detail
    {
        std::string scalarText(const YAML::Node &node)
        {
            if(!node.IsScalar())
            {
                throw YAML::TypedBadConversion<std::string>{ node.Mark() };
            }
            return node.Scalar();
        }

        void logLoading(const char *recordName)
        {
            Log::logMessage(1, "DataModelSerialization", 78, fmt::format("Loading '{}' from stream", recordName));
        }

        void logUpgrade(const char *recordName, std::uint64_t fromVersion, std::uint64_t toVersion)
        {
            Log::logMessage(1,
                            "DataModelSerialization",
                            33,
                            fmt::format("Upgrading '{}' from version {} to version {}", recordName, fromVersion, toVersion));
        }

        int yamlDoublePrecision(double value)
        {
            constexpr int documentDigits = 15;
            // The text the emitter writes, read back as the reader reads it.
            std::stringstream text;
            text.precision(documentDigits);
            text << value;
            double readBack = 0;
            // Non-finite values always keep 15 digits. A finite value whose 15-digit text fails
            // yaml-cpp's double conversion gets max_digits10 (17) instead.
            if(std::isfinite(value) && !YAML::convert<double>::decode(YAML::Node{ text.str() }, readBack))
            {
                return std::numeric_limits<double>::max_digits10;
            }
            return documentDigits;
        }

        void logMissingNode(const char *name)
        {
            Log::logMessage(1,
                            "DataModelSerializationYaml",
                            217,
                            std::string{ "Setting default value for missing node " } + name);
        }
    } // namespace Detail

    ParsedYamlDocument readYamlDocument(std::istream &stream, const char *recordName)
    {
        Detail::logLoading(recordName);
        YAML::Node root = parseYamlDocument(stream);
        const YamlVersions versions = readYamlVersion(root);
        checkYamlSerializerVersion(versions);
        return ParsedYamlDocument{ std::move(root), versions };
    }
} // namespace Yarvo::DataModel
