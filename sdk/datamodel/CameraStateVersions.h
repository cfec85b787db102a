/*
 * Declares the four earlier CameraState schemas as separate classes, written out by hand with
 * helper macros for the parts they share. Those parts are bool leaves named by their own path, the
 * Network group and the Temperature group. Wherever a text did not change, a version takes it from
 * the current record's description member, so those texts are defined once. PreviousSchema links
 * the records into a chain from the current one back to Version1, whose predecessor is void. The
 * upgrade steps between neighbours are declared here and defined in CameraState.cpp, and each
 * helper macro is undefined at the end.
 */
#pragma once

#include "sdk/common/DataModelNodes.h"
#include "sdk/common/DataModelUpgrade.h"
#include "sdk/datamodel/CameraState.h"
#include "sdk/datamodel/CameraStateStatuses.h"

// The earlier schema versions of CameraState, kept only to read documents saved with them: version
// 1 has Live, version 2 drops it, version 3 adds the IPv4 address, version 4 adds Status and an
// InaccessibleReason of two enumerators that version 5 replaced by four others. Texts that did not
// change are the current record's.

#define YARVO_CAMERASTATE_V4_INACCESSIBLE_REASONS(X, Leaf)                                                             \
    X(Leaf, ipNotInLocalSubnet)                                                                                        \
    X(Leaf, ipConflict)

// Available's text in versions 1 to 3; version 4 switched to the current text.
#define YARVO_CAMERASTATE_OLD_AVAILABLE                                                                                \
    "Flag if camera is physically connected to the computer, but not connected in software. When the camera is in "   \
    "this state, you can call connect()."
// Connected's text in versions 1 to 3.
#define YARVO_CAMERASTATE_OLD_CONNECTED "Flag if camera is connected in software"

// The leaf path is the class name made into a string, so Available gets the path "Available".
#define YARVO_CAMERASTATE_BOOL_LEAF(Class, Description) YARVO_DATAMODEL_LEAF(BoolLeaf, Class, #Class, Description)

// Versions 3 and 4 share this Network tree with the current record's paths and texts. The macro
// ends at the closing brace, so the semicolon at each use closes the class.
#define YARVO_CAMERASTATE_NETWORK_GROUP                                                                                \
    class Network : public ::Yarvo::Detail::GroupNode<Network>                                                         \
    {                                                                                                                  \
    public:                                                                                                            \
        YARVO_DATAMODEL_GROUP(Network, "Network", ::Yarvo::CameraState::Network::description);                        \
        class IPV4 : public ::Yarvo::Detail::GroupNode<IPV4>                                                           \
        {                                                                                                              \
        public:                                                                                                        \
            YARVO_DATAMODEL_GROUP(IPV4, "Network/IPV4", ::Yarvo::CameraState::Network::IPV4::description);             \
            YARVO_DATAMODEL_LEAF(StringLeaf,                                                                           \
                                 Address,                                                                              \
                                 "Network/IPV4/Address",                                                               \
                                 ::Yarvo::CameraState::Network::IPV4::Address::description);                           \
            YARVO_DATAMODEL_MEMBERS(Address);                                                                          \
        };                                                                                                             \
        YARVO_DATAMODEL_MEMBERS(IPV4);                                                                                 \
    }

// Builds the path by joining string literals, so DMD gets "Temperature/DMD", and takes the text
// from the current leaf of the same name.
#define YARVO_CAMERASTATE_TEMPERATURE_LEAF(Class)                                                                      \
    YARVO_DATAMODEL_LEAF(DoubleLeaf, Class, "Temperature/" #Class, ::Yarvo::CameraState::Temperature::Class::description)

// All four versions use this group; like the Network macro, it leaves the class-ending semicolon
// to the use site.
#define YARVO_CAMERASTATE_TEMPERATURE_GROUP                                                                            \
    class Temperature : public ::Yarvo::Detail::GroupNode<Temperature>                                                 \
    {                                                                                                                  \
    public:                                                                                                            \
        YARVO_DATAMODEL_GROUP(Temperature, "Temperature", ::Yarvo::CameraState::Temperature::description);            \
        YARVO_CAMERASTATE_TEMPERATURE_LEAF(DMD);                                                                       \
        YARVO_CAMERASTATE_TEMPERATURE_LEAF(General);                                                                   \
        YARVO_CAMERASTATE_TEMPERATURE_LEAF(LED);                                                                       \
        YARVO_CAMERASTATE_TEMPERATURE_LEAF(Lens);                                                                      \
        YARVO_CAMERASTATE_TEMPERATURE_LEAF(PCB);                                                                       \
        YARVO_DATAMODEL_MEMBERS(DMD, General, LED, Lens, PCB);                                                         \
    }

namespace Yarvo::Detail::CameraState::Version1
{
    // Version 1: the two flags with their old texts, Live, and temperatures.
    class CameraState : public ::Yarvo::Detail::GroupNode<CameraState>
    {
    public:
        // Version 1's own description still mentions live mode.
        YARVO_DATAMODEL_ROOT(CameraState,
                             1,
                             "cst",
                             "Information about camera connection state, live mode, temperatures, etc.");
        YARVO_CAMERASTATE_BOOL_LEAF(Available, YARVO_CAMERASTATE_OLD_AVAILABLE);
        YARVO_CAMERASTATE_BOOL_LEAF(Connected, YARVO_CAMERASTATE_OLD_CONNECTED);
        // Only version 1 has Live; the upgrade to version 2 does not copy it, so its value is
        // lost.
        YARVO_CAMERASTATE_BOOL_LEAF(Live, "Camera live status");
        YARVO_CAMERASTATE_TEMPERATURE_GROUP;
        YARVO_DATAMODEL_MEMBERS(Available, Connected, Live, Temperature);
    };
} // namespace Yarvo::Detail::CameraState::Version1

namespace Yarvo::Detail::CameraState::Version2
{
    // Version 2 drops Live and takes the current root description, while its flags keep the old
    // texts.
    class CameraState : public ::Yarvo::Detail::GroupNode<CameraState>
    {
    public:
        YARVO_DATAMODEL_ROOT(CameraState, 2, "cst", ::Yarvo::CameraState::description);
        YARVO_CAMERASTATE_BOOL_LEAF(Available, YARVO_CAMERASTATE_OLD_AVAILABLE);
        YARVO_CAMERASTATE_BOOL_LEAF(Connected, YARVO_CAMERASTATE_OLD_CONNECTED);
        YARVO_CAMERASTATE_TEMPERATURE_GROUP;
        YARVO_DATAMODEL_MEMBERS(Available, Connected, Temperature);
    };
} // namespace Yarvo::Detail::CameraState::Version2

namespace Yarvo::Detail::CameraState::Version3
{
    // Version 3 adds the Network group; the upgrade from version 2 gives it a default-constructed
    // address.
    class CameraState : public ::Yarvo::Detail::GroupNode<CameraState>
    {
    public:
        YARVO_DATAMODEL_ROOT(CameraState, 3, "cst", ::Yarvo::CameraState::description);
        YARVO_CAMERASTATE_BOOL_LEAF(Available, YARVO_CAMERASTATE_OLD_AVAILABLE);
        YARVO_CAMERASTATE_BOOL_LEAF(Connected, YARVO_CAMERASTATE_OLD_CONNECTED);
        YARVO_CAMERASTATE_NETWORK_GROUP;
        YARVO_CAMERASTATE_TEMPERATURE_GROUP;
        YARVO_DATAMODEL_MEMBERS(Available, Connected, Network, Temperature);
    };
} // namespace Yarvo::Detail::CameraState::Version3

namespace Yarvo::Detail::CameraState::Version4
{
    // Version 4 adds InaccessibleReason and Status and switches Available and Connected to the
    // current texts.
    class CameraState : public ::Yarvo::Detail::GroupNode<CameraState>
    {
    public:
        YARVO_DATAMODEL_ROOT(CameraState, 4, "cst", ::Yarvo::CameraState::description);
        YARVO_CAMERASTATE_BOOL_LEAF(Available, ::Yarvo::CameraState::Available::description);
        YARVO_CAMERASTATE_BOOL_LEAF(Connected, ::Yarvo::CameraState::Connected::description);
        // Two reasons only, mapped by number to the current four in CameraState.cpp.
        YARVO_DATAMODEL_ENUM_LEAF(OptionalEnumLeaf,
                                  InaccessibleReason,
                                  "InaccessibleReason",
                                  ::Yarvo::CameraState::InaccessibleReason::description,
                                  YARVO_CAMERASTATE_V4_INACCESSIBLE_REASONS);
        YARVO_CAMERASTATE_NETWORK_GROUP;
        // Same statuses as the current record, from CameraStateStatuses.h, so the upgrade can
        // parse each name.
        YARVO_DATAMODEL_ENUM_LEAF(EnumLeaf,
                                  Status,
                                  "Status",
                                  ::Yarvo::CameraState::Status::description,
                                  YARVO_CAMERASTATE_STATUSES);
        YARVO_CAMERASTATE_TEMPERATURE_GROUP;
        YARVO_DATAMODEL_MEMBERS(Available, Connected, InaccessibleReason, Network, Status, Temperature);
    };

    // Only version 4 has enum leaves, so it alone among the older versions needs enum constants.
    YARVO_DATAMODEL_ENUM_CONSTANTS(CameraState::InaccessibleReason, YARVO_CAMERASTATE_V4_INACCESSIBLE_REASONS)
    YARVO_DATAMODEL_ENUM_CONSTANTS(CameraState::Status, YARVO_CAMERASTATE_STATUSES)
} // namespace Yarvo::Detail::CameraState::Version4

#undef YARVO_CAMERASTATE_V4_INACCESSIBLE_REASONS
#undef YARVO_CAMERASTATE_OLD_AVAILABLE
#undef YARVO_CAMERASTATE_OLD_CONNECTED
#undef YARVO_CAMERASTATE_BOOL_LEAF
#undef YARVO_CAMERASTATE_NETWORK_GROUP
#undef YARVO_CAMERASTATE_TEMPERATURE_LEAF
#undef YARVO_CAMERASTATE_TEMPERATURE_GROUP

namespace Yarvo::Detail
{
    // Stream functions for each older version.
    YARVO_DATAMODEL_STREAM_FUNCTIONS(CameraState::Version1::CameraState);
    YARVO_DATAMODEL_STREAM_FUNCTIONS(CameraState::Version2::CameraState);
    YARVO_DATAMODEL_STREAM_FUNCTIONS(CameraState::Version3::CameraState);
    YARVO_DATAMODEL_STREAM_FUNCTIONS(CameraState::Version4::CameraState);
} // namespace Yarvo::Detail

namespace Yarvo::DataModel
{
    // A void predecessor marks Version1 as the start of the chain.
    template<>
    struct PreviousSchema<Yarvo::Detail::CameraState::Version1::CameraState>
    {
        using type = void;
    };

    // Each later entry names the version just before it.
    template<>
    struct PreviousSchema<Yarvo::Detail::CameraState::Version2::CameraState>
    {
        using type = Yarvo::Detail::CameraState::Version1::CameraState;
    };

    template<>
    struct PreviousSchema<Yarvo::Detail::CameraState::Version3::CameraState>
    {
        using type = Yarvo::Detail::CameraState::Version2::CameraState;
    };

    template<>
    struct PreviousSchema<Yarvo::Detail::CameraState::Version4::CameraState>
    {
        using type = Yarvo::Detail::CameraState::Version3::CameraState;
    };

    // The current record's predecessor is Version4.
    template<>
    struct PreviousSchema<::Yarvo::CameraState>
    {
        using type = Yarvo::Detail::CameraState::Version4::CameraState;
    };

    // Explicit specializations must be declared before any use that would instantiate the primary
    // template, so the four steps are declared wherever this header is included; their bodies are
    // in CameraState.cpp.
    template<>
    void convertToNextVersion(const Yarvo::Detail::CameraState::Version1::CameraState &source,
                              Yarvo::Detail::CameraState::Version2::CameraState &target);
    template<>
    void convertToNextVersion(const Yarvo::Detail::CameraState::Version2::CameraState &source,
                              Yarvo::Detail::CameraState::Version3::CameraState &target);
    template<>
    void convertToNextVersion(const Yarvo::Detail::CameraState::Version3::CameraState &source,
                              Yarvo::Detail::CameraState::Version4::CameraState &target);
    template<>
    void convertToNextVersion(const Yarvo::Detail::CameraState::Version4::CameraState &source,
                              ::Yarvo::CameraState &target);
} // namespace Yarvo::DataModel
