/*
 * Computes the two checksums through 256-entry lookup tables that are built at compile time.
 * CRC-16 shifts the most significant bit first through a Crc16 object that is updated one byte at
 * a time. CRC-32 shifts the least significant bit first and processes a whole buffer per call.
 */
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
                // The byte is placed in the top eight bits, because this CRC shifts out the most
                // significant bit first.
                auto crc = static_cast<std::uint16_t>(byte << 8);
                for(int bit = 0; bit < 8; ++bit)
                {
                    // When the top bit is set, it is shifted out and the polynomial is XORed in;
                    // otherwise the value is only shifted.
                    crc = static_cast<std::uint16_t>((crc & 0x8000) != 0 ? (crc << 1) ^ polynomial : crc << 1);
                }
                table[byte] = crc;
            }
            return table;
        }

        constexpr std::array<std::uint16_t, 256> crc16Table = makeCrc16Table();

        constexpr std::uint32_t reflectedPolynomial = 0xEDB88320;

        constexpr std::array<std::uint32_t, 256> makeCrc32Table()
        {
            std::array<std::uint32_t, 256> table{};
            for(std::size_t byte = 0; byte < table.size(); ++byte)
            {
                // The reflected form starts from the low bits and shifts right.
                auto crc = static_cast<std::uint32_t>(byte);
                for(int bit = 0; bit < 8; ++bit)
                {
                    crc = (crc & 1) != 0 ? (crc >> 1) ^ reflectedPolynomial : crc >> 1;
                }
                table[byte] = crc;
            }
            return table;
        }

        constexpr std::array<std::uint32_t, 256> crc32Table = makeCrc32Table();
    } // namespace

    void Crc16::update(std::uint8_t byte)
    {
        // The index is the current high byte XOR the input byte. From a value of 0, a 0 byte gives
        // index 0 and table[0] = 0, so leading zero bytes leave a zero CRC unchanged.
        m_value = static_cast<std::uint16_t>((m_value << 8) ^ crc16Table[((m_value >> 8) ^ byte) & 0xFF]);
    }

    std::uint32_t crc32(std::uint32_t previous, std::size_t count, const std::uint8_t *bytes)
    {
        // Inverting on entry and on exit lets calls chain: previous 0 starts from 0xFFFFFFFF, and
        // passing one call's result as previous continues over the next bytes.
        std::uint32_t crc = ~previous;
        for(std::size_t index = 0; index < count; ++index)
        {
            crc = (crc >> 8) ^ crc32Table[(crc ^ bytes[index]) & 0xFF];
        }
        return ~crc;
    }
} // namespace Yarvo::Checksums
