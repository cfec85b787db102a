#pragma once

#include "sdk/common/DataModelGroup.h"
#include "sdk/common/DataModelLeaves.h"

#include <array>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <tuple>
#include <utility>

// Declaring data-model node classes as tables: one line per node. Each node is a nested class whose
// statics name, path and description come from that line; a group or root lists its children at the
// end of its body with YARVO_DATAMODEL_MEMBERS, in ASCII order of their names (checked at compile
// time, with every child's path). See sdk/datamodel/CameraInfo.h for a whole record.

#define YARVO_DATAMODEL_NODE_STATICS(Class, Path, Description)                                                         \
    static constexpr const char *name = #Class;                                                                        \
    static constexpr const char *path = Path;                                                                          \
    static constexpr const char *description = Description

/// The statics and constructors of a root, first in its body; its path is empty.
#define YARVO_DATAMODEL_ROOT(Class, Version, BinaryId, Description)                                                    \
    using DataModelRoot = Class;                                                                                       \
    YARVO_DATAMODEL_GROUP(Class, "", Description);                                                                     \
    static constexpr std::uint64_t version = Version;                                                                  \
    static_assert(sizeof(BinaryId) == 4, "A binary id has three characters");                                          \
    static constexpr char binaryId[3]{ BinaryId[0], BinaryId[1], BinaryId[2] };                                        \
    /** Loads the YAML document file; every failure is nested in one naming the file. */                              \
    explicit Class(const std::string &fileName);                                                                       \
    void load(const std::string &fileName);                                                                            \
    void save(const std::string &fileName) const

/// The YAML document of a record on a stream, in namespace Yarvo::Detail (defined with the record).
#define YARVO_DATAMODEL_STREAM_FUNCTIONS(Record)                                                                       \
    void save(const Record &record, std::ostream &stream);                                                             \
    void load(Record &record, std::istream &stream)

/// The statics and constructors of a group, first in its body. Besides the default constructor, a
/// group is built from any nodes below it: CameraInfo{ CameraInfo::SerialNumber{ "A1" } }.
#define YARVO_DATAMODEL_GROUP(Class, Path, Description)                                                                \
    YARVO_DATAMODEL_NODE_STATICS(Class, Path, Description);                                                            \
    Class() = default;                                                                                                 \
    template<typename... Nodes, typename = ::Yarvo::Detail::EnableIfNodesOf<Class, Nodes...>>                          \
    explicit Class(Nodes &&...nodes)                                                                                   \
    {                                                                                                                  \
        this->set(std::forward<Nodes>(nodes)...);                                                                      \
    }                                                                                                                  \
    static_assert(true)

/// The children of a group or root, last in its body, in member order.
#define YARVO_DATAMODEL_MEMBERS(...)                                                                                   \
public:                                                                                                                \
    using Members = std::tuple<__VA_ARGS__>;                                                                           \
    static_assert(::Yarvo::Detail::membersInNameOrder(static_cast<const Members *>(nullptr)),                          \
                  "Members must be in ASCII order of their names");                                                    \
    static_assert(::Yarvo::Detail::memberPathsBelow(path, static_cast<const Members *>(nullptr)),                      \
                  "Each member's path must be its group's path and its name");                                         \
                                                                                                                       \
private:                                                                                                               \
    friend struct ::Yarvo::Detail::GroupAccess;                                                                        \
    Members m_members

/// A leaf of kind StringLeaf, UInt32Leaf, UInt64Leaf, DoubleLeaf or BoolLeaf.
#define YARVO_DATAMODEL_LEAF(Kind, Class, Path, Description)                                                           \
    YARVO_DATAMODEL_LEAF_OF_SECRECY(Kind, Class, Path, Description, false)

/// A leaf whose value is secret: a record that holds one makes its binary writer and reader hold a
/// symmetric cipher.
#define YARVO_DATAMODEL_SECRET_LEAF(Kind, Class, Path, Description)                                                    \
    YARVO_DATAMODEL_LEAF_OF_SECRECY(Kind, Class, Path, Description, true)

#define YARVO_DATAMODEL_LEAF_OF_SECRECY(Kind, Class, Path, Description, Secret)                                        \
    class Class : public ::Yarvo::Detail::Kind<Class>                                                                  \
    {                                                                                                                  \
    public:                                                                                                            \
        using LeafKind = ::Yarvo::Detail::Kind<Class>;                                                                 \
        using LeafKind::LeafKind;                                                                                      \
        YARVO_DATAMODEL_NODE_STATICS(Class, Path, Description);                                                        \
        static constexpr const char *rootName = DataModelRoot::name;                                                   \
        static constexpr bool isSecret = Secret;                                                                       \
    }

/// An enumeration leaf of kind EnumLeaf or OptionalEnumLeaf. Values is a list macro taking a macro
/// and the leaf class, which it calls once per enumerator: Values(X, Leaf) is X(Leaf, first) ...
/// The enumerator constants are defined after the root with YARVO_DATAMODEL_ENUM_CONSTANTS.
#define YARVO_DATAMODEL_ENUM_LEAF(Kind, Class, Path, Description, Values)                                              \
    class Class : public ::Yarvo::Detail::Kind<Class>                                                                  \
    {                                                                                                                  \
    public:                                                                                                            \
        using LeafKind = ::Yarvo::Detail::Kind<Class>;                                                                 \
        YARVO_DATAMODEL_NODE_STATICS(Class, Path, Description);                                                        \
        static constexpr const char *rootName = DataModelRoot::name;                                                   \
        enum class ValueType : std::int32_t                                                                            \
        {                                                                                                              \
            Values(YARVO_DATAMODEL_ENUMERATOR, Class)                                                                  \
        };                                                                                                             \
        static constexpr std::array valueNames{ Values(YARVO_DATAMODEL_ENUMERATOR_NAME, Class) };                      \
        Values(YARVO_DATAMODEL_ENUMERATOR_CONSTANT, Class)                                                             \
                                                                                                                       \
        constexpr Class() = default;                                                                                   \
        constexpr explicit Class(ValueType value)                                                                      \
            : LeafKind{ static_cast<std::int32_t>(verifyValue(value)) }                                                \
        {}                                                                                                             \
        /** The value unchanged; std::invalid_argument when it is no enumerator. */                                    \
        static constexpr ValueType verifyValue(ValueType value)                                                        \
        {                                                                                                              \
            return ::Yarvo::Detail::verifyEnumerator(value, valueNames.size(), name);                                  \
        }                                                                                                              \
    }

/// The definitions of an enumeration leaf's constants, after the root, e.g. CameraInfo::Model::yarvoBeta.
#define YARVO_DATAMODEL_ENUM_CONSTANTS(Leaf, Values) Values(YARVO_DATAMODEL_ENUMERATOR_DEFINITION, Leaf)

#define YARVO_DATAMODEL_ENUMERATOR(Leaf, Enumerator) Enumerator,
#define YARVO_DATAMODEL_ENUMERATOR_NAME(Leaf, Enumerator) #Enumerator,
#define YARVO_DATAMODEL_ENUMERATOR_CONSTANT(Leaf, Enumerator) static const Leaf Enumerator;
#define YARVO_DATAMODEL_ENUMERATOR_DEFINITION(Leaf, Enumerator)                                                        \
    inline constexpr Leaf Leaf::Enumerator{ Leaf::ValueType::Enumerator };
