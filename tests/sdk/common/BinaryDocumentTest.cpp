/*
 * Exercises the binary container: a 10-byte header followed by a payload, read from byte vectors,
 * pointer ranges, streams and files. The header starts with a four-byte magic whose last byte is
 * the serializer version, holds a two-byte checksum at bytes 4 and 5, and also carries a binary id
 * and a data version. Helpers build containers with makeBinaryContainer and return the text of an
 * expected exception, so each refusal is compared by its exact message. Reads must refuse short or
 * foreign headers, newer serializer versions, checksum mismatches, oversized sources before they
 * allocate, and files that are not regular. Writes round-trip through a stream and a file, and the
 * checksum primitives and the payload field readers are covered too.
 */
#include "sdk/common/BinaryDocument.h"
#include "sdk/common/Checksums.h"
#include "sdk/common/DataModelFiles.h"
#include "sdk/common/Exception.h"
#include "tests/support/CapturingHooks.h"
#include "tests/support/NotRegularFiles.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/ThrownText.h"

#include <boost/filesystem.hpp>
#include <gtest/gtest.h>

#include <cstdint>
#include <istream>
#include <limits>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace
{
    using Yarvo::Checksums::CRC;
    using Yarvo::DataModel::BinaryDocument;

    // Wraps a payload with binary id 'n','f','o' and data version 4, which HeaderOfAContainer
    // reads back; it uses crc16 unless a test picks another checksum.
    std::vector<std::uint8_t> container(const std::vector<std::uint8_t> &payload, CRC checksum = CRC::crc16)
    {
        return Yarvo::DataModel::makeBinaryContainer({ 'n', 'f', 'o' }, 4, payload, checksum);
    }

    // Builds a document from the bytes and returns the exception's rendered text if one of type
    // Exception is thrown, or "accepted" if construction succeeds; any other exception escapes and
    // fails the test.
    template<typename Exception>
    std::string refusal(std::vector<std::uint8_t> bytes, CRC checksum = CRC::crc16)
    {
        try
        {
            BinaryDocument{ std::move(bytes), checksum };
        }
        catch(const Exception &e)
        {
            return Yarvo::toString(e);
        }
        return "accepted";
    }

    /// A stream that claims to end where an ext4 directory does, at 2^63 - 1, without holding a byte.
    class EnormousStreamBuffer : public std::streambuf
    {
    protected:
        // An end-relative seek lands at the largest off_type plus the offset, so a size probe
        // (seek to end, offset 0) reports 9223372036854775807 although the buffer has no get area
        // and no byte can ever be read.
        pos_type seekoff(off_type offset, std::ios::seekdir direction, std::ios::openmode) override
        {
            if(direction == std::ios::end)
            {
                m_position = std::numeric_limits<off_type>::max() + offset;
            }
            else
            {
                // Begin-relative and current-relative seeks are plain offset arithmetic, so a seek
                // back to the start after the size probe succeeds.
                m_position = (direction == std::ios::beg ? 0 : m_position) + offset;
            }
            return m_position;
        }

        pos_type seekpos(pos_type position, std::ios::openmode) override
        {
            m_position = position;
            return position;
        }

    private:
        off_type m_position = 0;
    };
} // namespace

TEST(Checksums, Crc32IsTheStandardOne)
{
    const std::string text = "123456789";
    const auto *bytes = reinterpret_cast<const std::uint8_t *>(text.data());
    // 0xCBF43926 is the well-known CRC-32 check value over the ASCII digits 1 to 9.
    EXPECT_EQ(Yarvo::Checksums::crc32(0, text.size(), bytes), 0xCBF43926u);
    // Feeding the first four bytes and then the other five, with the running value as seed, gives
    // the same result, so the function can be called piece by piece.
    EXPECT_EQ(Yarvo::Checksums::crc32(Yarvo::Checksums::crc32(0, 4, bytes), 5, bytes + 4), 0xCBF43926u);
    // A zero length with a null pointer leaves the seed 0 unchanged.
    EXPECT_EQ(Yarvo::Checksums::crc32(0, 0, nullptr), 0u);
}

TEST(BinaryDocument, Crc16IsXmodem)
{
    Yarvo::Checksums::Crc16 crc;
    for(const char byte : std::string{ "123456789" })
    {
        crc.update(static_cast<std::uint8_t>(byte));
    }
    // 0x31C3 is the XMODEM check value for the same nine digits; reset returns the register to its
    // initial 0.
    EXPECT_EQ(crc.value(), 0x31C3);
    crc.reset();
    EXPECT_EQ(crc.value(), 0);
}

TEST(BinaryDocument, HeaderOfAContainer)
{
    const BinaryDocument document{ container({ 7, 8 }), CRC::crc16 };
    EXPECT_EQ(document.dataVersion(), 4);
    // The id is the three bytes 'n','f','o' read least significant first: 0x6E, 0x66 and 0x6F give
    // 0x6F666E.
    EXPECT_EQ(document.binaryId(), 0x6F666Eu);
    // The 10 header bytes plus the 2 payload bytes.
    EXPECT_EQ(document.bytes().size(), 12u);
    EXPECT_EQ(std::string(document.bytes().begin(), document.bytes().begin() + 4), "yar\x01");

    std::stringstream stream;
    document.writeTo(stream);
    // The read starts 5 bytes in, yet the result must equal the full document, so the stream
    // constructor takes the whole stream rather than the tail after the get position.
    stream.seekg(5);
    EXPECT_EQ(BinaryDocument(stream, CRC::crc16).bytes(), document.bytes());
}

TEST(BinaryDocument, RefusesBrokenHeaders)
{
    YarvoTest::CapturingHooks hooks;
    // Nine bytes are one short of the header, and the size message wins over a bad magic, so the
    // size is checked first.
    EXPECT_EQ(refusal<Yarvo::Exceptions::IO>(std::vector<std::uint8_t>(9, 'y')),
              "Header too small, expected 10 bytes, got 9");
    auto foreign = container({});
    foreign[0] = 'a';
    foreign[1] = 'b';
    foreign[2] = 'c';
    // The header is rendered as its four magic bytes in decimal, the last being the serializer
    // version 1.
    EXPECT_EQ(refusal<Yarvo::Exceptions::IO>(foreign), "Invalid header '97,98,99,1' in data");
    auto newer = container({});
    newer[3] = 2;
    // Byte 3 holds the serializer version; 2 is newer than the supported 1.
    EXPECT_EQ(refusal<Yarvo::Exceptions::InvalidVersion>(newer),
              "Invalid binary serializer version. Found version 2, required version is 1 or older. To read this data, "
              "a newer version of the software is required.");

    auto changed = container({ 1, 2, 3 });
    // The stored checksum is the little-endian 16-bit value at bytes 4 and 5. Flipping a bit in
    // payload byte 11 of 13 keeps that value but changes the computed one, which the test leaves
    // open by matching only the message's prefix.
    const std::uint16_t stored = static_cast<std::uint16_t>(changed[4] | (changed[5] << 8));
    changed[11] ^= 0x40;
    const std::string text = refusal<Yarvo::Exceptions::IO>(changed);
    EXPECT_EQ(text.rfind("Checksum in header (" + std::to_string(stored) + ") does not match the checksum of the content (", 0), 0u)
        << text;
    // With CRC::none the same altered bytes are accepted, since no checksum is compared.
    EXPECT_EQ(refusal<Yarvo::Exception>(changed, CRC::none), "accepted");
    // Reading with crc32 is refused as not implemented, and the value 7, outside CRC, is refused
    // with the enum's name and number.
    EXPECT_EQ(refusal<Yarvo::Exceptions::NotImplemented>(changed, CRC::crc32), "Not implemented");
    EXPECT_EQ(refusal<Yarvo::Exceptions::EnumOutOfRange>(changed, static_cast<CRC>(7)),
              "Invalid enum value: Yarvo::Checksums::CRC: 7");
    // Building a container with crc32 throws Runtime, unlike reading, which throws NotImplemented.
    EXPECT_THROW(container({}, CRC::crc32), Yarvo::Exceptions::Runtime);
}

TEST(BinaryDocument, StreamsThatCannotBeRead)
{
    std::istringstream failed{ "yar" };
    // A stream already in a failed state is refused as IO, and so is writing to one in a bad
    // state.
    failed.setstate(std::ios::failbit);
    EXPECT_THROW(BinaryDocument(failed, CRC::crc16), Yarvo::Exceptions::IO);
    std::ostringstream full;
    full.setstate(std::ios::badbit);
    EXPECT_THROW(BinaryDocument(container({}), CRC::crc16).writeTo(full), Yarvo::Exceptions::IO);
}

TEST(BinaryDocument, FieldReadersStopAtTheEnd)
{
    std::vector<std::uint8_t> bytes;
    Yarvo::DataModel::appendBinaryString(bytes, "abc");
    Yarvo::DataModel::appendBinaryNumber(bytes, 1.5);
    const std::uint8_t *cursor = bytes.data();
    const std::uint8_t *end = bytes.data() + bytes.size();
    EXPECT_EQ(Yarvo::DataModel::readBinaryString(cursor, end), "abc");
    EXPECT_EQ(Yarvo::DataModel::readBinaryNumber<double>(cursor, end), 1.5);
    EXPECT_EQ(cursor, end);
    // The cursor already sits at the end, so even a one-byte read throws.
    EXPECT_THROW(Yarvo::DataModel::readBinaryNumber<std::uint8_t>(cursor, end), Yarvo::Exceptions::Runtime);

    // Eight 0xFF bytes where the length prefix is read give, for any prefix width up to eight
    // bytes, a length far beyond the single byte that follows; the reader must throw rather than
    // read past the end.
    std::vector<std::uint8_t> huge(8, 0xFF);
    huge.push_back('x');
    cursor = huge.data();
    try
    {
        Yarvo::DataModel::readBinaryString(cursor, huge.data() + huge.size());
        ADD_FAILURE() << "read past the end";
    }
    catch(const Yarvo::Exceptions::Runtime &e)
    {
        EXPECT_STREQ(e.what(), "EOF reached before all of the struct was deserialized");
    }
}

TEST(BinaryDocument, FileFormatFromExtension)
{
    using Yarvo::DataModel::FileFormat;
    // Matching ignores case and looks only at the last path component, so the folder name dir.bin
    // does not count.
    EXPECT_EQ(Yarvo::DataModel::fileFormatFromExtension("a.YAML"), FileFormat::yaml);
    EXPECT_EQ(Yarvo::DataModel::fileFormatFromExtension("dir.bin/a.yml"), FileFormat::yaml);
    EXPECT_EQ(Yarvo::DataModel::fileFormatFromExtension("x.Bin"), FileFormat::binary);
    // No extension, an unknown one, a trailing '..' component and a trailing dot all leave no yaml
    // or bin extension, and each is refused.
    for(const std::string name : { "a.txt", "a", "dir.yml/..", "a.yml." })
    {
        EXPECT_THROW(Yarvo::DataModel::fileFormatFromExtension(name), Yarvo::Exceptions::ArgumentInvalid) << name;
    }
}

TEST(BinaryDocument, FromAByteRange)
{
    const std::vector<std::uint8_t> bytes = container({ 5, 6 });
    EXPECT_EQ(BinaryDocument(bytes.data(), bytes.data() + bytes.size(), CRC::crc16).bytes(), bytes);
    YarvoTest::CapturingHooks hooks;
    // A nine-byte range is refused even with CRC::none, because the header size is checked no
    // matter which checksum is chosen.
    EXPECT_EQ(YarvoTest::thrownText<Yarvo::Exceptions::IO>(
                  [&] { BinaryDocument(bytes.data(), bytes.data() + 9, CRC::none); }),
              "Header too small, expected 10 bytes, got 9");
}

TEST(BinaryDocument, SavedToAFileAndReadBack)
{
    YarvoTest::CapturingHooks hooks;
    const YarvoTest::TemporaryFolder folder;
    const BinaryDocument document{ container({ 1, 2, 3 }), CRC::crc16 };
    const std::string path = folder.path("record.bin");
    document.saveToFile(path);
    EXPECT_EQ(BinaryDocument(path, CRC::crc16).bytes(), document.bytes());

    const std::string missing = folder.path("missing");
    // Saving into a missing folder names the folder, not the file, while reading a missing path
    // reports that it could not be opened.
    EXPECT_EQ(YarvoTest::thrownText<Yarvo::Exceptions::IO>([&] { document.saveToFile(missing + "/record.bin"); }),
              "No such directory: '" + missing + "'");
    EXPECT_EQ(YarvoTest::thrownText<Yarvo::Exceptions::IO>([&] { BinaryDocument(missing, CRC::crc16); }),
              "Failed to open file '" + missing + "'");
}

// A stream or file that reports more bytes than a document may have is refused before anything is
// allocated: an ext4 directory reports 2^63 - 1, and a sparse file would be zero-filled in full.
TEST(BinaryDocument, RefusesOversizedSourcesBeforeAllocating)
{
    YarvoTest::CapturingHooks hooks;
    // The limit is taken from the library, so the expected message follows whatever value it has.
    const std::string limit = std::to_string(Yarvo::DataModel::maxBinaryDocumentSize);
    EnormousStreamBuffer enormous;
    std::istream stream{ &enormous };
    EXPECT_EQ(YarvoTest::thrownText<Yarvo::Exceptions::IO>([&] { BinaryDocument(stream, CRC::crc16); }),
              "istream holds 9223372036854775807 bytes, more than the " + limit + " bytes a binary document may have");

    const YarvoTest::TemporaryFolder folder;
    const std::string sparse = folder.path("sparse.bin");
    // The temporary ofstream creates the empty file and closes it at the end of the statement,
    // before the file is resized.
    std::ofstream{ sparse };
    // Resizing to one byte past the limit makes a sparse file; the refusal comes wrapped as a
    // nested line under the file reader's own message.
    boost::filesystem::resize_file(sparse, Yarvo::DataModel::maxBinaryDocumentSize + 1);
    EXPECT_EQ(YarvoTest::thrownText<Yarvo::Exceptions::IO>([&] { BinaryDocument(sparse, CRC::crc16); }),
              "Failed to read from file '" + sparse + "'\n    + istream holds " + std::to_string(Yarvo::DataModel::maxBinaryDocumentSize + 1)
                  + " bytes, more than the " + limit + " bytes a binary document may have");
}

// A named pipe would wait for a writer, a device read for ever, and a directory is no document.
TEST(BinaryDocument, ReadsOnlyRegularFiles)
{
    YarvoTest::CapturingHooks hooks;
    const YarvoTest::TemporaryFolder folder;
    // notRegularFiles supplies one path per non-regular kind, each ending in .bin, and kind labels
    // the failure output.
    for(const YarvoTest::NotRegularFile &file : YarvoTest::notRegularFiles(folder.path(), ".bin"))
    {
        EXPECT_EQ(YarvoTest::thrownText<Yarvo::Exceptions::IO>([&] { BinaryDocument(file.path, CRC::crc16); }),
                  "'" + file.path + "' is not a regular file")
            << file.kind;
    }
}
