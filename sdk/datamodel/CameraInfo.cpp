/*
 * Upgrades a CameraInfo record saved under an older schema one version at a time: version 1 to 2,
 * 2 to 3, and 3 to the current record. Each step rebuilds the whole target from the source through
 * copyWithModel, so the steps differ only in how the Model enumerator is carried over. Where every
 * source name also exists in the target, it goes across by name. Where a name changed, it goes
 * across by number through a table. The end of the file emits the root and group definitions for
 * the current record and for the three older versions.
 */
#include "sdk/datamodel/CameraInfo.h"

#include "sdk/common/DataModelFiles.h"
#include "sdk/datamodel/CameraInfoVersions.h"

#include <Yarvo/InitializeStaticState.h>

#include <array>
#include <cstddef>

namespace
{
    // The SDK's static state for this unit, set up before main.
    const Yarvo::Detail::InitializeStaticState initializeStaticState;

    namespace Version1 = Yarvo::Detail::CameraInfo::Version1;
    namespace Version2 = Yarvo::Detail::CameraInfo::Version2;
    namespace Version3 = Yarvo::Detail::CameraInfo::Version3;

    /// Every version has the same leaves; only Model needs converting, which the step does.
    template<typename Source, typename Target>
    void copyWithModel(const Source &source, Target &target, const typename Target::Model &model)
    {
        target.set(typename Target::FirmwareVersion{ source.template get<typename Source::FirmwareVersion>().value() },
                   model,
                   typename Target::ModelName{ source.template get<typename Source::ModelName>().value() },
                   typename Target::Revision::Major{ source.template get<typename Source::Revision::Major>().value() },
                   typename Target::Revision::Minor{ source.template get<typename Source::Revision::Minor>().value() },
                   typename Target::SerialNumber{ source.template get<typename Source::SerialNumber>().value() },
                   typename Target::UserData::MaxSizeBytes{
                       source.template get<typename Source::UserData::MaxSizeBytes>().value() });
    }

    // Carries a Model across by its enumerator name: the source value is turned into text and
    // parsed into a default-constructed target Model. This works only where each source name also
    // exists in the target. That holds for version 1 to 2 and for version 3 to current, but not
    // for version 2 to 3.
    template<typename Source, typename Target>
    typename Target::Model modelByName(const Source &source)
    {
        typename Target::Model model;
        model.setFromString(source.template get<typename Source::Model>().toString());
        return model;
    }

    /// Version 3 renamed yarvoGammaMTwo to yarvoGammaM and kept every number.
    constexpr std::array<Version3::CameraInfo::Model::ValueType, 6> version3ModelOfVersion2{
        Version3::CameraInfo::Model::ValueType::yarvoAlphaSmall, Version3::CameraInfo::Model::ValueType::yarvoAlphaMedium,
        Version3::CameraInfo::Model::ValueType::yarvoAlphaLarge, Version3::CameraInfo::Model::ValueType::yarvoBeta,
        Version3::CameraInfo::Model::ValueType::yarvoBetaL,      Version3::CameraInfo::Model::ValueType::yarvoGammaM,
    };
} // namespace

namespace Yarvo::DataModel
{
    template<>
    void convertToNextVersion(const Version1::CameraInfo &source, Version2::CameraInfo &target)
    {
        copyWithModel(source, target, modelByName<Version1::CameraInfo, Version2::CameraInfo>(source));
    }

    template<>
    void convertToNextVersion(const Version2::CameraInfo &source, Version3::CameraInfo &target)
    {
        const auto model = source.get<Version2::CameraInfo::Model>().value();
        // The enumerator's number indexes version3ModelOfVersion2; for example a number of 5 gives
        // yarvoGammaM, and a number of 6 or above fails the check below.
        const auto number = static_cast<std::size_t>(static_cast<std::uint32_t>(model));
        if(number >= version3ModelOfVersion2.size())
        {
            // A number outside the table is rejected before anything is written to target.
            throw Exceptions::EnumOutOfRange{ model };
        }
        copyWithModel(source, target, Version3::CameraInfo::Model{ version3ModelOfVersion2[number] });
    }

    template<>
    void convertToNextVersion(const Version3::CameraInfo &source, ::Yarvo::CameraInfo &target)
    {
        copyWithModel(source, target, modelByName<Version3::CameraInfo, ::Yarvo::CameraInfo>(source));
    }
} // namespace Yarvo::DataModel

// The current record and its Revision and UserData groups each get a definition here; the older
// versions get the same three through the macro below.
YARVO_DATAMODEL_DEFINE_ROOT(Yarvo, CameraInfo);
YARVO_DATAMODEL_DEFINE_GROUP(Yarvo::CameraInfo::Revision);
YARVO_DATAMODEL_DEFINE_GROUP(Yarvo::CameraInfo::UserData);

#define YARVO_CAMERAINFO_DEFINE_VERSION(Version)                                                                       \
    YARVO_DATAMODEL_DEFINE_ROOT(Yarvo::Detail::CameraInfo::Version, CameraInfo);                                       \
    YARVO_DATAMODEL_DEFINE_GROUP(Yarvo::Detail::CameraInfo::Version::CameraInfo::Revision);                            \
    YARVO_DATAMODEL_DEFINE_GROUP(Yarvo::Detail::CameraInfo::Version::CameraInfo::UserData)

YARVO_CAMERAINFO_DEFINE_VERSION(Version1);
YARVO_CAMERAINFO_DEFINE_VERSION(Version2);
YARVO_CAMERAINFO_DEFINE_VERSION(Version3);
