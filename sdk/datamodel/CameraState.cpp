/*
 * Upgrades a CameraState record saved under versions 1 to 4 one step at a time up to the current
 * record. Each step first copies the leaves shared by all versions through copyCommonLeaves, then
 * sets what the target version added. Version 3 gets an empty IPv4 address, and version 4 gets the
 * copied address with an inaccessible Status and a default-constructed reason. The current record
 * gets a Status parsed by name and a reason mapped through reasonOfVersion4. Version 1's Live leaf
 * has no place in any later version and is not copied. The end of the file emits root and group
 * definitions for all five records.
 */
#include "sdk/datamodel/CameraState.h"

#include "sdk/common/DataModelFiles.h"
#include "sdk/datamodel/CameraStateVersions.h"

#include <Yarvo/InitializeStaticState.h>

#include <array>
#include <cstddef>
#include <cstdint>

namespace
{
    // The SDK's static state for this unit, set up before main.
    const Yarvo::Detail::InitializeStaticState initializeStaticState;

    namespace Version1 = Yarvo::Detail::CameraState::Version1;
    namespace Version2 = Yarvo::Detail::CameraState::Version2;
    namespace Version3 = Yarvo::Detail::CameraState::Version3;
    namespace Version4 = Yarvo::Detail::CameraState::Version4;
    using Current = Yarvo::CameraState;

    // Reads one leaf's value from the source and builds the target version's leaf of the same
    // meaning from it.
    template<typename TargetLeaf, typename SourceLeaf, typename Source>
    TargetLeaf copied(const Source &source)
    {
        return TargetLeaf{ source.template get<SourceLeaf>().value() };
    }

    /// The leaves that every version has: Available, Connected and the five temperatures.
    template<typename Source, typename Target>
    void copyCommonLeaves(const Source &source, Target &target)
    {
        using S = Source;
        using T = Target;
        target.set(copied<typename T::Available, typename S::Available>(source),
                   copied<typename T::Connected, typename S::Connected>(source),
                   copied<typename T::Temperature::DMD, typename S::Temperature::DMD>(source),
                   copied<typename T::Temperature::General, typename S::Temperature::General>(source),
                   copied<typename T::Temperature::LED, typename S::Temperature::LED>(source),
                   copied<typename T::Temperature::Lens, typename S::Temperature::Lens>(source),
                   copied<typename T::Temperature::PCB, typename S::Temperature::PCB>(source));
    }

    template<typename Source, typename Target>
    typename Target::Network::IPV4::Address copiedAddress(const Source &source)
    {
        return copied<typename Target::Network::IPV4::Address, typename Source::Network::IPV4::Address>(source);
    }

    /// Version 5 replaced the two reasons of version 4 by four others; they map by meaning.
    constexpr std::array<Current::InaccessibleReason::ValueType, 2> reasonOfVersion4{
        Current::InaccessibleReason::ValueType::ipNotInLocalSubnet,
        Current::InaccessibleReason::ValueType::ipConflictWithAnotherCamera,
    };

    // Maps version 4's reason by its number: the table slot at that number gives the new value, so
    // number 1 becomes ipConflictWithAnotherCamera. An absent reason gives a default-constructed
    // one, and a number of 2 or more throws EnumOutOfRange.
    Current::InaccessibleReason convertedReason(const Version4::CameraState::InaccessibleReason &reason)
    {
        if(!reason.hasValue())
        {
            return Current::InaccessibleReason{};
        }
        const auto number = static_cast<std::size_t>(static_cast<std::uint32_t>(reason.value()));
        if(number >= reasonOfVersion4.size())
        {
            throw Yarvo::Exceptions::EnumOutOfRange{ reason.value() };
        }
        return Current::InaccessibleReason{ reasonOfVersion4[number] };
    }
} // namespace

namespace Yarvo::DataModel
{
    template<>
    void convertToNextVersion(const Version1::CameraState &source, Version2::CameraState &target)
    {
        copyCommonLeaves(source, target);
    }

    template<>
    void convertToNextVersion(const Version2::CameraState &source, Version3::CameraState &target)
    {
        copyCommonLeaves(source, target);
        // Version 2 has no address to copy, so the new leaf starts default-constructed.
        target.set(Version3::CameraState::Network::IPV4::Address{});
    }

    template<>
    void convertToNextVersion(const Version3::CameraState &source, Version4::CameraState &target)
    {
        copyCommonLeaves(source, target);
        // Version 3 records carry no Status or reason, so they arrive as inaccessible with a
        // default-constructed reason.
        target.set(copiedAddress<Version3::CameraState, Version4::CameraState>(source),
                   Version4::CameraState::InaccessibleReason{},
                   Version4::CameraState::Status::inaccessible);
    }

    template<>
    void convertToNextVersion(const Version4::CameraState &source, Current &target)
    {
        Current::Status status;
        // Status goes across by name; versions 4 and 5 expand the same status list, so each
        // version 4 name exists in the current list.
        status.setFromString(source.get<Version4::CameraState::Status>().toString());
        // The reason is converted before anything is written, so an out-of-range reason throws
        // with target untouched by this call.
        const Current::InaccessibleReason reason = convertedReason(source.get<Version4::CameraState::InaccessibleReason>());
        copyCommonLeaves(source, target);
        target.set(reason, copiedAddress<Version4::CameraState, Current>(source), status);
    }
} // namespace Yarvo::DataModel

YARVO_DATAMODEL_DEFINE_ROOT(Yarvo, CameraState);
YARVO_DATAMODEL_DEFINE_GROUP(Yarvo::CameraState::Network);
YARVO_DATAMODEL_DEFINE_GROUP(Yarvo::CameraState::Network::IPV4);
YARVO_DATAMODEL_DEFINE_GROUP(Yarvo::CameraState::Temperature);

// Versions 1 and 2 have no Network group, so they are defined without the macro below.
YARVO_DATAMODEL_DEFINE_ROOT(Yarvo::Detail::CameraState::Version1, CameraState);
YARVO_DATAMODEL_DEFINE_GROUP(Yarvo::Detail::CameraState::Version1::CameraState::Temperature);
YARVO_DATAMODEL_DEFINE_ROOT(Yarvo::Detail::CameraState::Version2, CameraState);
YARVO_DATAMODEL_DEFINE_GROUP(Yarvo::Detail::CameraState::Version2::CameraState::Temperature);

#define YARVO_CAMERASTATE_DEFINE_NETWORK_VERSION(Version)                                                              \
    YARVO_DATAMODEL_DEFINE_ROOT(Yarvo::Detail::CameraState::Version, CameraState);                                     \
    YARVO_DATAMODEL_DEFINE_GROUP(Yarvo::Detail::CameraState::Version::CameraState::Network);                           \
    YARVO_DATAMODEL_DEFINE_GROUP(Yarvo::Detail::CameraState::Version::CameraState::Network::IPV4);                     \
    YARVO_DATAMODEL_DEFINE_GROUP(Yarvo::Detail::CameraState::Version::CameraState::Temperature)

YARVO_CAMERASTATE_DEFINE_NETWORK_VERSION(Version3);
YARVO_CAMERASTATE_DEFINE_NETWORK_VERSION(Version4);
