/*
 * Declares the current CameraInfo record, schema version 4, as a tree of leaves with two nested
 * groups, Revision and UserData. The Model enumerators come from the YARVO_CAMERAINFO_MODELS list,
 * which is expanded once for the leaf and once for its constants so the two cannot drift apart.
 * The list is undefined at the end so the name does not leak into includers. The older versions in
 * CameraInfoVersions.h repeat this layout and are upgraded into it.
 */
#pragma once

#include "sdk/common/DataModelNodes.h"

// The numbering is part of the interface with the camera SDK, which fills these records.
#define YARVO_CAMERAINFO_MODELS(X, Leaf)                                                                               \
    X(Leaf, yarvoAlphaSmall)                                                                                           \
    X(Leaf, yarvoAlphaMedium)                                                                                          \
    X(Leaf, yarvoAlphaLarge)                                                                                           \
    X(Leaf, yarvoBeta)                                                                                                 \
    X(Leaf, yarvoBetaL)                                                                                                \
    X(Leaf, yarvoGammaM)                                                                                               \
    X(Leaf, yarvoGammaS)                                                                                               \
    X(Leaf, yarvoGammaL)

namespace Yarvo
{
    /// A camera's identity and hardware, as the camera SDK reports it for each camera and frame.
    /// Read a leaf with get: info.get<CameraInfo::SerialNumber>().value().
    class CameraInfo : public Detail::GroupNode<CameraInfo>
    {
    public:
        // Version 4 sits one above Version3 in CameraInfoVersions.h, whose PreviousSchema chain
        // ends at this class; the tag and description match every older version.
        YARVO_DATAMODEL_ROOT(CameraInfo, 4, "nfo", "Information about camera model, serial number etc.");

        YARVO_DATAMODEL_LEAF(StringLeaf, FirmwareVersion, "FirmwareVersion", "The firmware version on the camera");
        // Eight enumerators; the first six names cover all of version 3's, which lets the version
        // 3 upgrade carry Model across by name.
        YARVO_DATAMODEL_ENUM_LEAF(EnumLeaf, Model, "Model", "The model of the camera", YARVO_CAMERAINFO_MODELS);
        YARVO_DATAMODEL_LEAF(StringLeaf,
                             ModelName,
                             "ModelName",
                             "The model name of the camera. This is a user-friendly display name that may contain "
                             "spaces and special\n"
                             "characters. We recommend to use `Model` instead if you want to programmatically check "
                             "for camera model.\n");

        class Revision : public Detail::GroupNode<Revision>
        {
        public:
            YARVO_DATAMODEL_GROUP(Revision, "Revision", "The hardware revision of the camera");
            // Leaf paths inside a group carry the group prefix, as in Revision/Major.
            YARVO_DATAMODEL_LEAF(UInt32Leaf, Major, "Revision/Major", "Major hardware revision number");
            YARVO_DATAMODEL_LEAF(UInt32Leaf, Minor, "Revision/Minor", "Minor hardware revision number");
            YARVO_DATAMODEL_MEMBERS(Major, Minor);
        };

        YARVO_DATAMODEL_LEAF(StringLeaf, SerialNumber, "SerialNumber", "The serial number of the camera");

        class UserData : public Detail::GroupNode<UserData>
        {
        public:
            YARVO_DATAMODEL_GROUP(UserData, "UserData", "Information about user data capabilities of the camera");
            YARVO_DATAMODEL_LEAF(UInt64Leaf,
                                 MaxSizeBytes,
                                 "UserData/MaxSizeBytes",
                                 "The maximum number of bytes of user data that can be stored in the camera");
            YARVO_DATAMODEL_MEMBERS(MaxSizeBytes);
        };

        // Members are in the order in which the set call in CameraInfo.cpp passes the leaves:
        // FirmwareVersion, Model, ModelName, the Revision pair, SerialNumber, then MaxSizeBytes.
        YARVO_DATAMODEL_MEMBERS(FirmwareVersion, Model, ModelName, Revision, SerialNumber, UserData);
    };

    YARVO_DATAMODEL_ENUM_CONSTANTS(CameraInfo::Model, YARVO_CAMERAINFO_MODELS)
} // namespace Yarvo

namespace Yarvo::Detail
{
    YARVO_DATAMODEL_STREAM_FUNCTIONS(::Yarvo::CameraInfo);
} // namespace Yarvo::Detail

#undef YARVO_CAMERAINFO_MODELS
