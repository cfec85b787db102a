/*
 * Tests how CameraState is written and read as a document. It covers the YAML text of a worked
 * example against a fixture, the digits used for temperatures, which leaf texts loading accepts,
 * and how missing and unknown nodes are handled. It also covers the exact binary encoding, the
 * refusal of truncated binary payloads, and saving to a file. withRecord prepends the version
 * header that loading needs, while binaryOf and loadedFromBinary round-trip a record through the
 * binary format via string streams.
 */
#include "sdk/common/DataModelFiles.h"
#include "sdk/datamodel/CameraStateVersions.h"
#include "tests/sdk/datamodel/DocumentSupport.h"
#include "tests/sdk/datamodel/RecordTables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace
{
    using Yarvo::CameraState;
    using YarvoTest::CapturingHooks;
    using YarvoTest::progressLines;
    using YarvoTest::loadedFrom;
    using YarvoTest::thrownText;

    CameraState exampleState()
    {
        // Every temperature here is exactly representable as a double, so the YAML and binary
        // round trips below can compare with operator== without any rounding.
        return CameraState{ CameraState::Available::yes,
                            CameraState::Connected::no,
                            CameraState::Network::IPV4::Address{ "192.0.2.15" },
                            CameraState::Status::available,
                            CameraState::Temperature::DMD{ 36.75 },
                            CameraState::Temperature::General{ 34.5 },
                            CameraState::Temperature::LED{ 41.25 },
                            CameraState::Temperature::Lens{ 33.0 },
                            CameraState::Temperature::PCB{ 38.125 } };
    }

    std::string withRecord(const std::string &record)
    {
        // 5 is CameraState's current version, so documents built this way load without any upgrade
        // step.
        return "__version__: 5\n" + record;
    }

    std::vector<std::uint8_t> binaryOf(const CameraState &state)
    {
        std::ostringstream stream;
        Yarvo::DataModel::saveToStream(state, stream, Yarvo::DataModel::FileFormat::binary);
        return YarvoTest::bytesOf(stream.str());
    }

    // record is taken by value, so a caller can pass a starting state and get the loaded copy
    // back.
    CameraState loadedFromBinary(const std::vector<std::uint8_t> &bytes, CameraState record = {})
    {
        std::istringstream stream{ std::string{ bytes.begin(), bytes.end() } };
        Yarvo::DataModel::loadFromStream(stream, record, Yarvo::DataModel::FileFormat::binary);
        return record;
    }
} // namespace

TEST(CameraStateDocument, WritesAndReadsTheWorkedExample)
{
    CapturingHooks hooks;
    const std::string document = YarvoTest::documentText("camerastate-v5.yml");
    std::ostringstream stream;
    Yarvo::Detail::save(exampleState(), stream);
    EXPECT_EQ(stream.str(), document);
    // toString gives the record text alone, so save adds only the lines that come before
    // "CameraState:" in the fixture.
    EXPECT_EQ(exampleState().toString(), document.substr(document.find("CameraState:")));
    // toString on a group gives just that group's subtree, keyed by the group's name.
    EXPECT_EQ(exampleState().get<CameraState::Network>().toString(),
              "Network:\n  IPV4:\n    Address: \"192.0.2.15\"\n");
    EXPECT_EQ(loadedFrom<CameraState>(document), exampleState());

    // InaccessibleReason is unset in the example. Once set, it appears as its own line, and
    // reading the toYamlDocument output back with setFromString reproduces the record.
    CameraState conflict = exampleState();
    conflict.set(CameraState::InaccessibleReason::ipConflictWithAnotherCamera);
    EXPECT_NE(conflict.toString().find("  InaccessibleReason: ipConflictWithAnotherCamera\n"), std::string::npos);
    CameraState readBack;
    readBack.setFromString(Yarvo::DataModel::toYamlDocument(conflict));
    EXPECT_EQ(readBack, conflict);
}

TEST(CameraStateDocument, TemperaturesAreWrittenWithFifteenDigits)
{
    CapturingHooks hooks;
    struct Row
    {
        double value;
        std::string text;
    };
    // Temperatures are written with at most 15 significant digits and trailing zeros dropped, so
    // 1/3 loses precision and 0.1 + 0.2 prints as 0.3. Infinities and NaN use the YAML spellings
    // .inf, -.inf and .nan.
    const std::vector<Row> rows{ { 1.0 / 3.0, "0.333333333333333" }, { 0.00001, "1e-05" },
                                 { 0.1 + 0.2, "0.3" },                { -0.0, "-0" },
                                 { std::numeric_limits<double>::infinity(), ".inf" },
                                 { -std::numeric_limits<double>::infinity(), "-.inf" },
                                 { std::nan(""), ".nan" },
                                 // Only where 15 digits would overflow on reading do more follow.
                                 { 1.79769313486231e308, "1.79769313486231e+308" },
                                 { std::numeric_limits<double>::max(), "1.7976931348623157e+308" },
                                 { std::numeric_limits<double>::lowest(), "-1.7976931348623157e+308" },
                                 { std::numeric_limits<double>::min(), "2.2250738585072e-308" } };
    for(const Row &row : rows)
    {
        SCOPED_TRACE(row.text);
        const CameraState::Temperature temperature{ CameraState::Temperature::LED{ row.value } };
        const std::string text = temperature.toString();
        EXPECT_NE(text.find("  LED: " + row.text + "\n"), std::string::npos) << text;
        CameraState::Temperature readBack;
        readBack.setFromString(text);
        const double value = readBack.get<CameraState::Temperature::LED>().value();
        // strtod does not read the YAML infinity spellings, so they are mapped to inf first. The
        // read-back value is checked against what the written text says, not against the original
        // double, since 1/3 does not survive 15 digits.
        const std::string number = row.text == ".inf" ? "inf" : row.text == "-.inf" ? "-inf" : row.text;
        // NaN never equals itself, so that row is checked with isnan instead.
        EXPECT_TRUE(std::isnan(row.value) ? std::isnan(value) : value == std::strtod(number.c_str(), nullptr));
    }
}

TEST(CameraStateDocument, LeavesAcceptOnlyTheirOwnTexts)
{
    struct Case
    {
        std::string record;
        std::string error;
    };
    const std::vector<Case> cases{
        { "CameraState:\n  Available: true\n",
          "Value for CameraState::Available is not in range [yes, no] { value: true }" },
        { "CameraState:\n  Connected: Yes\n", "Value for CameraState::Connected is not in range [yes, no] { value: Yes }" },
        { "CameraState:\n  InaccessibleReason: ipConflict\n",
          "Invalid value for CameraState::InaccessibleReason { value: ipConflict }" },
        { "CameraState:\n  Status: Available\n", "Invalid value for CameraState::Status { value: Available }" },
        { "CameraState:\n  Live: yes\n", "YAML document contains unknown key 'Live' on line 3 column 3." },
    };
    for(const Case &row : cases)
    {
        SCOPED_TRACE(row.record);
        CapturingHooks hooks;
        CameraState record = exampleState();
        // The assignment happens only if loading returns, so record stays the example state while
        // each case throws.
        EXPECT_EQ(thrownText<Yarvo::Exception>([&] { record = loadedFrom<CameraState>(withRecord(row.record), record); }), row.error);
    }
    CapturingHooks hooks;
    // A non-numeric temperature fails during YAML conversion, so it surfaces as YAML::Exception
    // rather than a Yarvo::Exception. A quoted yes is still accepted as a boolean.
    EXPECT_THROW(loadedFrom<CameraState>(withRecord("CameraState:\n  Temperature:\n    DMD: warm\n")), YAML::Exception);
    EXPECT_TRUE(loadedFrom<CameraState>(withRecord("CameraState:\n  Available: \"yes\"\n")).get<CameraState::Available>().value());
}

TEST(CameraStateDocument, MissingNodesAndPartialReads)
{
    CapturingHooks hooks;
    // Starting from the full example, the result has only Available and Status set. The empty
    // Network, the missing Temperature and the __not_set__ reason all end at their defaults
    // instead of keeping the starting values.
    const CameraState record =
        loadedFrom<CameraState>(withRecord("CameraState:\n  Available: yes\n  Connected: no\n  InaccessibleReason: __not_set__\n"
                              "  Network: {}\n  Status: busy\n"),
                   exampleState());
    EXPECT_EQ(record, CameraState(CameraState::Available::yes, CameraState::Status::busy));
    // Each node that receives a default is logged: IPV4 inside the empty Network, and the whole
    // Temperature group.
    EXPECT_EQ(progressLines(hooks),
              (std::vector<std::string>{ "Loading 'CameraState' from stream",
                                         "Setting default value for missing node IPV4",
                                         "Setting default value for missing node Temperature" }));

    CameraState partly = CameraState{ CameraState::Temperature::PCB{ 5.0 } };
    const std::string bad = withRecord("CameraState:\n  Available: yes\n  Status: connected\n  Temperature:\n"
                                       "    Fan: 1\n");
    // Through loadedFrom the throw comes before the assignment, so partly still holds only PCB 5.
    EXPECT_EQ(thrownText<Yarvo::Exceptions::IO>([&] { partly = loadedFrom<CameraState>(bad, partly); }),
              "YAML document contains unknown key 'Fan' on line 6 column 5.");
    std::istringstream stream{ bad };
    // Loading straight into partly does change it. Available and Status, read before the unknown
    // key, stay set, and Temperature keeps the PCB value it had.
    EXPECT_THROW(Yarvo::Detail::load(partly, stream), Yarvo::Exceptions::IO);
    EXPECT_EQ(partly, CameraState(CameraState::Available::yes, CameraState::Status::connected,
                                  CameraState::Temperature::PCB{ 5.0 }));

    CameraState::Network::IPV4 ipv4{ CameraState::Network::IPV4::Address{ "x" } };
    // The text has no IPV4 key, and the node ends equal to its default, dropping both the old
    // address and the given one.
    ipv4.setFromString("Address: \"10.0.0.1\"\n");
    EXPECT_EQ(ipv4, CameraState::Network::IPV4{});
}

TEST(CameraStateDocument, BinaryDocumentOfTheWorkedExample)
{
    CapturingHooks hooks;
    const std::vector<std::uint8_t> bytes = binaryOf(exampleState());
    const std::vector<std::uint8_t> expected{
        'y', 'a', 'r', 0x01, 0xd6, 0x88, 'c', 's', 't', 0x05, 0x01, 0x00, 0x00, 0x0a, 0, 0, 0, 0, 0, 0, 0,
        '1', '9', '2', '.', '0', '.', '2', '.', '1', '5', 0x09, 0, 0, 0, 0, 0, 0, 0, 'a', 'v', 'a', 'i', 'l', 'a',
        'b', 'l', 'e', 0, 0, 0, 0, 0, 0x60, 0x42, 0x40, 0, 0, 0, 0, 0, 0x40, 0x41, 0x40, 0, 0, 0, 0, 0, 0xa0, 0x44,
        0x40, 0, 0, 0, 0, 0, 0x80, 0x40, 0x40, 0, 0, 0, 0, 0, 0x10, 0x43, 0x40
    };
    // The expected bytes pin the whole binary layout of the example, and loading them gives back
    // an equal record.
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(loadedFromBinary(bytes), exampleState());

    CameraState subnet = exampleState();
    subnet.set(CameraState::InaccessibleReason::ipNotInLocalSubnet,
               CameraState::Temperature::DMD{ std::nan("") },
               CameraState::Temperature::Lens{ 1.0 / 3.0 });
    // Setting the optional reason lengthens the encoding. The NaN and the 1/3 come back as NaN and
    // exactly 1/3, unlike the 15-digit YAML text.
    const std::vector<std::uint8_t> subnetBytes = binaryOf(subnet);
    EXPECT_EQ(subnetBytes.size(), expected.size() + 26);
    EXPECT_EQ(subnetBytes[12], 1);
    EXPECT_EQ(subnetBytes[13], 18);
    const CameraState readBack = loadedFromBinary(subnetBytes);
    EXPECT_TRUE(std::isnan(readBack.get<CameraState::Temperature::DMD>().value()));
    EXPECT_EQ(readBack.get<CameraState::Temperature::Lens>().value(), 1.0 / 3.0);
    EXPECT_EQ(readBack.get<CameraState::InaccessibleReason>(), subnet.get<CameraState::InaccessibleReason>());
}

TEST(CameraStateDocument, ShortBinaryPayloadsAreRefused)
{
    CapturingHooks hooks;
    const std::vector<std::uint8_t> full = binaryOf(exampleState());
    // Cut after Connected, inside the address length and inside the last temperature.
    for(const std::size_t size : { 12u, 20u, 87u })
    {
        SCOPED_TRACE(size);
        // Drops the first ten bytes, ends the rest at size, and wraps it in a new container with
        // the same id, version 5 and CRC-16. Only the payload length is then wrong, so the failure
        // comes from deserializing the struct.
        std::vector<std::uint8_t> payload{ full.begin() + 10, full.begin() + static_cast<std::ptrdiff_t>(size) };
        const std::vector<std::uint8_t> bytes =
            Yarvo::DataModel::makeBinaryContainer(CameraState::binaryId, 5, payload, Yarvo::Checksums::CRC::crc16);
        EXPECT_EQ(thrownText<Yarvo::Exceptions::Runtime>([&] { loadedFromBinary(bytes); }),
                  "EOF reached before all of the struct was deserialized");
    }
}

TEST(CameraStateDocument, SaveUsesYamlWhateverTheExtension)
{
    CapturingHooks hooks;
    const std::string fileName = YarvoTest::temporaryFolder("camerastate-files") + "/state.bin";
    // The .bin extension does not switch the format: save writes the same YAML as the fixture, and
    // the file-name constructor reads it back. A missing file gives a Runtime error that names the
    // file, with the open failure nested under it.
    exampleState().save(fileName);
    EXPECT_EQ(YarvoTest::fileText(fileName), YarvoTest::documentText("camerastate-v5.yml"));
    EXPECT_EQ(CameraState{ fileName }, exampleState());
    EXPECT_EQ(thrownText<Yarvo::Exceptions::Runtime>([&] { CameraState{ fileName + ".gone" }; }),
              "Failed loading CameraState from \"" + fileName + ".gone\"\n    + Failed to open file");
}
