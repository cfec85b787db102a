#pragma once

#include "sdk/common/BinaryDocument.h"
#include "sdk/common/DataModelGroup.h"
#include "sdk/common/DataModelLeaves.h"
#include "sdk/common/Exception.h"

#include <cstdint>
#include <string>
#include <vector>

// The binary form of any data-model record: its leaves in member order, strings and enumerator
// names as a 64-bit length and the bytes, bools as one byte, numbers little-endian. No node of the
// records is secret, so no field goes through a cipher.
namespace Yarvo::DataModel
{
    namespace Detail
    {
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

    /// The record's container at its own schema version.
    template<typename Record>
    BinaryDocument serializeBinary(const Record &record, Checksums::CRC checksum)
    {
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
    /// are read, and bytes after the last one are ignored.
    template<typename Record>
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
        const std::uint8_t *cursor = document.bytes().data() + binaryHeaderSize;
        const std::uint8_t *end = document.bytes().data() + document.bytes().size();
        Yarvo::Detail::visitLeaves([&](auto &leaf) { Detail::readBinaryLeaf(cursor, end, leaf); }, record);
    }
} // namespace Yarvo::DataModel
