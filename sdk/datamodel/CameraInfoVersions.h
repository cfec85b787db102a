/*
 * Declares the three earlier CameraInfo schemas, each built from one macro that takes the version
 * number, its Model enumerator list and its ModelName description. PreviousSchema links them into
 * a chain from the current record back through Version3 and Version2 to Version1, whose
 * predecessor is void. The upgrade steps between neighbours are declared here and defined in
 * CameraInfo.cpp. Every helper macro is undefined after use, so none reaches includers.
 */
#pragma once

#include "sdk/common/DataModelNodes.h"
#include "sdk/common/DataModelUpgrade.h"
#include "sdk/datamodel/CameraInfo.h"

// The earlier schema versions of CameraInfo, kept only to read documents saved with them. Each is a
// whole record class of its own; they differ from the current one only in the enumerators of Model
// and the description of ModelName.

#define YARVO_CAMERAINFO_V1_MODELS(X, Leaf)                                                                            \
    X(Leaf, yarvoAlphaSmall)                                                                                           \
    X(Leaf, yarvoAlphaMedium)                                                                                          \
    X(Leaf, yarvoAlphaLarge)                                                                                           \
    X(Leaf, yarvoBeta)                                                                                                 \
    X(Leaf, yarvoBetaL)

// Version 2 has version 1's five models plus yarvoGammaMTwo, sixth in order.
#define YARVO_CAMERAINFO_V2_MODELS(X, Leaf) YARVO_CAMERAINFO_V1_MODELS(X, Leaf) X(Leaf, yarvoGammaMTwo)

// Version 3 has the same six slots as version 2 with only the last name changed, which is why its
// upgrade maps Model by number rather than by name.
#define YARVO_CAMERAINFO_V3_MODELS(X, Leaf) YARVO_CAMERAINFO_V1_MODELS(X, Leaf) X(Leaf, yarvoGammaM)

// Versions 1 and 2 use this short ModelName text.
#define YARVO_CAMERAINFO_SHORT_MODEL_NAME "The model name of the camera"
// Version 3's ModelName text, identical to the current record's.
#define YARVO_CAMERAINFO_LONG_MODEL_NAME                                                                               \
    "The model name of the camera. This is a user-friendly display name that may contain spaces and special\n"         \
    "characters. We recommend to use `Model` instead if you want to programmatically check for camera model.\n"

/// One schema version of the record, in namespace Yarvo::Detail::CameraInfo::VersionN.
#define YARVO_CAMERAINFO_VERSION(Number, Models, ModelNameDescription)                                                 \
    class CameraInfo : public ::Yarvo::Detail::GroupNode<CameraInfo>                                                   \
    {                                                                                                                  \
    public:                                                                                                            \
        YARVO_DATAMODEL_ROOT(CameraInfo, Number, "nfo", "Information about camera model, serial number etc.");         \
        YARVO_DATAMODEL_LEAF(StringLeaf, FirmwareVersion, "FirmwareVersion", "The firmware version on the camera");    \
        YARVO_DATAMODEL_ENUM_LEAF(EnumLeaf, Model, "Model", "The model of the camera", Models);                        \
        YARVO_DATAMODEL_LEAF(StringLeaf, ModelName, "ModelName", ModelNameDescription);                                \
        class Revision : public ::Yarvo::Detail::GroupNode<Revision>                                                   \
        {                                                                                                              \
        public:                                                                                                        \
            YARVO_DATAMODEL_GROUP(Revision, "Revision", "The hardware revision of the camera");                        \
            YARVO_DATAMODEL_LEAF(UInt32Leaf, Major, "Revision/Major", "Major hardware revision number");               \
            YARVO_DATAMODEL_LEAF(UInt32Leaf, Minor, "Revision/Minor", "Minor hardware revision number");               \
            YARVO_DATAMODEL_MEMBERS(Major, Minor);                                                                     \
        };                                                                                                             \
        YARVO_DATAMODEL_LEAF(StringLeaf, SerialNumber, "SerialNumber", "The serial number of the camera");             \
        class UserData : public ::Yarvo::Detail::GroupNode<UserData>                                                   \
        {                                                                                                              \
        public:                                                                                                        \
            YARVO_DATAMODEL_GROUP(UserData, "UserData", "Information about user data capabilities of the camera");     \
            YARVO_DATAMODEL_LEAF(UInt64Leaf,                                                                           \
                                 MaxSizeBytes,                                                                         \
                                 "UserData/MaxSizeBytes",                                                              \
                                 "The maximum number of bytes of user data that can be stored in the camera");         \
            YARVO_DATAMODEL_MEMBERS(MaxSizeBytes);                                                                     \
        };                                                                                                             \
        YARVO_DATAMODEL_MEMBERS(FirmwareVersion, Model, ModelName, Revision, SerialNumber, UserData);                  \
    };                                                                                                                 \
    YARVO_DATAMODEL_ENUM_CONSTANTS(CameraInfo::Model, Models)

namespace Yarvo::Detail::CameraInfo::Version1
{
    // Version 1 is the oldest schema, with five models.
    YARVO_CAMERAINFO_VERSION(1, YARVO_CAMERAINFO_V1_MODELS, YARVO_CAMERAINFO_SHORT_MODEL_NAME)
} // namespace Yarvo::Detail::CameraInfo::Version1

namespace Yarvo::Detail::CameraInfo::Version2
{
    YARVO_CAMERAINFO_VERSION(2, YARVO_CAMERAINFO_V2_MODELS, YARVO_CAMERAINFO_SHORT_MODEL_NAME)
} // namespace Yarvo::Detail::CameraInfo::Version2

namespace Yarvo::Detail::CameraInfo::Version3
{
    // Version 3 shares the current record's ModelName text but has only six models to its eight.
    YARVO_CAMERAINFO_VERSION(3, YARVO_CAMERAINFO_V3_MODELS, YARVO_CAMERAINFO_LONG_MODEL_NAME)
} // namespace Yarvo::Detail::CameraInfo::Version3

#undef YARVO_CAMERAINFO_VERSION
#undef YARVO_CAMERAINFO_V1_MODELS
#undef YARVO_CAMERAINFO_V2_MODELS
#undef YARVO_CAMERAINFO_V3_MODELS
#undef YARVO_CAMERAINFO_SHORT_MODEL_NAME
#undef YARVO_CAMERAINFO_LONG_MODEL_NAME

namespace Yarvo::Detail
{
    // Stream functions for each older version, matching the one for the current record in
    // CameraInfo.h.
    YARVO_DATAMODEL_STREAM_FUNCTIONS(CameraInfo::Version1::CameraInfo);
    YARVO_DATAMODEL_STREAM_FUNCTIONS(CameraInfo::Version2::CameraInfo);
    YARVO_DATAMODEL_STREAM_FUNCTIONS(CameraInfo::Version3::CameraInfo);
} // namespace Yarvo::Detail

namespace Yarvo::DataModel
{
    // A void predecessor marks Version1 as the start of the chain.
    template<>
    struct PreviousSchema<Yarvo::Detail::CameraInfo::Version1::CameraInfo>
    {
        using type = void;
    };

    // Version2 upgrades from Version1 through the step that maps Model by name.
    template<>
    struct PreviousSchema<Yarvo::Detail::CameraInfo::Version2::CameraInfo>
    {
        using type = Yarvo::Detail::CameraInfo::Version1::CameraInfo;
    };

    // Version3 upgrades from Version2 through the step that maps Model by number.
    template<>
    struct PreviousSchema<Yarvo::Detail::CameraInfo::Version3::CameraInfo>
    {
        using type = Yarvo::Detail::CameraInfo::Version2::CameraInfo;
    };

    // The current record's predecessor is Version3, so a Version3 record upgrades straight into
    // it.
    template<>
    struct PreviousSchema<::Yarvo::CameraInfo>
    {
        using type = Yarvo::Detail::CameraInfo::Version3::CameraInfo;
    };

    // Explicit specializations must be declared before any use that would instantiate the primary
    // template, so every unit that includes this header sees these three; their bodies are in
    // CameraInfo.cpp.
    template<>
    void convertToNextVersion(const Yarvo::Detail::CameraInfo::Version1::CameraInfo &source,
                              Yarvo::Detail::CameraInfo::Version2::CameraInfo &target);
    template<>
    void convertToNextVersion(const Yarvo::Detail::CameraInfo::Version2::CameraInfo &source,
                              Yarvo::Detail::CameraInfo::Version3::CameraInfo &target);
    template<>
    void convertToNextVersion(const Yarvo::Detail::CameraInfo::Version3::CameraInfo &source, ::Yarvo::CameraInfo &target);
} // namespace Yarvo::DataModel
