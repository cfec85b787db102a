#pragma once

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
} // namespace Yarvo::Checksums
