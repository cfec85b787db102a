/*
 * Writes and reads the frame file: an 8-byte magic, a uint32 version and a uint32 section count,
 * then sections of a four-byte tag, a uint64 byte size and a body. Writing goes through
 * saveAtomically and BinaryWriter, emitting camera info, frame info, optional settings YAML and
 * the five point-cloud arrays. Reading runs one parser over either a file or a memory block
 * through the ByteSource interface, and SectionReader confines each body to its stated size.
 * Unknown tags are skipped; duplicates, missing required sections and trailing bytes are refused
 * before the cloud is built. All integers are in host order.
 */
#include "sdk/core/src/files/Ydf.h"

#include "sdk/common/Exception.h"
#include "sdk/common/RegularFile.h"
#include "sdk/core/src/files/AtomicFile.h"

#include <fmt/format.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <memory>
#include <set>
#include <stdexcept>
#include <vector>

// Numbers are written and read as raw host bytes, so a big-endian host would produce files that
// other hosts misread; compilation stops there instead.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the frame file is written in host byte order");

namespace Yarvo::Detail
{
    namespace
    {
        constexpr std::array<char, 8> magic{ 'Y', 'A', 'R', 'V', 'O', 'Y', 'D', 'F' };
        constexpr std::uint32_t formatVersion = 1;
        // The reader checks these caps before it allocates, so a corrupt header cannot request
        // huge memory; 65535 x 65535 is the largest array accepted.
        constexpr std::uint32_t maxSections = 64;
        constexpr std::uint32_t maxSide = 65535;

        using Tag = std::array<char, 4>;
        constexpr Tag cameraInfoTag{ 'C', 'A', 'M', 'I' };
        constexpr Tag frameInfoTag{ 'F', 'R', 'M', 'I' };
        constexpr Tag settingsTag{ 'S', 'E', 'T', 'T' };
        constexpr Tag pointsTag{ 'P', 'N', 'T', 'S' };
        constexpr Tag normalsTag{ 'N', 'R', 'M', 'S' };
        constexpr Tag snrsTag{ 'S', 'N', 'R', 'S' };
        constexpr Tag rgbaTag{ 'R', 'G', 'B', 'A' };
        constexpr Tag srgbTag{ 'S', 'R', 'G', 'B' };

        std::string tagText(const Tag &tag)
        {
            return { tag.begin(), tag.end() };
        }

        // ---- writing

        std::uint64_t textSize(const std::string &text)
        {
            // On disk a text is a uint32 length followed by its bytes, with no terminator; "abc"
            // takes 7 bytes.
            return sizeof(std::uint32_t) + text.size();
        }

        void putText(BinaryWriter &out, const std::string &text)
        {
            out.put(static_cast<std::uint32_t>(text.size()));
            out.put(text);
        }

        void putSectionHeader(BinaryWriter &out, const Tag &tag, std::uint64_t size)
        {
            out.write(tag.data(), tag.size());
            out.put(size);
        }

        template<typename T>
        void putArray(BinaryWriter &out, const Tag &tag, const Array2D<T> &array)
        {
            // The size counts the width and height words plus the raw elements: with 4-byte
            // elements, a 640 x 480 array gives 8 + 1228800 = 1228808.
            putSectionHeader(out, tag, 2 * sizeof(std::uint32_t) + array.size() * sizeof(T));
            out.put(static_cast<std::uint32_t>(array.width()));
            out.put(static_cast<std::uint32_t>(array.height()));
            // Elements are written as their in-memory bytes, so the reader's sizeof(T) must match
            // the writer's.
            out.write(array.data(), array.size() * sizeof(T));
        }

        // ---- reading

        /// Bytes to read, with the number that remain known before anything is allocated.
        class ByteSource
        {
        public:
            virtual ~ByteSource() = default;
            virtual void read(void *data, std::size_t size) = 0;
            // remaining lets readContents reject a stated section size larger than the rest of the
            // input before it reads or allocates the body.
            virtual std::uint64_t remaining() const = 0;
            virtual void skip(std::uint64_t size) = 0;
        };

        class MemorySource final : public ByteSource
        {
        public:
            MemorySource(const std::uint8_t *data, std::size_t size)
                : m_data{ data }
                , m_size{ size }
            {}

            void read(void *data, std::size_t size) override
            {
                // Comparing with remaining rather than adding size to the position avoids overflow
                // for a huge size.
                if(size > remaining())
                {
                    throw std::runtime_error{ "unexpected end of file" };
                }
                if(size != 0)
                {
                    std::memcpy(data, m_data + m_position, size);
                }
                m_position += size;
            }

            std::uint64_t remaining() const override
            {
                return m_size - m_position;
            }

            void skip(std::uint64_t size) override
            {
                if(size > remaining())
                {
                    throw std::runtime_error{ "unexpected end of file" };
                }
                m_position += static_cast<std::size_t>(size);
            }

        private:
            const std::uint8_t *m_data;
            std::size_t m_size;
            std::size_t m_position = 0;
        };

        class FileSource final : public ByteSource
        {
        public:
            explicit FileSource(const std::string &path)
                : m_file{ openRegularFile(path) }
            {
                if(!m_file)
                {
                    throw std::runtime_error{ std::string{ "could not open the file: " } + std::strerror(errno) };
                }
                // Taken from the file's size at open and reduced by each read and skip, so it
                // tracks what is left without asking the stream.
                m_remaining = m_file->size();
            }

            void read(void *data, std::size_t size) override
            {
                // The size is checked before the stream is touched, so a read past the end fails
                // up front; a short stream read also fails.
                if(size > m_remaining || !m_file->read(static_cast<char *>(data), static_cast<std::streamsize>(size)))
                {
                    throw std::runtime_error{ "unexpected end of file" };
                }
                m_remaining -= size;
            }

            std::uint64_t remaining() const override
            {
                return m_remaining;
            }

            void skip(std::uint64_t size) override
            {
                // The counted remainder is checked before seeking, so a skip past the end fails
                // even where the stream would allow the seek.
                if(size > m_remaining || !m_file->seekg(static_cast<std::streamoff>(size), std::ios::cur))
                {
                    throw std::runtime_error{ "unexpected end of file" };
                }
                m_remaining -= size;
            }

        private:
            std::unique_ptr<RegularFileStream> m_file;
            std::uint64_t m_remaining = 0;
        };

        /// Reads one section, refusing to read past its stated size.
        class SectionReader
        {
        public:
            SectionReader(ByteSource &source, const Tag &tag, std::uint64_t size)
                : m_source{ source }
                , m_tag{ tag }
                , m_left{ size }
            {}

            void read(void *data, std::uint64_t size)
            {
                // Each read is held to the section's own stated size, so a malformed body cannot
                // consume the next section's header.
                if(size > m_left)
                {
                    throw std::runtime_error{ fmt::format("section {} is shorter than its contents", tagText(m_tag)) };
                }
                m_source.read(data, static_cast<std::size_t>(size));
                m_left -= size;
            }

            template<typename T>
            T get()
            {
                T value{};
                read(&value, sizeof(T));
                return value;
            }

            std::string text()
            {
                const auto size = get<std::uint32_t>();
                // Checked before allocating, so a corrupt length of 4000000000 in a 20-byte
                // section fails without building a huge string.
                if(size > m_left)
                {
                    throw std::runtime_error{ fmt::format("a text in section {} is longer than the section", tagText(m_tag)) };
                }
                std::string text(size, '\0');
                read(text.data(), size);
                return text;
            }

            template<typename T>
            Array2D<T> array()
            {
                const auto width = get<std::uint32_t>();
                const auto height = get<std::uint32_t>();
                // The side limit keeps width * height within 32 bits, so the uint64 product times
                // sizeof(T) cannot overflow.
                if(width > maxSide || height > maxSide)
                {
                    throw std::runtime_error{ fmt::format("section {} has an implausible size {} x {}", tagText(m_tag), width, height) };
                }
                const std::uint64_t count = std::uint64_t{ width } * height;
                // The rest of the body must hold exactly the elements, no more and no less: 2 x 3
                // elements of 4 bytes need m_left == 24.
                if(count * sizeof(T) != m_left)
                {
                    throw std::runtime_error{ fmt::format(
                        "section {} holds {} bytes, but {} x {} elements need {}", tagText(m_tag), m_left, width, height, count * sizeof(T)) };
                }
                std::vector<T> data(static_cast<std::size_t>(count));
                read(data.data(), count * sizeof(T));
                return Array2D<T>{ width, height, std::move(data) };
            }

            void finish() const
            {
                // Called after a known section is parsed; leftover bytes mean the section
                // disagrees with the layout the reader expects.
                if(m_left != 0)
                {
                    throw std::runtime_error{ fmt::format("section {} has {} unexpected bytes at its end", tagText(m_tag), m_left) };
                }
            }

        private:
            ByteSource &m_source;
            Tag m_tag;
            std::uint64_t m_left;
        };

        LeafTexts readLeafTexts(SectionReader &section)
        {
            // The count has no cap, but every entry's texts are bounded by the section size, so a
            // false count ends in a section-too-short error.
            const auto count = section.get<std::uint32_t>();
            LeafTexts texts;
            for(std::uint32_t i = 0; i < count; ++i)
            {
                auto path = section.text();
                auto text = section.text();
                texts.emplace_back(std::move(path), std::move(text));
            }
            return texts;
        }

        YdfContents readContents(ByteSource &source)
        {
            std::array<char, 8> fileMagic{};
            source.read(fileMagic.data(), fileMagic.size());
            // Checked before anything else, so an unrelated file fails with this message rather
            // than with a size error.
            if(fileMagic != magic)
            {
                throw std::runtime_error{ "not a Yarvo frame file" };
            }
            std::uint32_t version = 0;
            source.read(&version, sizeof version);
            if(version != formatVersion)
            {
                throw std::runtime_error{ fmt::format("unsupported frame file version {}", version) };
            }
            std::uint32_t sectionCount = 0;
            source.read(&sectionCount, sizeof sectionCount);
            if(sectionCount > maxSections)
            {
                throw std::runtime_error{ fmt::format("implausible number of sections {}", sectionCount) };
            }

            YdfContents contents;
            PointCloud::Data cloud;
            std::set<std::string> seen;
            for(std::uint32_t i = 0; i < sectionCount; ++i)
            {
                Tag tag{};
                source.read(tag.data(), tag.size());
                std::uint64_t size = 0;
                source.read(&size, sizeof size);
                // Compared with the whole remaining input, so a size larger than the file fails
                // before any body is read or allocated.
                if(size > source.remaining())
                {
                    throw std::runtime_error{ fmt::format("section {} is cut short", tagText(tag)) };
                }
                // Unknown tags are recorded too, so even a repeated unknown section is refused.
                if(!seen.insert(tagText(tag)).second)
                {
                    throw std::runtime_error{ fmt::format("section {} appears twice", tagText(tag)) };
                }
                SectionReader section{ source, tag, size };
                if(tag == cameraInfoTag)
                {
                    contents.cameraInfo = readLeafTexts(section);
                }
                else if(tag == frameInfoTag)
                {
                    // The time stamp is stored as signed nanoseconds since the clock's epoch and
                    // converted to the system clock's duration.
                    const auto nanoseconds = section.get<std::int64_t>();
                    auto coreVersion = section.text();
                    contents.info = FrameInfo{ FrameInfo::TimeStamp{ FrameInfo::TimeStamp::ValueType{
                                                   std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                                       std::chrono::nanoseconds{ nanoseconds }) } },
                                               FrameInfo::SoftwareVersion::Core{ std::move(coreVersion) } };
                }
                else if(tag == settingsTag)
                {
                    contents.settingsYaml = section.text();
                }
                else if(tag == pointsTag)
                {
                    cloud.points = section.array<PointXYZW>();
                }
                else if(tag == normalsTag)
                {
                    cloud.normals = section.array<NormalXYZ>();
                }
                else if(tag == snrsTag)
                {
                    cloud.snrs = section.array<SNR>();
                }
                else if(tag == rgbaTag)
                {
                    cloud.imageRGBA = section.array<ColorRGBA>();
                }
                else if(tag == srgbTag)
                {
                    cloud.imageSRGB = section.array<ColorSRGB>();
                }
                else
                {
                    // A section of a later writer that this one does not know.
                    source.skip(size);
                    // The body was consumed by skip rather than through the section reader, so
                    // finish is bypassed.
                    continue;
                }
                section.finish();
            }
            // Settings is the only optional section; if any of these seven is absent the file is
            // refused, even when everything else parses.
            for(const Tag &required : { cameraInfoTag, frameInfoTag, pointsTag, normalsTag, snrsTag, rgbaTag, srgbTag })
            {
                if(seen.count(tagText(required)) == 0)
                {
                    throw std::runtime_error{ fmt::format("section {} is missing", tagText(required)) };
                }
            }
            // The section count must account for every byte: data after the last counted section
            // is an error.
            if(source.remaining() != 0)
            {
                throw std::runtime_error{ fmt::format("{} unexpected bytes after the last section", source.remaining()) };
            }
            // The cloud is built only once every section has been read and checked.
            contents.pointCloud = PointCloud{ std::move(cloud) };
            return contents;
        }
    } // namespace

    void writeYdf(const std::string &path, const YdfContents &contents)
    {
        saveAtomically(path, [&contents](const std::string &temporaryPath) {
            const PointCloud &cloud = contents.pointCloud;
            if(cloud.width() > maxSide || cloud.height() > maxSide)
            {
                // The reader refuses such sizes, so never write a file that cannot be read back.
                throw std::invalid_argument{ fmt::format("A point cloud of {} x {} is too large for a frame file", cloud.width(), cloud.height()) };
            }
            BinaryWriter out{ temporaryPath };
            out.write(magic.data(), magic.size());
            out.put(formatVersion);
            // This count must match the sections that follow: seven always, plus the settings when
            // present.
            out.put(static_cast<std::uint32_t>(contents.settingsYaml ? 8 : 7));

            // The size is computed before the body is written, because the header comes first: 4
            // bytes for the count, plus each path and text with its own 4-byte length.
            std::uint64_t cameraInfoSize = sizeof(std::uint32_t);
            for(const auto &[leafPath, text] : contents.cameraInfo)
            {
                cameraInfoSize += textSize(leafPath) + textSize(text);
            }
            putSectionHeader(out, cameraInfoTag, cameraInfoSize);
            out.put(static_cast<std::uint32_t>(contents.cameraInfo.size()));
            for(const auto &[leafPath, text] : contents.cameraInfo)
            {
                putText(out, leafPath);
                putText(out, text);
            }

            const auto &coreVersion = contents.info.get<FrameInfo::SoftwareVersion::Core>().value();
            putSectionHeader(out, frameInfoTag, sizeof(std::int64_t) + textSize(coreVersion));
            // Converted to nanoseconds to match the reader's int64 field.
            out.put(static_cast<std::int64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                                  contents.info.get<FrameInfo::TimeStamp>().value().time_since_epoch())
                                                  .count()));
            putText(out, coreVersion);

            if(contents.settingsYaml)
            {
                putSectionHeader(out, settingsTag, textSize(*contents.settingsYaml));
                putText(out, *contents.settingsYaml);
            }
            // The section order is fixed here, but the reader matches by tag and accepts any
            // order.
            putArray(out, pointsTag, cloud.copyPointsXYZW());
            putArray(out, normalsTag, cloud.copyNormalsXYZ());
            putArray(out, snrsTag, cloud.copySNRs());
            putArray(out, rgbaTag, cloud.copyImageRGBA());
            putArray(out, srgbTag, cloud.copyImageSRGB());
            out.close();
        });
    }

    YdfContents readYdf(const std::string &path)
    {
        try
        {
            // Only this file overload wraps failures in Exceptions::IO naming the path; the memory
            // overload below lets std::runtime_error pass unchanged.
            FileSource source{ path };
            return readContents(source);
        }
        catch(const std::exception &)
        {
            std::throw_with_nested(Exceptions::IO{ fmt::format("Failed loading frame file '{}'", path) });
        }
    }

    YdfContents readYdf(const std::uint8_t *data, std::size_t size)
    {
        // Reads in place from the caller's buffer, which must stay alive for the whole call.
        MemorySource source{ data, size };
        return readContents(source);
    }
} // namespace Yarvo::Detail
