/*
 * Exports a point cloud as binary PLY, ASCII XYZ or binary PCD, each through saveAtomically, so a
 * failed export leaves any existing file intact. Every writer copies the arrays it needs from the
 * cloud and writes a text header with BinaryWriter. The binary formats then stream fixed-size
 * records through BlockWriter, which packs them into a buffer of 16384 records and hands each full
 * buffer on; the block must be flushed before the file is closed. A point is valid when none of x,
 * y, z is NaN: unordered PLY and XYZ skip invalid points, while ordered PLY and PCD keep every
 * cell.
 */
#include "sdk/core/src/files/PointCloudExports.h"

#include "sdk/core/src/files/AtomicFile.h"

#include <fmt/format.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace Yarvo::Detail
{
    namespace
    {
        // The w component is not examined; a single NaN coordinate is enough to drop the point.
        bool isValid(const PointXYZW &p)
        {
            return !std::isnan(p.x) && !std::isnan(p.y) && !std::isnan(p.z);
        }

        // Unordered PLY uses this count so that the header's vertex count matches the records
        // written under the same isValid test.
        std::size_t countValid(const Array2D<PointXYZW> &points)
        {
            std::size_t count = 0;
            for(const auto &p : points)
            {
                count += isValid(p) ? 1 : 0;
            }
            return count;
        }

        /// Fills records into a block and writes it whenever it is full.
        class BlockWriter
        {
        public:
            // The block holds exactly 16384 records, so for PLY's 27-byte records it is 442368
            // bytes.
            BlockWriter(BinaryWriter &out, std::size_t recordSize)
                : m_out{ out }
                , m_recordSize{ recordSize }
                , m_block(recordSize * 16384)
            {}

            unsigned char *next()
            {
                // Only a completely full block is written here; the partial tail stays in the
                // block until flush is called.
                if(m_used + m_recordSize > m_block.size())
                {
                    flush();
                }
                // The returned pointer is good only until the next call, which may flush and reuse
                // the block.
                unsigned char *record = m_block.data() + m_used;
                m_used += m_recordSize;
                return record;
            }

            void flush()
            {
                // BinaryWriter writes nothing for zero bytes, so flushing an empty block does
                // nothing.
                m_out.write(m_block.data(), m_used);
                m_used = 0;
            }

        private:
            BinaryWriter &m_out;
            std::size_t m_recordSize;
            std::vector<unsigned char> m_block;
            std::size_t m_used = 0;
        };

        // 12 bytes of position, 3 colour bytes and 12 bytes of normal make 27 bytes with no
        // padding, in the header's property order.
        constexpr std::size_t plyRecordSize = 3 * sizeof(float) + 3 + 3 * sizeof(float);
    } // namespace

    void writePly(const std::string &path, const PointCloud &cloud, bool ordered)
    {
        saveAtomically(path, [&](const std::string &temporaryPath) {
            const auto points = cloud.copyPointsXYZW();
            const auto normals = cloud.copyNormalsXYZ();
            const auto colors = cloud.copyImageSRGB();
            // Ordered keeps every cell so that rows and columns survive. Unordered counts the
            // valid points first, because the header that states the count precedes the data.
            const std::size_t vertices = ordered ? points.size() : countValid(points);

            BinaryWriter out{ temporaryPath };
            std::string header = "ply\nformat binary_little_endian 1.0\ncomment Yarvo frame export\n";
            if(ordered)
            {
                // Readers that know these keep the cloud's rows and columns.
                header += fmt::format("obj_info num_cols {}\nobj_info num_rows {}\n", points.width(), points.height());
            }
            header += fmt::format("element vertex {}\n", vertices);
            header += "property float x\nproperty float y\nproperty float z\n"
                      "property uchar red\nproperty uchar green\nproperty uchar blue\n"
                      "property float nx\nproperty float ny\nproperty float nz\nend_header\n";
            out.put(header);

            BlockWriter block{ out, plyRecordSize };
            const PointXYZW *p = points.data();
            const NormalXYZ *n = normals.data();
            const ColorSRGB *c = colors.data();
            for(std::size_t i = 0; i < points.size(); ++i)
            {
                if(!ordered && !isValid(p[i]))
                {
                    continue;
                }
                unsigned char *record = block.next();
                std::memcpy(record, &p[i], 3 * sizeof(float));
                // The colour sits at bytes 12 to 14 and the normal starts at byte 15, unaligned,
                // which is why the floats are copied with memcpy.
                record[12] = c[i].r;
                record[13] = c[i].g;
                record[14] = c[i].b;
                std::memcpy(record + 15, &n[i], 3 * sizeof(float));
            }
            block.flush();
            out.close();
        });
    }

    void writeXyz(const std::string &path, const PointCloud &cloud)
    {
        saveAtomically(path, [&](const std::string &temporaryPath) {
            const auto points = cloud.copyPointsXYZW();
            BinaryWriter out{ temporaryPath };
            fmt::memory_buffer buffer;
            for(const auto &p : points)
            {
                if(!isValid(p))
                {
                    continue;
                }
                fmt::format_to(std::back_inserter(buffer), "{} {} {}\n", p.x, p.y, p.z);
                // The text goes to the file in chunks of a little over 1 MiB, which keeps memory
                // bounded for large clouds.
                if(buffer.size() > (1U << 20U))
                {
                    out.write(buffer.data(), buffer.size());
                    buffer.clear();
                }
            }
            // Writes the remaining tail; an empty buffer writes nothing.
            out.write(buffer.data(), buffer.size());
            out.close();
        });
    }

    void writePcd(const std::string &path, const PointCloud &cloud)
    {
        saveAtomically(path, [&](const std::string &temporaryPath) {
            const auto points = cloud.copyPointsXYZW();
            const auto colors = cloud.copyImageSRGB();
            BinaryWriter out{ temporaryPath };
            // WIDTH and HEIGHT keep the organised layout, and POINTS is every cell, NaN points
            // included, so the file holds width times height records.
            out.put(fmt::format("# .PCD v0.7 - Point Cloud Data file format\n"
                                "VERSION 0.7\n"
                                "FIELDS x y z rgb\n"
                                "SIZE 4 4 4 4\n"
                                "TYPE F F F U\n"
                                "COUNT 1 1 1 1\n"
                                "WIDTH {}\n"
                                "HEIGHT {}\n"
                                "VIEWPOINT 0 0 0 1 0 0 0\n"
                                "POINTS {}\n"
                                "DATA binary\n",
                                points.width(),
                                points.height(),
                                points.size()));
            BlockWriter block{ out, 4 * sizeof(float) };
            const PointXYZW *p = points.data();
            const ColorSRGB *c = colors.data();
            for(std::size_t i = 0; i < points.size(); ++i)
            {
                unsigned char *record = block.next();
                std::memcpy(record, &p[i], 3 * sizeof(float));
                // Packs alpha, red, green and blue from the high byte down: r=255, g=128, b=0,
                // a=255 gives 0xFFFF8000, which is stored in host byte order.
                const std::uint32_t rgb = (std::uint32_t{ c[i].a } << 24U) | (std::uint32_t{ c[i].r } << 16U)
                                          | (std::uint32_t{ c[i].g } << 8U) | std::uint32_t{ c[i].b };
                std::memcpy(record + 12, &rgb, sizeof rgb);
            }
            block.flush();
            out.close();
        });
    }
} // namespace Yarvo::Detail
