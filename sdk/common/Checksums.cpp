#include "sdk/common/Checksums.h"

#include <array>
#include <cstddef>

namespace Yarvo::Checksums
{
    namespace
    {
        constexpr std::uint16_t polynomial = 0x1021;

        constexpr std::array<std::uint16_t, 256> makeCrc16Table()
        {
            std::array<std::uint16_t, 256> table{};
            for(std::size_t byte = 0; byte < table.size(); ++byte)
            {
                auto crc = static_cast<std::uint16_t>(byte << 8);
                for(int bit = 0; bit < 8; ++bit)
                {
                    crc = static_cast<std::uint16_t>((crc & 0x8000) != 0 ? (crc << 1) ^ polynomial : crc << 1);
                }
                table[byte] = crc;
            }
            return table;
        }

        constexpr std::array<std::uint16_t, 256> crc16Table = makeCrc16Table();
    } // namespace

    void Crc16::update(std::uint8_t byte)
    {
        m_value = static_cast<std::uint16_t>((m_value << 8) ^ crc16Table[((m_value >> 8) ^ byte) & 0xFF]);
    }
} // namespace Yarvo::Checksums
