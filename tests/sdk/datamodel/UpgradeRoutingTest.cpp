// The loaders enter the upgrade chain, and each step reaches the one before it, only through
// upgradeYaml and upgradeBinary. A small record with three schema versions, whose steps are
// specialised here to note each call before they run the shared step.
#include "sdk/common/DataModelNodes.h"
#include "sdk/common/DataModelUpgrade.h"
#include "tests/support/CapturingHooks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

// Each expansion declares the same one-member record inside the enclosing namespace, so the three
// Probe types differ only in that namespace and the version number given to YARVO_DATAMODEL_ROOT;
// Count is carried unchanged by every version.
#define YARVO_TEST_PROBE_VERSION(Number)                                                                               \
    class Probe : public ::Yarvo::Detail::GroupNode<Probe>                                                             \
    {                                                                                                                  \
    public:                                                                                                            \
        YARVO_DATAMODEL_ROOT(Probe, Number, "prb", "A record for testing the upgrade chain");                          \
        YARVO_DATAMODEL_LEAF(UInt32Leaf, Count, "Count", "A number carried through every version");                    \
        YARVO_DATAMODEL_MEMBERS(Count);                                                                                \
    }

namespace ProbeRecord
{
    namespace Version1
    {
        YARVO_TEST_PROBE_VERSION(1);
    }
    namespace Version2
    {
        YARVO_TEST_PROBE_VERSION(2);
    }
    namespace Version3
    {
        YARVO_TEST_PROBE_VERSION(3);
    }
} // namespace ProbeRecord

#undef YARVO_TEST_PROBE_VERSION

namespace
{
    using V1 = ProbeRecord::Version1::Probe;
    using V2 = ProbeRecord::Version2::Probe;
    using V3 = ProbeRecord::Version3::Probe;

    // A function-local static shared by the specialisations inside Yarvo::DataModel and by the
    // test; it outlives each load, so the test clears it before each one.
    std::vector<std::string> &stepsTaken()
    {
        static std::vector<std::string> steps;
        return steps;
    }
} // namespace

namespace Yarvo::DataModel
{
    // Version 1 names void as its predecessor, which ends the chain; version 2 names 1 and version
    // 3 names 2, so reaching V3 walks back through V2 to V1.
    template<>
    struct PreviousSchema<V1>
    {
        using type = void;
    };

    template<>
    struct PreviousSchema<V2>
    {
        using type = V1;
    };

    template<>
    struct PreviousSchema<V3>
    {
        using type = V2;
    };

    // Each conversion copies Count across as it is, so a 7 written in version 1 still reads 7
    // after two conversions.
    template<>
    void convertToNextVersion(const V1 &source, V2 &target)
    {
        target.set(V2::Count{ source.get<V1::Count>().value() });
    }

    template<>
    void convertToNextVersion(const V2 &source, V3 &target)
    {
        target.set(V3::Count{ source.get<V2::Count>().value() });
    }

    // Declared ahead of noteStep and the definitions below, because an explicit specialisation
    // must be declared before any use that would implicitly instantiate the primary template; V1
    // gets none, so steps into version 1 are never recorded.
    template<>
    void upgradeYaml(const ParsedYamlDocument &document, V2 &target, std::uint64_t currentVersion);
    template<>
    void upgradeYaml(const ParsedYamlDocument &document, V3 &target, std::uint64_t currentVersion);
    template<>
    void upgradeBinary(const BinaryDocument &document, V2 &target, std::uint64_t currentVersion);
    template<>
    void upgradeBinary(const BinaryDocument &document, V3 &target, std::uint64_t currentVersion);

    /// Notes the step, then runs the shared one.
    template<typename Document, typename Target>
    void noteStep(const char *step, const Document &document, Target &target, std::uint64_t currentVersion)
    {
        // The name is pushed before the shared step runs, so an outer step is listed before the
        // step it reaches into.
        stepsTaken().push_back(step);
        upgradeToVersion(document, target, currentVersion);
    }

    template<>
    void upgradeYaml(const ParsedYamlDocument &document, V2 &target, std::uint64_t currentVersion)
    {
        noteStep("YAML to 2", document, target, currentVersion);
    }

    template<>
    void upgradeYaml(const ParsedYamlDocument &document, V3 &target, std::uint64_t currentVersion)
    {
        noteStep("YAML to 3", document, target, currentVersion);
    }

    template<>
    void upgradeBinary(const BinaryDocument &document, V2 &target, std::uint64_t currentVersion)
    {
        noteStep("binary to 2", document, target, currentVersion);
    }

    template<>
    void upgradeBinary(const BinaryDocument &document, V3 &target, std::uint64_t currentVersion)
    {
        noteStep("binary to 3", document, target, currentVersion);
    }
} // namespace Yarvo::DataModel

namespace
{
    using testing::ElementsAre;

    // Both loaders start from data written as version 1 and must arrive at V3, passing the two
    // recorded steps in each case.
    TEST(UpgradeRouting, LoadersAndStepsGoThroughTheUpgradeMembers)
    {
        // Installs the capturing logger and event sink for the whole test and restores the
        // previous ones when the test ends.
        YarvoTest::CapturingHooks hooks;
        const V1 oldest{ V1::Count{ 7 } };

        stepsTaken().clear();
        // The document declares data version 1, so loading it into V3 must upgrade twice, carrying
        // Count 7 through.
        std::istringstream yaml{ "__version__:\n  serializer: 1\n  data: 1\nProbe:\n  Count: 7\n" };
        V3 fromYaml;
        Yarvo::DataModel::loadYaml(yaml, fromYaml);
        EXPECT_EQ(fromYaml.get<V3::Count>().value(), 7u);
        // ElementsAre also checks the order: "YAML to 3" is entered first and reaches "YAML to 2".
        EXPECT_THAT(stepsTaken(), ElementsAre("YAML to 3", "YAML to 2"));

        stepsTaken().clear();
        std::stringstream binary;
        // Writes the version-1 record with a crc16 checksum into the stream, which loadBinary then
        // reads back as version-1 data.
        Yarvo::DataModel::serializeBinary(oldest, Yarvo::Checksums::CRC::crc16).writeTo(binary);
        V3 fromBinary;
        Yarvo::DataModel::loadBinary(binary, fromBinary);
        EXPECT_EQ(fromBinary.get<V3::Count>().value(), 7u);
        EXPECT_THAT(stepsTaken(), ElementsAre("binary to 3", "binary to 2"));
    }
} // namespace
