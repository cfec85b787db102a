#include "sdk/common/DataModelBinary.h"
#include "sdk/common/DataModelNodes.h"
#include "sdk/datamodel/CameraInfo.h"
#include "sdk/datamodel/CameraState.h"
#include "tests/support/CapturingHooks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Named rather than anonymous: the records' statics are there for the framework, not all used here.
namespace YarvoTest::SecretNodes
{
    /// A record with a secret leaf below a group; none of the program's records has one.
    class Vault : public Yarvo::Detail::GroupNode<Vault>
    {
    public:
        YARVO_DATAMODEL_ROOT(Vault, 1, "vlt", "A record with a secret value");
        YARVO_DATAMODEL_LEAF(StringLeaf, Label, "Label", "A plain value");

        class Safe : public Yarvo::Detail::GroupNode<Safe>
        {
        public:
            YARVO_DATAMODEL_GROUP(Safe, "Safe", "The group of the secret");
            YARVO_DATAMODEL_SECRET_LEAF(StringLeaf, Token, "Safe/Token", "A secret value");
            YARVO_DATAMODEL_MEMBERS(Token);
        };

        YARVO_DATAMODEL_MEMBERS(Label, Safe);
    };

    /// A record without a secret.
    class Ledger : public Yarvo::Detail::GroupNode<Ledger>
    {
    public:
        YARVO_DATAMODEL_ROOT(Ledger, 1, "ldg", "A record without a secret value");
        YARVO_DATAMODEL_LEAF(StringLeaf, Label, "Label", "A plain value");
        YARVO_DATAMODEL_MEMBERS(Label);
    };
} // namespace YarvoTest::SecretNodes

namespace
{
    using YarvoTest::SecretNodes::Ledger;
    using YarvoTest::SecretNodes::Vault;

    /// Stands in for a cipher holder and records the descriptor of each one created.
    class RecordingHolder
    {
    public:
        explicit RecordingHolder(const std::string &cipherDescriptor)
        {
            created().push_back(cipherDescriptor);
        }

        static std::vector<std::string> &created()
        {
            static std::vector<std::string> descriptors;
            return descriptors;
        }
    };

    /// The holders that writing the record and reading it back created, and whether it read back equal.
    template<typename Record>
    std::pair<std::vector<std::string>, bool> holdersOfRoundTrip(const Record &record)
    {
        RecordingHolder::created().clear();
        const Yarvo::DataModel::BinaryDocument document =
            Yarvo::DataModel::serializeBinary<Record, RecordingHolder>(record, Yarvo::Checksums::CRC::crc16);
        Record readBack;
        Yarvo::DataModel::readBinaryRoot<Record, RecordingHolder>(document, readBack);
        return { RecordingHolder::created(), readBack == record };
    }
} // namespace

TEST(SecretNodes, FoundAtAnyDepth)
{
    EXPECT_TRUE(Yarvo::DataModel::hasSecretNodes(Vault{}));
    EXPECT_TRUE(Yarvo::DataModel::hasSecretNodes(Vault::Safe{}));
    EXPECT_FALSE(Yarvo::DataModel::hasSecretNodes(Ledger{}));
    EXPECT_FALSE(Yarvo::DataModel::hasSecretNodes(Yarvo::CameraInfo{}));
    EXPECT_FALSE(Yarvo::DataModel::hasSecretNodes(Yarvo::CameraState{}));
}

TEST(SecretNodes, OnlyARecordWithASecretMakesTheWriterAndReaderHoldACipher)
{
    YarvoTest::CapturingHooks hooks;
    const std::vector<std::string> writerAndReader{ "ChaCha20Poly1305", "ChaCha20Poly1305" };
    EXPECT_EQ(holdersOfRoundTrip(Vault{ Vault::Label{ "a" }, Vault::Safe::Token{ "t" } }),
              std::make_pair(writerAndReader, true));
    EXPECT_EQ(holdersOfRoundTrip(Ledger{ Ledger::Label{ "a" } }), std::make_pair(std::vector<std::string>{}, true));
    EXPECT_EQ(holdersOfRoundTrip(Yarvo::CameraInfo{ Yarvo::CameraInfo::SerialNumber{ "S" } }),
              std::make_pair(std::vector<std::string>{}, true));
}

TEST(SecretNodes, RecordsWithASecretRoundTripWithTheRealHolders)
{
    const Vault vault{ Vault::Safe::Token{ "t" } };
    const Yarvo::DataModel::BinaryDocument document = Yarvo::DataModel::serializeBinary(vault, Yarvo::Checksums::CRC::crc16);
    Vault readBack;
    Yarvo::DataModel::readBinaryRoot(document, readBack);
    EXPECT_EQ(readBack, vault);
}
