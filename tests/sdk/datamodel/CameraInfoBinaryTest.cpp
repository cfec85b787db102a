/*
 * Tests the binary container format of CameraInfo: the layout of a default record, the refusal of
 * damaged, foreign, truncated, invalid and too new documents, and the upgrading of earlier
 * versions. The helpers split a serialized document into the payload after its ten byte header,
 * wrap a payload back into a container with a chosen id and version, and load bytes into a record
 * through a stream.
 */
#include "sdk/common/DataModelFiles.h"
#include "sdk/datamodel/CameraInfoVersions.h"
#include "sdk/datamodel/CameraStateVersions.h"
#include "tests/sdk/datamodel/DocumentSupport.h"
#include "tests/sdk/datamodel/RecordTables.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace
{
    using Yarvo::CameraInfo;
    using Yarvo::Checksums::CRC;
    using YarvoTest::CapturingHooks;
    using YarvoTest::thrownText;

    std::vector<std::uint8_t> payloadOf(const CameraInfo &info)
    {
        const Yarvo::DataModel::BinaryDocument document = Yarvo::DataModel::serializeBinary(info, CRC::crc16);
        // The first ten bytes are the header, so the remainder is the payload that containerOf can
        // wrap again.
        return { document.bytes().begin() + 10, document.bytes().end() };
    }

    // Loads into the given record and returns it, so a test can check whether loading overwrites
    // fields that were already set.
    CameraInfo loadedFromBinary(const std::vector<std::uint8_t> &bytes, CameraInfo record = {})
    {
        std::istringstream stream{ std::string{ bytes.begin(), bytes.end() } };
        Yarvo::DataModel::loadBinary(stream, record);
        return record;
    }

    std::vector<std::uint8_t> containerOf(const std::vector<std::uint8_t> &payload, std::uint8_t version,
                                          const char (&binaryId)[3] = CameraInfo::binaryId)
    {
        return Yarvo::DataModel::makeBinaryContainer(binaryId, version, payload, CRC::crc16);
    }
} // namespace

TEST(CameraInfoBinary, DefaultRecordMakesSeventyThreeBytes)
{
    CapturingHooks hooks;
    const Yarvo::DataModel::BinaryDocument document = Yarvo::DataModel::serializeBinary(CameraInfo{}, CRC::crc16);
    const std::vector<std::uint8_t> &bytes = document.bytes();
    ASSERT_EQ(bytes.size(), 73u);
    EXPECT_EQ(std::string(bytes.begin() + 6, bytes.begin() + 10), std::string{ "nfo\x04" });
    Yarvo::Checksums::Crc16 crc;
    // The header checksum covers every byte from offset 6 to the end, and bytes 4 and 5 hold it
    // low byte first.
    for(std::size_t index = 6; index < bytes.size(); ++index)
    {
        crc.update(bytes[index]);
    }
    EXPECT_EQ(bytes[4] | (bytes[5] << 8), crc.value());
    // Loading over a record that has a serial number yields the default record, so every field is
    // replaced.
    EXPECT_EQ(loadedFromBinary(bytes, CameraInfo{ CameraInfo::SerialNumber{ "old" } }), CameraInfo{});

    // Minor is the largest 32 bit unsigned value and MaxSizeBytes is 2147483648, so a round trip
    // must keep the high bits.
    const CameraInfo full{ CameraInfo::FirmwareVersion{ "1.8" }, CameraInfo::Model::yarvoGammaL,
                           CameraInfo::Revision::Minor{ 4294967295u }, CameraInfo::UserData::MaxSizeBytes{ 1u << 31 } };
    std::vector<std::uint8_t> withTail = payloadOf(full);
    // A stray byte after a complete payload is accepted and ignored.
    withTail.push_back(0xAB);
    EXPECT_EQ(loadedFromBinary(containerOf(withTail, 4)), full);
}

TEST(CameraInfoBinary, RefusesDamagedAndForeignDocuments)
{
    CapturingHooks hooks;
    std::vector<std::uint8_t> flipped = Yarvo::DataModel::serializeBinary(CameraInfo{}, CRC::crc16).bytes();
    // Flipping one bit of the payload leaves the header checksum stale.
    flipped[40] ^= 1;
    EXPECT_NE(thrownText<Yarvo::Exceptions::IO>([&] { loadedFromBinary(flipped); }).find("Checksum in header"),
              std::string::npos);

    const auto state = Yarvo::DataModel::serializeBinary(Yarvo::CameraState{}, CRC::crc16).bytes();
    const std::vector<std::uint8_t> statePayload{ state.begin() + 10, state.end() };
    // A valid CameraState payload under CameraState's own id is refused as the wrong type, even
    // though its version is 4.
    EXPECT_EQ(thrownText<Yarvo::Exceptions::Runtime>(
                  [&] { loadedFromBinary(containerOf(statePayload, 4, Yarvo::CameraState::binaryId)); }),
              "The binary data does not match this type");

    std::vector<std::uint8_t> longString(8, 0);
    longString[7] = 0x7F;
    // These eight bytes do not hold a complete record, so reading runs out of data.
    EXPECT_EQ(thrownText<Yarvo::Exceptions::Runtime>([&] { loadedFromBinary(containerOf(longString, 4)); }),
              "EOF reached before all of the struct was deserialized");

    std::vector<std::uint8_t> unknownModel;
    Yarvo::DataModel::appendBinaryString(unknownModel, "");
    Yarvo::DataModel::appendBinaryString(unknownModel, "yarvoDelta");
    // A model text outside the enumeration is refused, and the message carries the text.
    EXPECT_EQ(thrownText<Yarvo::Exceptions::ArgumentInvalid>([&] { loadedFromBinary(containerOf(unknownModel, 4)); }),
              "Invalid value for CameraInfo::Model { value: yarvoDelta }");

    // The version is checked first: with an empty payload the version error is expected, not an
    // end of data error.
    EXPECT_EQ(thrownText<Yarvo::Exceptions::InvalidVersion>([&] { loadedFromBinary(containerOf({}, 9)); }),
              "Invalid CameraInfo version. Found version 9, required version is 4 or older. To read this data, a newer "
              "version of the software is required.");
}

TEST(CameraInfoBinary, EarlierVersionsAreUpgraded)
{
    CapturingHooks hooks;
    std::vector<std::uint8_t> v2Payload;
    Yarvo::DataModel::appendBinaryString(v2Payload, "fw");
    Yarvo::DataModel::appendBinaryString(v2Payload, "yarvoGammaMTwo");
    Yarvo::DataModel::appendBinaryString(v2Payload, "name");
    Yarvo::DataModel::appendBinaryNumber(v2Payload, std::uint32_t{ 1 });
    Yarvo::DataModel::appendBinaryNumber(v2Payload, std::uint32_t{ 2 });
    Yarvo::DataModel::appendBinaryString(v2Payload, "S1");
    Yarvo::DataModel::appendBinaryNumber(v2Payload, std::uint64_t{ 3 });
    // The version 2 model text yarvoGammaMTwo comes out as yarvoGammaM, after one upgrade step per
    // version as the progress lines show.
    EXPECT_EQ(loadedFromBinary(containerOf(v2Payload, 2)),
              CameraInfo(CameraInfo::FirmwareVersion{ "fw" }, CameraInfo::Model::yarvoGammaM,
                         CameraInfo::ModelName{ "name" }, CameraInfo::Revision::Major{ 1 },
                         CameraInfo::Revision::Minor{ 2 }, CameraInfo::SerialNumber{ "S1" },
                         CameraInfo::UserData::MaxSizeBytes{ 3 }));
    EXPECT_EQ(YarvoTest::progressLines(hooks),
              (std::vector<std::string>{ "Loading 'CameraInfo' from stream",
                                         "Upgrading 'CameraInfo' from version 2 to version 3",
                                         "Upgrading 'CameraInfo' from version 3 to version 4" }));
}
