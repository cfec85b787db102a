/*
 * Declares the current CameraState record, schema version 5: two bool flags, an optional
 * InaccessibleReason, the Network/IPV4 group with its address, a Status enum and a Temperature
 * group of five doubles. The reasons come from a list local to this header, undefined at the end.
 * The statuses come from CameraStateStatuses.h, so that version 4 expands exactly the same list.
 * Older versions in CameraStateVersions.h reuse this class's description texts by naming them, so
 * editing a text here changes theirs too.
 */
#pragma once

#include "sdk/common/DataModelNodes.h"
#include "sdk/datamodel/CameraStateStatuses.h"

// The numbering of the reasons is part of the interface with the camera SDK.
#define YARVO_CAMERASTATE_INACCESSIBLE_REASONS(X, Leaf)                                                                \
    X(Leaf, ipConflictWithAnotherCamera)                                                                               \
    X(Leaf, ipConflictWithLocalNetworkAdapter)                                                                         \
    X(Leaf, ipNotInLocalSubnet)                                                                                        \
    X(Leaf, ipInMultipleLocalSubnets)

namespace Yarvo
{
    /// A camera's current condition as the camera SDK sees it, delivered with each discovery scan.
    /// Read a leaf with get: state.get<CameraState::Status>().value().
    class CameraState : public Detail::GroupNode<CameraState>
    {
    public:
        // Version 5 sits one above Version4, the last older schema, and keeps the same tag.
        YARVO_DATAMODEL_ROOT(CameraState, 5, "cst", "Information about camera connection state, temperatures, etc.");

        // The description ties this flag to two Status values; versions 1 to 3 carry the same leaf
        // under an older text.
        YARVO_DATAMODEL_LEAF(BoolLeaf,
                             Available,
                             "Available",
                             "Flag if camera is physically connected to the computer and is available for use, but "
                             "not connected in\n"
                             "software. This corresponds to the Status enums `available` or `firmwareUpdateRequired`. "
                             "Yarvo\n"
                             "recommends to use the Status enum instead of this bool.\n");
        YARVO_DATAMODEL_LEAF(BoolLeaf,
                             Connected,
                             "Connected",
                             "Flag if camera is connected in software. This bool is true when the Status value is "
                             "`connected`. Yarvo\n"
                             "recommends to use the Status enum instead of this bool.\n");
        // Optional, so a record may carry no reason at all, and the upgrade from version 4 turns
        // an absent reason into a default-constructed one. The four names replace version 4's two.
        // The table in CameraState.cpp relies on ipNotInLocalSubnet and
        // ipConflictWithAnotherCamera being among them.
        YARVO_DATAMODEL_ENUM_LEAF(
            OptionalEnumLeaf,
            InaccessibleReason,
            "InaccessibleReason",
            "If the camera status is `inaccessible`, then this enum value will give you the reason.",
            YARVO_CAMERASTATE_INACCESSIBLE_REASONS);

        // The group itself holds only the IPV4 group; versions 3 and 4 build the same tree through
        // a macro that borrows these texts.
        class Network : public Detail::GroupNode<Network>
        {
        public:
            YARVO_DATAMODEL_GROUP(Network, "Network", "Current network state");

            class IPV4 : public Detail::GroupNode<IPV4>
            {
            public:
                YARVO_DATAMODEL_GROUP(IPV4, "Network/IPV4", "Current IPv4 protocol state");
                // The full path includes both group names.
                YARVO_DATAMODEL_LEAF(StringLeaf, Address, "Network/IPV4/Address", "Current IPv4 address");
                YARVO_DATAMODEL_MEMBERS(Address);
            };

            YARVO_DATAMODEL_MEMBERS(IPV4);
        };

        // Required, unlike InaccessibleReason; its enumerators come from the shared status list,
        // and version 4 records are mapped into it by name.
        YARVO_DATAMODEL_ENUM_LEAF(
            EnumLeaf,
            Status,
            "Status",
            "This enum describes the current status of this camera. The enum can have the following values:\n"
            "\n"
            "* `inaccessible`: The camera was discovered, but the SDK is not able to connect to this camera. This can\n"
            "  be because the IP settings of the camera and the PC are not compatible, or because there are several\n"
            "  cameras with the same IP connected to your PC. The `InaccessibleReason` enum will give you more\n"
            "  details about why this camera is not accessible. The network configuration of the camera can be "
            "changed\n"
            "  using the YarvoNetworkCameraConfigurator CLI tool. See the knowledge base for more information.\n"
            "\n"
            "* `busy`: The camera is currently in use by another process. This can be a different process on the "
            "same\n"
            "  PC, or on a different PC if the camera is shared on a network.\n"
            "\n"
            "* `firmwareUpdateRequired`: The camera is accessible, but requires a firmware update before you can "
            "connect\n"
            "  to it.\n"
            "\n"
            "* `updatingFirmware`: The camera firmware is currently being updated in the current process.\n"
            "\n"
            "* `available`: The camera is available for use by the current process. This means that you can invoke\n"
            "  camera.connect() on this camera.\n"
            "\n"
            "* `connecting`: The camera is currently connecting in the current process.\n"
            "\n"
            "* `connected`: The camera is connected in the current process. This means camera.connect() has "
            "successfully\n"
            "  completed and you can capture using this camera.\n"
            "\n"
            "* `disconnecting`: The camera is currently disconnecting in the current process. When disconnection has\n"
            "  completed, the camera will normally go back to the `available` state.\n"
            "\n"
            "* `disappeared`: The camera was found earlier, but it can no longer be found. The connection between "
            "the\n"
            "  PC and the camera may be disrupted, or the camera may have lost power. When in `disappeared` state, "
            "the\n"
            "  camera will not be returned from `Application::cameras()`. The camera will go back to one of the "
            "other\n"
            "  states if the camera is later found again.\n",
            YARVO_CAMERASTATE_STATUSES);

        // Older versions rebuild this group from its leaf names, taking each leaf's description
        // from here.
        class Temperature : public Detail::GroupNode<Temperature>
        {
        public:
            YARVO_DATAMODEL_GROUP(Temperature, "Temperature", "Current temperature(s)");
            YARVO_DATAMODEL_LEAF(DoubleLeaf, DMD, "Temperature/DMD", "DMD temperature");
            YARVO_DATAMODEL_LEAF(DoubleLeaf, General, "Temperature/General", "General temperature");
            YARVO_DATAMODEL_LEAF(DoubleLeaf, LED, "Temperature/LED", "LED temperature");
            YARVO_DATAMODEL_LEAF(DoubleLeaf, Lens, "Temperature/Lens", "Lens temperature");
            YARVO_DATAMODEL_LEAF(DoubleLeaf, PCB, "Temperature/PCB", "PCB temperature");
            YARVO_DATAMODEL_MEMBERS(DMD, General, LED, Lens, PCB);
        };

        // Six top-level members; version 4 has the same six, while versions 1 to 3 lack
        // InaccessibleReason and Status.
        YARVO_DATAMODEL_MEMBERS(Available, Connected, InaccessibleReason, Network, Status, Temperature);
    };

    // Constants for both enums, expanded from the same lists as the leaves above.
    YARVO_DATAMODEL_ENUM_CONSTANTS(CameraState::InaccessibleReason, YARVO_CAMERASTATE_INACCESSIBLE_REASONS)
    YARVO_DATAMODEL_ENUM_CONSTANTS(CameraState::Status, YARVO_CAMERASTATE_STATUSES)
} // namespace Yarvo

namespace Yarvo::Detail
{
    // Stream functions for the current record; the older versions get theirs in
    // CameraStateVersions.h.
    YARVO_DATAMODEL_STREAM_FUNCTIONS(::Yarvo::CameraState);
} // namespace Yarvo::Detail

#undef YARVO_CAMERASTATE_INACCESSIBLE_REASONS
