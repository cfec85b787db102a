#pragma once

#include "sdk/common/Checksums.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <istream>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

// The binary container of a data-model record: a 10-byte header ("yar", serializer version 1, the
// checksum of bytes 6 to the end, the record's three-character binary id, its schema version),
// then the record's leaves in member order, little-endian, with no names or padding.
namespace Yarvo::DataModel
{
    inline constexpr std::size_t binaryHeaderSize = 10;
    inline constexpr std::uint8_t binarySerializerVersion = 1;

    /// What a binary document's failed stream reports.
    inline constexpr const char *binaryWriteFailure = "Failed to write to ostream";

    /// The most bytes a container may have; the records' documents are under a kilobyte. A stream
    /// or file that reports more is refused before anything is allocated, since a directory or a
    /// special file may report an absurd size.
    inline constexpr std::size_t maxBinaryDocumentSize = 4 * 1024 * 1024;

    /// The bytes of one checked container, header included.
    class BinaryDocument
    {
    public:
        /// Reads the whole stream, from its beginning, and checks the header.
        BinaryDocument(std::istream &stream, Checksums::CRC checksum);

        /// Reads the whole file and checks the header; a failure to read is nested in IO
        /// "Failed to read from file '...'".
        BinaryDocument(const std::string &fileName, Checksums::CRC checksum);

        /// Copies the bytes from begin to end and checks the header.
        BinaryDocument(const std::uint8_t *begin, const std::uint8_t *end, Checksums::CRC checksum);

        /// Takes the bytes over and checks the header.
        BinaryDocument(std::vector<std::uint8_t> bytes, Checksums::CRC checksum);

        /// IO or InvalidVersion when the header is short, not ours, of a newer serializer or its
        /// checksum does not match.
        void validateHeader(Checksums::CRC checksum) const;

        std::uint8_t dataVersion() const
        {
            return m_dataVersion;
        }

        /// Header bytes 6 to 8 as one little-endian number.
        std::uint32_t binaryId() const;

        const std::vector<std::uint8_t> &bytes() const
        {
            return m_bytes;
        }

        /// IO binaryWriteFailure when the stream has failed afterwards.
        void writeTo(std::ostream &stream) const;

        /// Replaces the file with all bytes (writeFile).
        void saveToFile(const std::string &fileName) const;

    private:
        std::vector<std::uint8_t> m_bytes;
        std::uint8_t m_dataVersion = 0;
    };

    /// Three id characters as BinaryDocument::binaryId gives them.
    std::uint32_t binaryIdNumber(const char (&binaryId)[3]);

    /// The header checksum over the id, the version byte and the payload: 0 for none, CRC-16 for crc16.
    std::uint16_t binaryChecksum(Checksums::CRC checksum,
                                 const char (&binaryId)[3],
                                 std::uint8_t dataVersion,
                                 const std::vector<std::uint8_t> &payload);

    /// The header in front of the payload.
    std::vector<std::uint8_t> makeBinaryContainer(const char (&binaryId)[3],
                                                  std::uint8_t dataVersion,
                                                  const std::vector<std::uint8_t> &payload,
                                                  Checksums::CRC checksum);

    /// Copies count bytes at the cursor and moves it on; Runtime when fewer are left.
    void readBinaryBytes(const std::uint8_t *&cursor, const std::uint8_t *end, void *destination, std::size_t count);

    /// A 64-bit length and that many bytes; the length is checked against the bytes left first.
    std::string readBinaryString(const std::uint8_t *&cursor, const std::uint8_t *end);

    void appendBinaryString(std::vector<std::uint8_t> &bytes, const std::string &text);

    template<typename Number>
    void appendBinaryNumber(std::vector<std::uint8_t> &bytes, Number number)
    {
        if constexpr(std::is_floating_point_v<Number>)
        {
            static_assert(sizeof(Number) == sizeof(std::uint64_t));
            std::uint64_t bits = 0;
            std::memcpy(&bits, &number, sizeof bits);
            appendBinaryNumber(bytes, bits);
        }
        else
        {
            for(std::size_t index = 0; index < sizeof(Number); ++index)
            {
                bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint64_t>(number) >> (8 * index)));
            }
        }
    }

    template<typename Number>
    Number readBinaryNumber(const std::uint8_t *&cursor, const std::uint8_t *end)
    {
        static_assert(sizeof(Number) <= sizeof(std::uint64_t));
        std::uint8_t little[sizeof(Number)];
        readBinaryBytes(cursor, end, little, sizeof little);
        std::uint64_t bits = 0;
        for(std::size_t index = 0; index < sizeof(Number); ++index)
        {
            bits |= static_cast<std::uint64_t>(little[index]) << (8 * index);
        }
        if constexpr(std::is_floating_point_v<Number>)
        {
            Number number;
            std::memcpy(&number, &bits, sizeof number);
            return number;
        }
        else
        {
            return static_cast<Number>(bits);
        }
    }
} // namespace Yarvo::DataModel
