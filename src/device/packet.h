// What travels to and from a handset. Each model has one size for each direction, and every byte is sent.
//
//   16, 32 or 64 bytes:  | opcode | length | parameter, high | low  | data ... | checksum |
//   8 bytes:             | opcode | length | parameter       | data ...        | checksum |
//
// The checksum makes the sum of all bytes 0 modulo 256.
#pragma once

#include "device/opcodes.h"

#include <array>
#include <span>

namespace velbrin {

// The measures of the short layout.
struct USBTEL_COMM_T8 {
    static constexpr int SIZE = 8;
    static constexpr int DATA_OFFSET = 3;
};

// A packet of either layout.
class USBTEL_COMM_T {
public:
    static constexpr int MAX_SIZE = 64;

    USBTEL_COMM_T() = default;

    // A command whose data is all zeros.
    USBTEL_COMM_T(int nSize, std::uint8_t nOpcode, std::uint8_t nLength, std::uint16_t wParameter);

    // A copy of at most MAX_SIZE bytes.
    explicit USBTEL_COMM_T(std::span<const std::uint8_t> bytes);

    bool IsShort() const { return m_nSize == USBTEL_COMM_T8::SIZE; }
    std::uint8_t Opcode() const { return m_Bytes[0]; }
    std::span<const std::uint8_t> Bytes() const { return std::span(m_Bytes).first(m_nSize); }

    std::span<const std::uint8_t> Data() const { return Bytes().subspan(DataOffset(), DataSize()); }
    void SetData(std::span<const std::uint8_t> data);

    // Everything after the opcode, for the packets that have neither length nor parameter.
    std::span<const std::uint8_t> Body() const { return Bytes().subspan(1, m_nSize - 2); }
    void SetBody(std::span<const std::uint8_t> body);

    // Whether the last byte is the checksum; bStore makes it so.
    bool VerifyChecksum(bool bStore);

private:
    static constexpr int DATA_OFFSET = 4;

    int DataOffset() const { return IsShort() ? USBTEL_COMM_T8::DATA_OFFSET : DATA_OFFSET; }
    int DataSize() const { return m_nSize - DataOffset() - 1; }
    void Store(int nOffset, std::span<const std::uint8_t> bytes);

    std::array<std::uint8_t, MAX_SIZE> m_Bytes{};
    int m_nSize = MAX_SIZE;
};

constexpr std::uint8_t HighByte(unsigned nWord)
{
    return static_cast<std::uint8_t>(nWord >> 8);
}

constexpr std::uint8_t LowByte(std::uintptr_t nWord)
{
    return static_cast<std::uint8_t>(nWord);
}

// The first two bytes, most significant first.
constexpr std::uint16_t WordAt(std::span<const std::uint8_t> bytes)
{
    return static_cast<std::uint16_t>(bytes[0] << 8 | bytes[1]);
}

}  // namespace velbrin
