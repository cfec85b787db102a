/*
 * Tests the in-memory CameraState record: the order in which the visitors walk its members and
 * leaves, its static names, paths and descriptions, and the numbering of its Status and
 * InaccessibleReason enumerators. It also covers the default and set texts of each leaf path, the
 * refusal of non-leaf paths, the optional InaccessibleReason, equality, and the enum guards.
 * leafPaths is shared by the visitor test and the default-text test. sampleState sets some leaves
 * and leaves the rest at their defaults, and is the starting point for the path and equality
 * checks.
 */
#include "sdk/datamodel/CameraState.h"
#include "tests/sdk/datamodel/RecordTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

namespace
{
    using Yarvo::CameraState;
    using YarvoTest::PathInput;

    // Order matters: the visitor test compares the walk against this list, and the default-text
    // test pairs it by index with its expected texts.
    const std::vector<std::string> leafPaths{ "Available",           "Connected",         "InaccessibleReason",
                                              "Network/IPV4/Address", "Status",            "Temperature/DMD",
                                              "Temperature/General", "Temperature/LED",   "Temperature/Lens",
                                              "Temperature/PCB" };

    CameraState sampleState()
    {
        // Connected and the temperatures other than LED stay at their defaults, so the changes
        // made later in the equality test still differ from the sample.
        return CameraState{ CameraState::Available::yes,
                            CameraState::InaccessibleReason::ipNotInLocalSubnet,
                            CameraState::Network::IPV4::Address{ "172.28.60.5" },
                            CameraState::Status::busy,
                            CameraState::Temperature::LED{ 36.6 } };
    }
} // namespace

TEST(CameraState, VisitorWalksTheLeavesInMemberOrder)
{
    const CameraState state;
    std::vector<std::string> paths;
    std::vector<int> nodeTypes;
    // visitLeaves reaches nested leaves such as Network/IPV4/Address in member order, and each
    // leaf has node type 2.
    Yarvo::Detail::visitLeaves(
        [&](const auto &leaf) {
            paths.emplace_back(leaf.path);
            nodeTypes.push_back(leaf.nodeType);
        },
        state);
    EXPECT_EQ(paths, leafPaths);
    EXPECT_TRUE(std::all_of(nodeTypes.begin(), nodeTypes.end(), [](int type) { return type == 2; }));

    std::vector<std::string> topLevel;
    // visitMembers stays at the top level and gives groups such as Network and Temperature by name
    // instead of their leaves.
    Yarvo::Detail::visitMembers([&](const auto &member) { topLevel.emplace_back(member.name); }, state);
    EXPECT_EQ(topLevel,
              (std::vector<std::string>{ "Available", "Connected", "InaccessibleReason", "Network", "Status", "Temperature" }));
}

TEST(CameraState, StaticsOfTheRootAndItsNodes)
{
    EXPECT_STREQ(CameraState::name, "CameraState");
    EXPECT_STREQ(CameraState::description, "Information about camera connection state, temperatures, etc.");
    EXPECT_EQ(CameraState::version, 5u);
    EXPECT_EQ(std::string(CameraState::binaryId, 3), "cst");
    EXPECT_STREQ(CameraState::Network::IPV4::path, "Network/IPV4");
    EXPECT_STREQ(CameraState::Network::IPV4::name, "IPV4");
    EXPECT_STREQ(CameraState::Network::IPV4::Address::description, "Current IPv4 address");
    EXPECT_STREQ(CameraState::Temperature::description, "Current temperature(s)");

    const std::string status = CameraState::Status::description;
    // Only the shape of the long Status description is pinned: 31 newlines, the opening sentence
    // at position 0, the busy bullet and the closing line. Rewording any other bullet goes
    // unnoticed unless the line count changes.
    EXPECT_EQ(std::count(status.begin(), status.end(), '\n'), 31);
    EXPECT_EQ(status.rfind("This enum describes the current status of this camera.", 0), 0u);
    EXPECT_NE(status.find("\n\n* `busy`: The camera is currently in use by another process. This can be a different "
                          "process on the same\n  PC,"),
              std::string::npos);
    EXPECT_EQ(status.substr(status.size() - 45), "  states if the camera is later found again.\n");
    const std::string available = CameraState::Available::description;
    EXPECT_EQ(std::count(available.begin(), available.end(), '\n'), 3);
}

TEST(CameraState, EnumeratorsAreNumberedAsTheSdkFillsThem)
{
    // Both lists are in numeric order and are compared whole against valueNames, so inserting or
    // reordering an enumerator breaks the test; connected is the seventh name, hence the value 6.
    const std::vector<std::string> statuses{ "inaccessible", "busy",      "firmwareUpdateRequired",
                                             "updatingFirmware", "available", "connecting",
                                             "connected",    "disconnecting", "disappeared" };
    const std::vector<std::string> reasons{ "ipConflictWithAnotherCamera", "ipConflictWithLocalNetworkAdapter",
                                            "ipNotInLocalSubnet", "ipInMultipleLocalSubnets" };
    EXPECT_EQ(std::vector<std::string>(CameraState::Status::valueNames.begin(), CameraState::Status::valueNames.end()),
              statuses);
    EXPECT_EQ(std::vector<std::string>(CameraState::InaccessibleReason::valueNames.begin(),
                                       CameraState::InaccessibleReason::valueNames.end()),
              reasons);
    EXPECT_EQ(static_cast<int>(CameraState::Status::connected.value()), 6);
    EXPECT_EQ(CameraState::Status::disappeared.toString(), "disappeared");
    // ipConflictWithAnotherCamera has value 0, yet hasValue is true, because the optional's flag,
    // not the number, says whether it is set.
    EXPECT_TRUE(CameraState::InaccessibleReason::ipConflictWithAnotherCamera.hasValue());
    EXPECT_EQ(static_cast<int>(CameraState::InaccessibleReason::ipInMultipleLocalSubnets.value()), 3);
    EXPECT_TRUE(CameraState::Connected::yes.value());
    EXPECT_FALSE(CameraState::Connected::no.value());
}

TEST(CameraState, DefaultTextsOfEveryPath)
{
    const CameraState state;
    // Booleans print as no, the unset reason as __not_set__, the address as empty text, Status as
    // its first enumerator, and doubles in fixed notation with six decimals.
    const std::vector<std::string> expected{ "no",       "no",       "__not_set__", "",         "inaccessible",
                                             "0.000000", "0.000000", "0.000000",    "0.000000", "0.000000" };
    for(std::size_t i = 0; i < leafPaths.size(); ++i)
    {
        EXPECT_EQ(state.getString(leafPaths[i]), expected[i]) << leafPaths[i];
    }
    EXPECT_FALSE(state.get<CameraState::InaccessibleReason>().hasValue());
    EXPECT_EQ(state.get<CameraState::Status>().value(), CameraState::Status::ValueType::inaccessible);
}

TEST(CameraState, SettingLeavesByPath)
{
    // Both bad temperature texts fail inside stod, so the range message gains a nested "+ stod"
    // line.
    const std::string temperatureRange = "Value out of range [2.22507e-308, 1.79769e+308]";
    // Each row holds the path, the input, the expected read-back text and the expected error.
    // Boolean and enum texts must match exactly, so even a leading space is refused, and the
    // address is stored as given without checking its form. Temperatures read back in fixed
    // notation with six decimals, so 1e20 prints all its digits, and nan is accepted.
    const std::vector<PathInput> rows{
        { "Available", "no", "no", "" },
        { "Available", "Yes", "", "Value for CameraState::Available is not in range [yes, no] { value: Yes }" },
        { "Connected", "yes", "yes", "" },
        { "Connected", "true", "", "Value for CameraState::Connected is not in range [yes, no] { value: true }" },
        { "Connected", " yes", "", "Value for CameraState::Connected is not in range [yes, no] { value:  yes }" },
        { "InaccessibleReason", "__not_set__", "__not_set__", "" },
        { "InaccessibleReason", "ipConflictWithAnotherCamera", "ipConflictWithAnotherCamera", "" },
        { "InaccessibleReason", "none", "", "Invalid value for CameraState::InaccessibleReason { value: none }" },
        { "Network/IPV4/Address", "not an address", "not an address", "" },
        { "Status", "connected", "connected", "" },
        { "Status", "Connected", "", "Invalid value for CameraState::Status { value: Connected }" },
        { "Temperature/LED", "36.6", "36.600000", "" },
        { "Temperature/PCB", "-12.5", "-12.500000", "" },
        { "Temperature/DMD", "1e20", "100000000000000000000.000000", "" },
        { "Temperature/Lens", "nan", "nan", "" },
        { "Temperature/General", "abc", "", temperatureRange + " { value: abc }\n    + stod" },
        { "Temperature/General", "1e400", "", temperatureRange + " { value: 1e400 }\n    + stod" },
    };
    for(const auto &row : rows)
    {
        // A fresh sampleState per row means the outcome of one set cannot affect the next row.
        YarvoTest::checkPathInput(sampleState(), row);
    }
}

TEST(CameraState, InvalidPathsAreRefused)
{
    const CameraState state = sampleState();
    // Groups, the empty path, a trailing slash, wrong case and a leaf name without its groups are
    // all refused by getString.
    for(const std::string path : { "Network", "Network/IPV4", "", "Temperature/", "temperature/LED", "Address" })
    {
        EXPECT_EQ(YarvoTest::thrownText<Yarvo::Exceptions::ArgumentInvalid>([&] { state.getString(path); }),
                  "Invalid path { fullPath: " + path + " }");
    }
    const auto &network = state.get<CameraState::Network>();
    // A group still resolves paths from the root, even two levels down in IPV4, so the relative
    // IPV4/Address fails.
    EXPECT_EQ(network.getString("Network/IPV4/Address"), "172.28.60.5");
    EXPECT_EQ(network.get<CameraState::Network::IPV4>().getString("Network/IPV4/Address"), "172.28.60.5");
    EXPECT_THROW(network.getString("IPV4/Address"), Yarvo::Exceptions::ArgumentInvalid);
    CameraState::Temperature temperature;
    // A standalone Temperature group accepts full paths to its own leaves but refuses a path to a
    // leaf outside it.
    temperature.setFromString("Temperature/Lens", "-5");
    EXPECT_EQ(temperature.getString("Temperature/Lens"), "-5.000000");
    EXPECT_THROW(temperature.setFromString("Status", "busy"), Yarvo::Exceptions::ArgumentInvalid);
}

TEST(CameraState, InaccessibleReasonSetAndUnset)
{
    CameraState state;
    // Setting by name turns the optional on, holding value 2, the third reason.
    state.setFromString("InaccessibleReason", "ipNotInLocalSubnet");
    auto &reason = state.get<CameraState::InaccessibleReason>();
    EXPECT_TRUE(reason.hasValue());
    EXPECT_EQ(static_cast<int>(reason.value()), 2);

    // __not_set__ is accepted as text and clears the optional; value() then throws Runtime instead
    // of returning a number.
    state.setFromString("InaccessibleReason", "__not_set__");
    EXPECT_FALSE(reason.hasValue());
    EXPECT_EQ(reason.toString(), "__not_set__");
    EXPECT_EQ(YarvoTest::thrownText<Yarvo::Exceptions::Runtime>([&] { reason.value(); }),
              "InaccessibleReason does not contain a value");
    // An unset reason compares equal to the default record.
    EXPECT_TRUE(state == CameraState{});

    reason = CameraState::InaccessibleReason::ipConflictWithLocalNetworkAdapter;
    // reset clears the reason in place through the reference, so the record is back to the default
    // state.
    reason.reset();
    EXPECT_TRUE(state == CameraState{});
}

TEST(CameraState, EqualityFollowsIeeeAndTheOptionalFlag)
{
    EXPECT_TRUE(CameraState{} == CameraState{});

    // Doubles compare by IEEE rules, so a NaN temperature makes a record unequal even to its own
    // copy. In the same way, -0 equals the default 0, although its text keeps the sign.
    CameraState withNaN{ CameraState::Temperature::DMD{ std::numeric_limits<double>::quiet_NaN() } };
    const CameraState copy = withNaN;
    EXPECT_TRUE(copy != withNaN);

    const CameraState negativeZero{ CameraState::Temperature::PCB{ -0.0 } };
    EXPECT_TRUE(negativeZero == CameraState{});
    EXPECT_EQ(negativeZero.getString("Temperature/PCB"), "-0.000000");

    // Value 0 with the flag set differs from unset, and two set reasons compare by value.
    const CameraState reasonZero{ CameraState::InaccessibleReason::ipConflictWithAnotherCamera };
    EXPECT_TRUE(reasonZero != CameraState{});
    EXPECT_TRUE(reasonZero == CameraState{ CameraState::InaccessibleReason::ipConflictWithAnotherCamera });

    const CameraState sample = sampleState();
    // Each row changes one leaf of the sample, so every member must take part in operator==.
    const std::vector<std::pair<std::string, std::string>> changes{
        { "Available", "no" },       { "Connected", "yes" },           { "InaccessibleReason", "__not_set__" },
        { "Network/IPV4/Address", "10.0.0.1" }, { "Status", "connected" }, { "Temperature/DMD", "1" },
        { "Temperature/General", "1" }, { "Temperature/LED", "1" },     { "Temperature/Lens", "1" },
        { "Temperature/PCB", "1" },
    };
    for(const auto &[path, text] : changes)
    {
        CameraState changed = sample;
        changed.setFromString(path, text);
        EXPECT_TRUE(changed != sample) << path;
    }
    CameraState::Temperature nanTemperature{ CameraState::Temperature::Lens{ std::nan("") } };
    // NaN carries into group comparison as well: a Temperature holding NaN is unequal to itself.
    EXPECT_TRUE(nanTemperature != nanTemperature);
}

TEST(CameraState, EnumGuards)
{
    using Status = CameraState::Status;
    using Reason = CameraState::InaccessibleReason;
    // The value constructors check the number: Status refuses -1, and InaccessibleReason refuses
    // 4, one past its last enumerator 3. verifyValue passes a valid value through unchanged.
    EXPECT_EQ(YarvoTest::thrownText<std::invalid_argument>([] { Status{ static_cast<Status::ValueType>(-1) }; }),
              "Invalid value: Status{ -1 }");
    EXPECT_EQ(YarvoTest::thrownText<std::invalid_argument>([] { Reason{ static_cast<Reason::ValueType>(4) }; }),
              "Invalid value: InaccessibleReason{ 4 }");
    EXPECT_EQ(Reason::verifyValue(Reason::ValueType::ipNotInLocalSubnet), Reason::ValueType::ipNotInLocalSubnet);

    // forcedLeaf skips that check, so the bad number only surfaces when printing, as
    // EnumOutOfRange naming the enum type.
    EXPECT_EQ(YarvoTest::thrownText<Yarvo::Exceptions::EnumOutOfRange>(
                  [] { YarvoTest::forcedLeaf<Status>(std::int32_t{ 9 }).toString(); }),
              "Invalid enum value: Yarvo::CameraState::Status::ValueType: 9");
    // RawOptional gives forcedLeaf a flag and a 32-bit value for the optional leaf. With the flag
    // false, the leaf prints __not_set__ whatever the value; with it true, 7 is rejected on
    // printing.
    struct RawOptional
    {
        bool hasValue;
        std::int32_t value;
    };
    EXPECT_EQ(YarvoTest::thrownText<Yarvo::Exceptions::EnumOutOfRange>(
                  [] { YarvoTest::forcedLeaf<Reason>(RawOptional{ true, 7 }).toString(); }),
              "Invalid enum value: Yarvo::CameraState::InaccessibleReason::ValueType: 7");
    EXPECT_EQ(YarvoTest::forcedLeaf<Reason>(RawOptional{ false, 0 }).toString(), "__not_set__");
}
