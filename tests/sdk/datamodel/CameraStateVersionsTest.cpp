/*
 * Checks how CameraState documents of versions 1 to 4 reach the current version 5 record, both
 * from YAML text and from binary containers. It also checks how each older version class reads,
 * writes and refuses its own values. A stream load is expected to log one "Loading" line, then one
 * "Upgrading" line per version step, and linesFrom rebuilds that list for comparison. A failing
 * load must leave the target record unchanged and log no upgrade step.
 */
#include "sdk/common/DataModelFiles.h"
#include "sdk/datamodel/CameraStateVersions.h"
#include "tests/sdk/datamodel/DocumentSupport.h"
#include "tests/sdk/datamodel/RecordTables.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace
{
    namespace Version1 = Yarvo::Detail::CameraState::Version1;
    namespace Version2 = Yarvo::Detail::CameraState::Version2;
    namespace Version3 = Yarvo::Detail::CameraState::Version3;
    namespace Version4 = Yarvo::Detail::CameraState::Version4;
    using Current = Yarvo::CameraState;
    using YarvoTest::CapturingHooks;
    using YarvoTest::PathInput;
    using YarvoTest::progressLines;
    using YarvoTest::loadedFrom;
    using YarvoTest::thrownText;

    // The temperatures the fixture documents are expected to hold; the later fixtures add an
    // address and a reason on top of them.
    Current temperaturesOfTheFixtures()
    {
        return Current{ Current::Available::yes,
                        Current::Temperature::DMD{ 36.75 },
                        Current::Temperature::General{ 34.5 },
                        Current::Temperature::LED{ 41.25 },
                        Current::Temperature::Lens{ 33.0 },
                        Current::Temperature::PCB{ 38.125 } };
    }

    // Expected progress log for a load starting at version firstStep; for example, linesFrom(3)
    // gives the loading line, then "from version 3 to version 4" and "from version 4 to version
    // 5".
    std::vector<std::string> linesFrom(int firstStep)
    {
        std::vector<std::string> lines{ "Loading 'CameraState' from stream" };
        // The bound 5 is the current version, so a firstStep of 5 or more yields only the loading
        // line.
        for(int step = firstStep; step < 5; ++step)
        {
            lines.push_back("Upgrading 'CameraState' from version " + std::to_string(step) + " to version "
                            + std::to_string(step + 1));
        }
        return lines;
    }

    // Wraps the payload in a binary container tagged with the current record's binary id, the
    // given version and a CRC-16 checksum, and returns it as a string so an istringstream can read
    // it.
    std::string binaryOfVersion(std::uint8_t version, const std::vector<std::uint8_t> &payload)
    {
        const auto bytes = Yarvo::DataModel::makeBinaryContainer(Current::binaryId, version, payload,
                                                                  Yarvo::Checksums::CRC::crc16);
        return { bytes.begin(), bytes.end() };
    }
} // namespace

TEST(CameraStateVersions, EarlierDocumentsAreUpgradedStepByStep)
{
    struct Case
    {
        std::string fixture;
        int firstStep;
        Current expected;
    };
    // Each later fixture adds one value to the previous expectation: version 3 adds the address,
    // and version 4 also adds the conflict reason.
    Current withAddress = temperaturesOfTheFixtures();
    withAddress.set(Current::Network::IPV4::Address{ "192.0.2.15" });
    Current conflicting = withAddress;
    conflicting.set(Current::InaccessibleReason::ipConflictWithAnotherCamera);
    const std::vector<Case> cases{ { "camerastate-v4.yml", 4, conflicting },
                                   { "camerastate-v3.yml", 3, withAddress },
                                   { "camerastate-v2.yml", 2, temperaturesOfTheFixtures() },
                                   { "camerastate-v1.yml", 1, temperaturesOfTheFixtures() } };
    for(const Case &row : cases)
    {
        SCOPED_TRACE(row.fixture);
        CapturingHooks hooks;
        // No expected record holds these start values, so a load must replace the whole record
        // rather than merge into it.
        const Current start{ Current::InaccessibleReason::ipInMultipleLocalSubnets, Current::Status::connected };
        EXPECT_EQ(loadedFrom<Current>(YarvoTest::documentText(row.fixture), start), row.expected);
        EXPECT_EQ(progressLines(hooks), linesFrom(row.firstStep));
    }
}

TEST(CameraStateVersions, Version4ReasonsMapByMeaning)
{
    CapturingHooks hooks;
    const std::string head = "__version__: 4\nCameraState:\n  InaccessibleReason: ";
    EXPECT_EQ(loadedFrom<Current>(head + "ipNotInLocalSubnet\n").get<Current::InaccessibleReason>(),
              Current::InaccessibleReason::ipNotInLocalSubnet);
    // "__not_set__" must clear the reason the start record holds, not keep it.
    EXPECT_FALSE(loadedFrom<Current>(head + "__not_set__\n", Current{ Current::InaccessibleReason::ipNotInLocalSubnet })
                     .get<Current::InaccessibleReason>()
                     .hasValue());
    // ipConflictWithAnotherCamera is a current-only name, so in a version 4 document it is an
    // invalid value.
    EXPECT_EQ(thrownText<Yarvo::Exceptions::ArgumentInvalid>(
                  [&] { loadedFrom<Current>(head + "ipConflictWithAnotherCamera\n"); }),
              "Invalid value for CameraState::InaccessibleReason { value: ipConflictWithAnotherCamera }");

    Version4::CameraState v4{ Version4::CameraState::Status::disappeared };
    Current target;
    // Version 4 calls the conflict ipConflict, and converting to the next version must map it to
    // ipConflictWithAnotherCamera and carry the status over.
    v4.setFromString("InaccessibleReason", "ipConflict");
    Yarvo::DataModel::convertToNextVersion(v4, target);
    EXPECT_EQ(target.get<Current::Status>(), Current::Status::disappeared);
    EXPECT_EQ(target.get<Current::InaccessibleReason>(), Current::InaccessibleReason::ipConflictWithAnotherCamera);

    // The forced raw value 2 is not accepted by the version 4 reason enumeration, so the
    // conversion must throw EnumOutOfRange.
    v4.set(YarvoTest::forcedLeaf<Version4::CameraState::InaccessibleReason>(Yarvo::Detail::Optional<std::int32_t>{ 2 }));
    EXPECT_EQ(thrownText<Yarvo::Exceptions::EnumOutOfRange>([&] { Yarvo::DataModel::convertToNextVersion(v4, target); }),
              "Invalid enum value: Yarvo::Detail::CameraState::Version4::CameraState::InaccessibleReason::ValueType: 2");
    // After the failed conversion, the target still holds the status from the earlier successful
    // conversion.
    EXPECT_EQ(target.get<Current::Status>(), Current::Status::disappeared);
}

TEST(CameraStateVersions, EachVersionKnowsOnlyItsOwnKeysAndNames)
{
    struct Case
    {
        std::string document;
        std::string error;
    };
    // Each document is refused for its own reason: a key that only a later version has, a value
    // outside a version's range, or a version of 6 or 0, which get the same message.
    const std::vector<Case> cases{
        { "__version__: 2\nCameraState:\n  Network: {}\n",
          "YAML document contains unknown key 'Network' on line 3 column 3." },
        { "__version__: 3\nCameraState:\n  Status: busy\n",
          "YAML document contains unknown key 'Status' on line 3 column 3." },
        { "__version__: 1\nCameraState:\n  Live: true\n",
          "Value for CameraState::Live is not in range [yes, no] { value: true }" },
        { "__version__: 6\n",
          "Invalid CameraState version. Found version 6, required version is 5 or older. To read this data, a newer "
          "version of the software is required." },
        { "__version__: 0\n",
          "Invalid CameraState version. Found version 0, required version is 5 or older. To read this data, a newer "
          "version of the software is required." },
    };
    for(const Case &row : cases)
    {
        SCOPED_TRACE(row.document);
        CapturingHooks hooks;
        // The start record holds an address, so an unchanged record after a refusal can be told
        // apart from an empty one.
        const Current start{ Current::Network::IPV4::Address{ "kept" } };
        Current record = start;
        // The assignment runs only if the load returns, so record stays at start when loadedFrom
        // throws.
        EXPECT_EQ(thrownText<Yarvo::Exception>([&] { record = loadedFrom<Current>(row.document, record); }), row.error);
        std::istringstream stream{ row.document };
        // Loading straight into record must also throw, and the check below shows that it leaves
        // the record as it was.
        EXPECT_ANY_THROW(Yarvo::Detail::load(record, stream));
        EXPECT_EQ(record, start);
        // A refusal is expected before any upgrade step, so no logged line may mention upgrading.
        for(const std::string &line : progressLines(hooks))
        {
            EXPECT_EQ(line.find("Upgrading"), std::string::npos) << line;
        }
    }
}

TEST(CameraStateVersions, BinaryDocumentsTakeTheSameRoad)
{
    CapturingHooks hooks;
    std::vector<std::uint8_t> v3Payload{ 1, 1, 3, 0, 0, 0, 0, 0, 0, 0, 'a', 'b', 'c' };
    // The five numbers appended here, 20.0 to 24.0, come out as the DMD, General, LED, Lens and
    // PCB temperatures in that order.
    for(int temperature = 0; temperature < 5; ++temperature)
    {
        Yarvo::DataModel::appendBinaryNumber(v3Payload, 20.0 + temperature);
    }
    Current record;
    std::istringstream stream{ binaryOfVersion(3, v3Payload) };
    // The binary stream load is expected to upgrade like the text loader and to log the same lines
    // as a version 3 YAML load.
    Yarvo::DataModel::loadFromStream(stream, record, Yarvo::DataModel::FileFormat::binary);
    EXPECT_EQ(record,
              Current(Current::Available::yes, Current::Connected::yes, Current::Network::IPV4::Address{ "abc" },
                      Current::Temperature::DMD{ 20.0 }, Current::Temperature::General{ 21.0 },
                      Current::Temperature::LED{ 22.0 }, Current::Temperature::Lens{ 23.0 },
                      Current::Temperature::PCB{ 24.0 }));
    EXPECT_EQ(progressLines(hooks), linesFrom(3));

    // A version 7 container is refused with the same version message as a YAML document.
    std::istringstream future{ binaryOfVersion(7, {}) };
    EXPECT_EQ(thrownText<Yarvo::Exceptions::InvalidVersion>([&] {
                  Yarvo::DataModel::loadFromStream(future, record, Yarvo::DataModel::FileFormat::binary);
              }),
              "Invalid CameraState version. Found version 7, required version is 5 or older. To read this data, a "
              "newer version of the software is required.");
    const Yarvo::DataModel::BinaryDocument v4{ Yarvo::DataModel::serializeBinary(Version4::CameraState{},
                                                                                 Yarvo::Checksums::CRC::crc16) };
    // readBinaryRoot does not upgrade: it accepts only the exact current version, so a serialized
    // version 4 record is refused with a different message.
    EXPECT_EQ(thrownText<Yarvo::Exceptions::InvalidVersion>([&] { Yarvo::DataModel::readBinaryRoot(v4, record); }),
              "Invalid CameraState binary version. Found version 4, required version is 5.");
}

TEST(CameraStateVersions, EarlierClassesHaveTheWholeMemberSet)
{
    const Version1::CameraState v1;
    // getString shows a double with six decimals, while toString below prints the same zero as
    // "0".
    EXPECT_EQ(v1.getString("Live"), "no");
    EXPECT_EQ(v1.getString("Temperature/PCB"), "0.000000");
    EXPECT_STREQ(Version1::CameraState::description,
                 "Information about camera connection state, live mode, temperatures, etc.");
    EXPECT_STREQ(Version4::CameraState::Status::description, Current::Status::description);
    EXPECT_STREQ(Version2::CameraState::Connected::description, "Flag if camera is connected in software");

    // Live takes only yes and no, and a refused "true" must leave the record unchanged.
    const std::vector<PathInput> rows{
        { "Live", "true", "", "Value for CameraState::Live is not in range [yes, no] { value: true }" },
        { "Live", "yes", "yes", "" },
    };
    for(const PathInput &row : rows)
    {
        YarvoTest::checkPathInput(v1, row);
    }
    // Names are matched exactly, so a trailing space is refused and stays in the error's value
    // text.
    YarvoTest::checkPathInput(Version4::CameraState{},
                              { "InaccessibleReason", "ipNotInLocalSubnet ", "",
                                "Invalid value for CameraState::InaccessibleReason { value: ipNotInLocalSubnet  }" });
    // Case matters as well: "Connected" is not a Status name.
    YarvoTest::checkPathInput(Version4::CameraState{},
                              { "Status", "Connected", "", "Invalid value for CameraState::Status { value: Connected }" });
    Version2::CameraState v2;
    // Version 2 has no Live leaf, so the path itself is refused.
    EXPECT_EQ(thrownText<Yarvo::Exceptions::ArgumentInvalid>([&] { v2.setFromString("Live", "yes"); }),
              "Invalid path { fullPath: Live }");
    // Temperature is a group, not a leaf, so setting it from one value is refused as an invalid
    // path.
    EXPECT_EQ(thrownText<Yarvo::Exceptions::ArgumentInvalid>([&] { v2.setFromString("Temperature", "1"); }),
              "Invalid path { fullPath: Temperature }");
    // Even printing a forced status of 9 must throw rather than produce text.
    EXPECT_EQ(thrownText<Yarvo::Exceptions::EnumOutOfRange>([] {
                  YarvoTest::forcedLeaf<Version4::CameraState::Status>(std::int32_t{ 9 }).toString();
              }),
              "Invalid enum value: Yarvo::Detail::CameraState::Version4::CameraState::Status::ValueType: 9");

    CapturingHooks hooks;
    // Members left out of the constructor keep their defaults, which toString prints as Connected
    // "no" and temperatures "0".
    const Version1::CameraState live{ Version1::CameraState::Available::yes, Version1::CameraState::Live::yes,
                                      Version1::CameraState::Temperature::DMD{ 36.5 } };
    EXPECT_EQ(live.toString(), "CameraState:\n  Available: yes\n  Connected: no\n  Live: yes\n  Temperature:\n"
                               "    DMD: 36.5\n    General: 0\n    LED: 0\n    Lens: 0\n    PCB: 0\n");
    Version1::CameraState readBack;
    // The one-argument setFromString parses a whole document, so the toString text must read back
    // to an equal record.
    readBack.setFromString(live.toString());
    EXPECT_EQ(readBack, live);

    // An older class can load an earlier version too: the version 1 fixture upgrades into a
    // version 2 record.
    EXPECT_EQ(loadedFrom<Version2::CameraState>(YarvoTest::documentText("camerastate-v1.yml")).getString("Available"),
              "yes");
    // For the version 4 class the newest readable version is 4, so the version 5 fixture is
    // refused.
    EXPECT_EQ(thrownText<Yarvo::Exceptions::InvalidVersion>(
                  [] { loadedFrom<Version4::CameraState>(YarvoTest::documentText("camerastate-v5.yml")); }),
              "Invalid CameraState version. Found version 5, required version is 4 or older. To read this data, a "
              "newer version of the software is required.");
}
