/*
 * Reads a binary container from a stream, a file or a byte range, checks its header and keeps the
 * bytes along with the data version from byte 9. It can also write the bytes back out. The free
 * functions build containers in the same layout: the magic, the serializer version, the checksum,
 * the id and the data version, then the payload. They also read and append the payload's
 * little-endian numbers and length-prefixed strings, advancing a cursor that is checked against
 * the end.
 */
#include "sdk/common/BinaryDocument.h"

#include "sdk/common/Exception.h"
#include "sdk/common/FileSystem.h"

#include <fmt/format.h>

#include <cstdint>
#include <exception>
#include <fstream>

namespace Yarvo::DataModel
{
    namespace
    {
        // The first three header bytes of every container.
        constexpr char magic[3]{ 'y', 'a', 'r' };

        std::vector<std::uint8_t> readWholeStream(std::istream &stream)
        {
            if(stream.fail())
            {
                throw Exceptions::IO{ "istream is in an invalid state" };
            }
            // The size is found by seeking to the end, and the stream is then rewound, so reading
            // starts at the beginning whatever the stream's position was.
            if(!stream.seekg(0, std::ios::end))
            {
                throw Exceptions::IO{ "istream failed to seek to file end" };
            }
            const std::streamoff size = stream.tellg();
            // tellg reports -1 on failure, which is refused here along with a failed rewind.
            if(size < 0 || !stream.seekg(0, std::ios::beg))
            {
                throw Exceptions::IO{ "istream failed to seek to file beginning" };
            }
            if(static_cast<std::uintmax_t>(size) > maxBinaryDocumentSize)
            {
                throw Exceptions::IO{ fmt::format(
                    "istream holds {} bytes, more than the {} bytes a binary document may have", size, maxBinaryDocumentSize) };
            }
            std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
            // A short read is an error even if the stream did not fail: gcount must equal the
            // size.
            if(!stream.read(reinterpret_cast<char *>(bytes.data()), size) || stream.gcount() != size)
            {
                throw Exceptions::IO{ fmt::format("Failed to read {} bytes", size) };
            }
            return bytes;
        }

        std::vector<std::uint8_t> readWholeFile(const std::string &fileName)
        {
            const auto stream = Yarvo::Detail::openForReading(fileName);
            try
            {
                return readWholeStream(*stream);
            }
            catch(...)
            {
                // Any failure from the read is kept as the nested cause of an IO error that names
                // the file.
                std::throw_with_nested(Exceptions::IO{ "Failed to read from file '" + fileName + "'" });
            }
        }

        // Continues from the given CRC state, so binaryChecksum can feed the id and version first;
        // the default starts from 0.
        std::uint16_t crc16(const std::uint8_t *begin, const std::uint8_t *end, Checksums::Crc16 crc = {})
        {
            for(const std::uint8_t *byte = begin; byte != end; ++byte)
            {
                crc.update(*byte);
            }
            return crc.value();
        }
    } // namespace

    BinaryDocument::BinaryDocument(std::istream &stream, Checksums::CRC checksum)
        : BinaryDocument{ readWholeStream(stream), checksum }
    {}

    BinaryDocument::BinaryDocument(const std::string &fileName, Checksums::CRC checksum)
        : BinaryDocument{ readWholeFile(fileName), checksum }
    {}

    BinaryDocument::BinaryDocument(const std::uint8_t *begin, const std::uint8_t *end, Checksums::CRC checksum)
        : BinaryDocument{ std::vector<std::uint8_t>(begin, end), checksum }
    {}

    BinaryDocument::BinaryDocument(std::vector<std::uint8_t> bytes, Checksums::CRC checksum)
        : m_bytes{ std::move(bytes) }
    {
        // Validation runs before byte 9 is read, because it guarantees at least 10 bytes.
        validateHeader(checksum);
        m_dataVersion = m_bytes[9];
    }

    void BinaryDocument::validateHeader(Checksums::CRC checksum) const
    {
        if(m_bytes.size() < binaryHeaderSize)
        {
            throw Exceptions::IO{ fmt::format("Header too small, expected {} bytes, got {}", binaryHeaderSize, m_bytes.size()) };
        }
        if(m_bytes[0] != magic[0] || m_bytes[1] != magic[1] || m_bytes[2] != magic[2])
        {
            throw Exceptions::IO{ fmt::format("Invalid header '{},{},{},{}' in data", m_bytes[0], m_bytes[1], m_bytes[2], m_bytes[3]) };
        }
        // Only the exact serializer version is accepted.
        if(m_bytes[3] != binarySerializerVersion)
        {
            throw Exceptions::InvalidVersion{ "binary serializer",
                                              std::to_string(m_bytes[3]),
                                              std::to_string(binarySerializerVersion) + " or older",
                                              "To read this data, a newer version of the software is required." };
        }
        switch(checksum)
        {
            case Checksums::CRC::none:
                return;
            case Checksums::CRC::crc16:
            {
                // The checksum is stored little-endian: bytes 0x34, 0x12 give 0x1234.
                const auto stored = static_cast<std::uint16_t>(m_bytes[4] | (m_bytes[5] << 8));
                // Covers bytes 6 to the end, that is the id, the version and the payload, which is
                // the same input that binaryChecksum uses when writing.
                const std::uint16_t computed = crc16(m_bytes.data() + 6, m_bytes.data() + m_bytes.size());
                if(stored != computed)
                {
                    throw Exceptions::IO{ fmt::format(
                        "Checksum in header ({}) does not match the checksum of the content ({})", stored, computed) };
                }
                return;
            }
            case Checksums::CRC::crc32:
                throw Exceptions::NotImplemented{ "YARVO-5024" };
        }
        // Reached only by a value outside the three enumerators.
        throw Exceptions::EnumOutOfRange{ checksum };
    }

    std::uint32_t BinaryDocument::binaryId() const
    {
        if(m_bytes.size() < binaryHeaderSize)
        {
            throw Exceptions::Logic{ "Invalid data format" };
        }
        // Id bytes 0x01, 0x02, 0x03 give 0x030201.
        return static_cast<std::uint32_t>(m_bytes[6] | (m_bytes[7] << 8) | (m_bytes[8] << 16));
    }

    void BinaryDocument::writeTo(std::ostream &stream) const
    {
        // Writes the whole container, header included.
        stream.write(reinterpret_cast<const char *>(m_bytes.data()), static_cast<std::streamsize>(m_bytes.size()));
        if(stream.fail())
        {
            throw Exceptions::IO{ binaryWriteFailure };
        }
    }

    void BinaryDocument::saveToFile(const std::string &fileName) const
    {
        Yarvo::Detail::writeFile(m_bytes.data(), m_bytes.size(), fileName);
    }

    std::uint32_t binaryIdNumber(const char (&binaryId)[3])
    {
        // Each char goes through uint8_t first, so a char with the high bit set is not
        // sign-extended into the upper bits.
        const auto byte = [&binaryId](int index) { return static_cast<std::uint32_t>(static_cast<std::uint8_t>(binaryId[index])); };
        return byte(0) | (byte(1) << 8) | (byte(2) << 16);
    }

    std::uint16_t binaryChecksum(Checksums::CRC checksum,
                                 const char (&binaryId)[3],
                                 std::uint8_t dataVersion,
                                 const std::vector<std::uint8_t> &payload)
    {
        switch(checksum)
        {
            case Checksums::CRC::none:
                return 0;
            case Checksums::CRC::crc16:
            {
                // A fresh CRC starting at 0, matching the CRC that validateHeader uses over bytes
                // 6 onward.
                Checksums::Crc16 crc;
                for(const char idCharacter : binaryId)
                {
                    crc.update(static_cast<std::uint8_t>(idCharacter));
                }
                crc.update(dataVersion);
                return crc16(payload.data(), payload.data() + payload.size(), crc);
            }
            case Checksums::CRC::crc32:
                throw Exceptions::Runtime{ "CRC32 is not supported on data models" };
        }
        throw Exceptions::EnumOutOfRange{ checksum };
    }

    std::vector<std::uint8_t> makeBinaryContainer(const char (&binaryId)[3],
                                                  std::uint8_t dataVersion,
                                                  const std::vector<std::uint8_t> &payload,
                                                  Checksums::CRC checksum)
    {
        const std::uint16_t sum = binaryChecksum(checksum, binaryId, dataVersion, payload);
        // The layout is the magic at bytes 0 to 2, the serializer version at 3, the checksum at 4
        // and 5, the id at 6 to 8, the data version at 9 and then the payload. The checksum is
        // computed first because it does not cover bytes 0 to 5.
        std::vector<std::uint8_t> bytes{ std::begin(magic), std::end(magic) };
        bytes.reserve(binaryHeaderSize + payload.size());
        bytes.push_back(binarySerializerVersion);
        // A uint16 is appended as two little-endian bytes.
        appendBinaryNumber(bytes, sum);
        bytes.insert(bytes.end(), std::begin(binaryId), std::end(binaryId));
        bytes.push_back(dataVersion);
        bytes.insert(bytes.end(), payload.begin(), payload.end());
        return bytes;
    }

    void readBinaryBytes(const std::uint8_t *&cursor, const std::uint8_t *end, void *destination, std::size_t count)
    {
        // The check compares the count with the bytes left, so the cursor is never moved past end
        // and is left unchanged on a throw.
        if(static_cast<std::size_t>(end - cursor) < count)
        {
            throw Exceptions::Runtime{ "EOF reached before all of the struct was deserialized" };
        }
        std::memcpy(destination, cursor, count);
        cursor += count;
    }

    std::string readBinaryString(const std::uint8_t *&cursor, const std::uint8_t *end)
    {
        const auto length = readBinaryNumber<std::uint64_t>(cursor, end);
        // The length is checked before the string is built, so a corrupt huge length throws
        // instead of allocating; the comparison is done in 64 bits.
        if(static_cast<std::uint64_t>(end - cursor) < length)
        {
            throw Exceptions::Runtime{ "EOF reached before all of the struct was deserialized" };
        }
        std::string text(reinterpret_cast<const char *>(cursor), static_cast<std::size_t>(length));
        cursor += length;
        return text;
    }

    void appendBinaryString(std::vector<std::uint8_t> &bytes, const std::string &text)
    {
        // "ab" becomes the eight bytes 2, 0, 0, 0, 0, 0, 0, 0, then 'a' and 'b', ten bytes in all.
        appendBinaryNumber(bytes, static_cast<std::uint64_t>(text.size()));
        bytes.insert(bytes.end(), text.begin(), text.end());
    }
} // namespace Yarvo::DataModel
