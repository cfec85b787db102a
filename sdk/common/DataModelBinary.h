#pragma once

#include "sdk/common/BinaryDocument.h"
#include "sdk/common/DataModelGroup.h"
#include "sdk/common/DataModelLeaves.h"
#include "sdk/common/Exception.h"
#include "sdk/common/SymmetricCipher.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The binary form of any data-model record: its leaves in member order, strings and enumerator
// names as a 64-bit length and the bytes, bools as one byte, numbers little-endian. A record with
// a secret node makes its writer and reader hold a symmetric cipher; no node of the camera records
// is secret, and no field is passed to the cipher.
namespace Yarvo::DataModel
{
    inline constexpr const char *secretNodeCipher = "ChaCha20Poly1305";

    /// Whether the node or any node below it is secret.
    template<typename Node>
    bool hasSecretNodes(const Node &node)
    {
        if constexpr(Node::isSecret)
        {
            return true;
        }
        else if constexpr(Yarvo::Detail::isGroupNode<Node>)
        {
            return !Yarvo::Detail::visitMembers([](const auto &member) { return !hasSecretNodes(member); }, node);
        }
        else
        {
            return false;
        }
    }

    namespace Detail
    {
        /// The cipher holder of a record with a secret node; none for any other record.
        template<typename Holder, typename Record>
        std::optional<Holder> cipherForSecretNodes(const Record &record)
        {
            if(!hasSecretNodes(record))
            {
                return std::nullopt;
            }
            return std::optional<Holder>{ std::in_place, secretNodeCipher };
        }

        template<typename Leaf>
        void appendBinaryLeaf(std::vector<std::uint8_t> &bytes, const Leaf &leaf)
        {
            using namespace Yarvo::Detail;
            if constexpr(isStringLeaf<Leaf>)
            {
                appendBinaryString(bytes, leaf.value());
            }
            else if constexpr(isEnumLeaf<Leaf>)
            {
                appendBinaryString(bytes, leaf.toString());
            }
            else if constexpr(isOptionalEnumLeaf<Leaf>)
            {
                bytes.push_back(leaf.hasValue() ? 1 : 0);
                if(leaf.hasValue())
                {
                    appendBinaryString(bytes, leaf.toString());
                }
            }
            else if constexpr(isBoolLeaf<Leaf>)
            {
                bytes.push_back(leaf.value() ? 1 : 0);
            }
            else
            {
                appendBinaryNumber(bytes, leaf.value());
            }
        }

        template<typename Leaf>
        void readBinaryLeaf(const std::uint8_t *&cursor, const std::uint8_t *end, Leaf &leaf)
        {
            using namespace Yarvo::Detail;
            if constexpr(isStringLeaf<Leaf> || isEnumLeaf<Leaf>)
            {
                leaf.setFromString(readBinaryString(cursor, end));
            }
            else if constexpr(isOptionalEnumLeaf<Leaf>)
            {
                if(readBinaryNumber<std::uint8_t>(cursor, end) == 0)
                {
                    leaf.reset();
                }
                else
                {
                    leaf.setFromString(readBinaryString(cursor, end));
                }
            }
            else if constexpr(isBoolLeaf<Leaf>)
            {
                leaf = Leaf{ readBinaryNumber<std::uint8_t>(cursor, end) != 0 };
            }
            else
            {
                leaf = Leaf{ readBinaryNumber<LeafNumber<Leaf>>(cursor, end) };
            }
        }
    } // namespace Detail

    /// The record's container at its own schema version. Encryptor is the cipher holder's type,
    /// replaceable so that its creation can be observed.
    template<typename Record, typename Encryptor = Yarvo::Detail::SymmetricEncryptor>
    BinaryDocument serializeBinary(const Record &record, Checksums::CRC checksum)
    {
        [[maybe_unused]] const std::optional<Encryptor> encryptor = Detail::cipherForSecretNodes<Encryptor>(record);
        std::vector<std::uint8_t> payload;
        Yarvo::Detail::visitLeaves([&payload](const auto &leaf) { Detail::appendBinaryLeaf(payload, leaf); }, record);
        const auto version = static_cast<std::uint8_t>(Record::version);
        return BinaryDocument{ makeBinaryContainer(Record::binaryId, version, payload, checksum), checksum };
    }

    inline std::uint64_t documentVersion(const BinaryDocument &document)
    {
        return document.dataVersion();
    }

    /// The root reader of the record's schema version; leaves are written into the record as they
    /// are read, and bytes after the last one are ignored. Decryptor as Encryptor of serializeBinary.
    template<typename Record, typename Decryptor = Yarvo::Detail::SymmetricDecryptor>
    void readBinaryRoot(const BinaryDocument &document, Record &record)
    {
        if(document.dataVersion() != Record::version)
        {
            throw Exceptions::InvalidVersion{ std::string{ Record::name } + " binary",
                                              std::to_string(document.dataVersion()),
                                              std::to_string(Record::version) };
        }
        if(document.binaryId() != binaryIdNumber(Record::binaryId))
        {
            throw Exceptions::Runtime{ "The binary data does not match this type" };
        }
        [[maybe_unused]] const std::optional<Decryptor> decryptor = Detail::cipherForSecretNodes<Decryptor>(record);
        const std::uint8_t *cursor = document.bytes().data() + binaryHeaderSize;
        const std::uint8_t *end = document.bytes().data() + document.bytes().size();
        Yarvo::Detail::visitLeaves([&](auto &leaf) { Detail::readBinaryLeaf(cursor, end, leaf); }, record);
    }
} // namespace Yarvo::DataModel
