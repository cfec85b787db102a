#pragma once

#include "sdk/common/DataModelGroup.h"
#include "sdk/common/DataModelLeaves.h"
#include "sdk/common/Exception.h"
#include "sdk/common/Log.h"
#include "sdk/common/YamlDocument.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <istream>
#include <ostream>
#include <string>
#include <tuple>
#include <type_traits>

// The YAML form of any data-model record: a node is written as its name and its value, a group as
// a block map of its members in member order. Readers accept only the keys of the schema they were
// built for; a missing node takes its default and is logged.
namespace Yarvo::DataModel
{
    /// What a YAML document's failed stream reports.
    inline constexpr const char *yamlWriteFailure = "Failed to write to the ostream";

    namespace Detail
    {
        template<typename... Members>
        constexpr std::array<const char *, sizeof...(Members)> memberNames(const std::tuple<Members...> *)
        {
            return { Members::name... };
        }

        /// The names a group's map may hold, in member order.
        template<typename Group>
        constexpr auto memberNamesOf()
        {
            return memberNames(static_cast<const typename Group::Members *>(nullptr));
        }

        template<std::size_t Count>
        bool isKnownKey(const YAML::Node &key, const std::array<const char *, Count> &names)
        {
            return key.IsScalar() && std::any_of(names.begin(), names.end(), [&key](const char *name) {
                       return key.Scalar() == name;
                   });
        }

        /// The first key of the map that is not one of the names ends the read (yaml-cpp's own
        /// error for a node that is no map of scalar keys).
        template<std::size_t Count>
        void checkKeys(const YAML::Node &map, const std::array<const char *, Count> &names)
        {
            for(const auto &entry : map)
            {
                if(!isKnownKey(entry.first, names))
                {
                    throwUnknownYamlKey(entry.first);
                }
            }
        }

        /// The text of a scalar; anything else, null included, is yaml-cpp's conversion error.
        std::string scalarText(const YAML::Node &node);

        void logMissingNode(const char *name);

        /// The significant digits of a double in a document: 15, or as many as it takes to read the
        /// text back where the 15-digit text would overflow (as at the largest doubles).
        int yamlDoublePrecision(double value);

        template<typename Leaf>
        void writeYamlLeaf(const Leaf &leaf, YAML::Emitter &emitter)
        {
            using namespace Yarvo::Detail;
            if constexpr(isEnumLeaf<Leaf> || isOptionalEnumLeaf<Leaf> || isBoolLeaf<Leaf>)
            {
                emitter << leaf.toString();
            }
            else
            {
                emitter << YAML::FloatPrecision(7) << YAML::DoublePrecision(15) << YAML::Flow;
                if constexpr(isStringLeaf<Leaf>)
                {
                    emitter << YAML::DoubleQuoted;
                }
                if constexpr(std::is_same_v<LeafNumber<Leaf>, double>)
                {
                    emitter << YAML::DoublePrecision(yamlDoublePrecision(leaf.value()));
                }
                emitter << leaf.value();
            }
        }

        template<typename Leaf>
        void readYamlLeaf(const YAML::Node &node, Leaf &leaf)
        {
            using namespace Yarvo::Detail;
            if constexpr(isEnumLeaf<Leaf> || isOptionalEnumLeaf<Leaf> || isBoolLeaf<Leaf>)
            {
                leaf.setFromString(scalarText(node));
            }
            else if constexpr(isStringLeaf<Leaf>)
            {
                leaf = Leaf{ scalarText(node) };
            }
            else
            {
                leaf = Leaf{ node.as<Yarvo::Detail::LeafNumber<Leaf>>() };
            }
        }
    } // namespace Detail

    /// Emits the node's key and its value into an open map.
    template<typename Node>
    void writeYaml(const Node &node, YAML::Emitter &emitter)
    {
        emitter << YAML::Key << Node::name << YAML::Value;
        if constexpr(Yarvo::Detail::isGroupNode<Node>)
        {
            emitter << YAML::BeginMap;
            Yarvo::Detail::visitMembers([&emitter](const auto &member) { writeYaml(member, emitter); }, node);
            emitter << YAML::EndMap;
        }
        else
        {
            Detail::writeYamlLeaf(node, emitter);
        }
    }

    /// Reads the node from the entry of the parent map named by the node. A group checks all its keys
    /// before it reads any member; members are written into the node as they are read.
    template<typename Node>
    void readYaml(const YAML::Node &parent, Node &node)
    {
        const YAML::Node entry = parent[Node::name];
        if(!entry.IsDefined())
        {
            Detail::logMissingNode(Node::name);
            node = Node{};
            return;
        }
        if constexpr(Yarvo::Detail::isGroupNode<Node>)
        {
            Detail::checkKeys(entry, Detail::memberNamesOf<Node>());
            Yarvo::Detail::visitMembers([&entry](auto &member) { readYaml(entry, member); }, node);
        }
        else
        {
            Detail::readYamlLeaf(entry, node);
        }
    }

    /// The record text of a group or root, ending with a line feed.
    template<typename Node>
    std::string toYamlString(const Node &node)
    {
        YAML::Emitter emitter;
        emitter << YAML::BeginMap;
        writeYaml(node, emitter);
        emitter << YAML::EndMap;
        return std::string{ emitter.c_str() } + "\n";
    }

    /// Reads the entry named by the node from the text's map; other keys and versions are not looked at.
    template<typename Node>
    void fromYamlString(const std::string &text, Node &node)
    {
        readYaml(YAML::Load(text), node);
    }

    /// The "__version__" map and the record, ending with a line feed.
    template<typename Record>
    std::string toYamlDocument(const Record &record)
    {
        YAML::Emitter emitter;
        emitter << YAML::BeginMap;
        writeYamlVersion(emitter, yamlSerializerVersion, Record::version);
        writeYaml(record, emitter);
        emitter << YAML::EndMap;
        return std::string{ emitter.c_str() } + "\n";
    }

    template<typename Record>
    void writeYamlDocument(const Record &record, std::ostream &stream)
    {
        stream << toYamlDocument(record);
        if(stream.fail())
        {
            throw Exceptions::IO{ yamlWriteFailure };
        }
    }

    /// A parsed document with the versions read from its "__version__" entry.
    struct ParsedYamlDocument
    {
        YAML::Node root;
        YamlVersions versions;
    };

    /// Parses the stream and checks its versions, after logging the load.
    ParsedYamlDocument readYamlDocument(std::istream &stream, const char *recordName);

    inline std::uint64_t documentVersion(const ParsedYamlDocument &document)
    {
        return document.versions.data;
    }

    /// The root reader of the record's schema version.
    template<typename Record>
    void readYamlRoot(const ParsedYamlDocument &document, Record &record)
    {
        constexpr std::array<const char *, 2> topLevelKeys{ versionKey, Record::name };
        Detail::checkKeys(document.root, topLevelKeys);
        readYaml(document.root, record);
    }
} // namespace Yarvo::DataModel

template<typename Derived>
std::string Yarvo::Detail::GroupNode<Derived>::toString() const
{
    return DataModel::toYamlString(static_cast<const Derived &>(*this));
}

template<typename Derived>
void Yarvo::Detail::GroupNode<Derived>::setFromString(const std::string &yamlText)
{
    DataModel::fromYamlString(yamlText, static_cast<Derived &>(*this));
}
