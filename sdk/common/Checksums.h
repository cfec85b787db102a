#pragma once

#include <cstddef>
#include <cstdint>

namespace Yarvo::Checksums
{
    /// The checksum a binary data-model document carries in its header.
    enum class CRC : std::int32_t
    {
        none = 0,
        crc16 = 1,
        crc32 = 2,
    };

    /// CRC-16/XMODEM: polynomial 0x1021, initial value 0, most significant bit first, no final XOR.
    class Crc16
    {
    public:
        void reset()
        {
            m_value = 0;
        }

        void update(std::uint8_t byte);

        std::uint16_t value() const
        {
            return m_value;
        }

    private:
        std::uint16_t m_value = 0;
    };

    /// The standard CRC-32 (reflected polynomial 0xEDB88320) of the bytes, continued from a previous
    /// value: start from 0 for the CRC of the bytes alone.
    std::uint32_t crc32(std::uint32_t previous, std::size_t count, const std::uint8_t *bytes);
} // namespace Yarvo::Checksums
